// terminal: the frame buffer drawn in the terminal, in half blocks of the 16
// ANSI colours, with the keyboard and the mouse read in raw mode.
//
// The terminal is switched to its alternate screen, cursor hidden, at open,
// and put back exactly as it was at close and from anywhere else
// (terminal_signals.h). A change of size redraws everything at the next
// present. Keys and the mouse are read only when standard input is the
// terminal too. Limitations: one terminal, the one of standard output; a
// cell is assumed twice as high as wide unless the terminal tells its pixel
// size; F11 does nothing here.
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "platform/video/display.h"
#include "platform/video/input.h"
#include "platform/console/pause.h"
#include "platform/mouse/pointer.h"
#include "platform/capture/screenshot.h"
#include "platform/video/backend.h"
#include "platform/video/terminal_cells.h"
#include "platform/video/terminal_input.h"
#include "platform/video/terminal_scale.h"
#include "platform/video/terminal_signals.h"

namespace platform::video {
namespace {

constexpr int kOut = STDOUT_FILENO;
constexpr int kSequenceWaitMs = 30;  // the rest of an escape sequence comes within this
constexpr int kDrainMs = 20;         // mouse reports still on their way at close

constexpr int kDrainReads = 64;

TermLayout current_layout() {
    winsize size{};
    if (ioctl(kOut, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0)
        return fit_layout(80, 25, 0, 0);
    int cell_w = size.ws_xpixel / size.ws_col, cell_h = size.ws_ypixel / size.ws_row;
    return fit_layout(size.ws_col, size.ws_row, cell_w, cell_h);
}

// Waits up to wait_ms for fd to be readable (fd -1: just waits).
bool wait_readable(int fd, int wait_ms) {
    pollfd p{fd, POLLIN, 0};
    int n = ::poll(fd >= 0 ? &p : nullptr, fd >= 0 ? 1 : 0, wait_ms);
    return n > 0 && (p.revents & (POLLIN | POLLHUP | POLLERR));
}

// --- the backend ------------------------------------------------------------------

class TerminalBackend final : public Backend {
  public:
    bool open() override;
    void present(const Frame& frame) override;
    void pump(int wait_ms) override;
    void close() override;

  private:
    void read_input(int wait_ms);
    void deliver(const TermEvent& event);
    void deliver_mouse(const TermEvent& event);
    void redraw_all();

    int in_ = -1;  // standard input when it is a terminal, else -1
    TermLayout layout_{};
    FrameBuffer picture_{};  // the last picture shrunk, pointer included
    bool have_picture_ = false;
    std::vector<uint8_t> half_cells_, sent_;
    std::string out_;
    std::vector<unsigned char> pending_;  // input bytes not parsed yet
    uint16_t buttons_ = 0;
};

bool TerminalBackend::open() {
    int in = isatty(STDIN_FILENO) ? STDIN_FILENO : -1;
    if (!terminal_enter(in >= 0)) return false;
    in_ = in;
    have_picture_ = false;
    buttons_ = 0;
    pending_.clear();
    return true;
}

void TerminalBackend::redraw_all() {
    terminal_clear_resized();
    layout_ = current_layout();
    sent_.clear();
    have_picture_ = false;
}

void TerminalBackend::present(const Frame& frame) {
    if (!terminal_shown()) return;
    if (terminal_resized()) redraw_all();
    static FrameBuffer shown;
    shown = frame.screen;
    if (frame.pointer.visible) draw_pointer(shown, frame.pointer.x, frame.pointer.y);
    if (have_picture_ && std::memcmp(&shown, &picture_, sizeof shown) == 0) return;
    picture_ = shown;
    have_picture_ = true;
    shrink_picture(picture_, layout_, half_cells_);
    out_.clear();
    encode_cells(half_cells_, layout_.columns, layout_.rows, sent_, out_);
    terminal_write(out_.data(), out_.size());
}

void TerminalBackend::pump(int wait_ms) {
    if (terminal_resized()) display_mark_dirty();
    read_input(wait_ms);
    if (terminal_resized()) display_mark_dirty();
}

void TerminalBackend::read_input(int wait_ms) {
    if (in_ < 0) {
        wait_readable(-1, wait_ms);
        return;
    }
    if (!wait_readable(in_, wait_ms)) return;
    unsigned char bytes[512];
    ssize_t n = ::read(in_, bytes, sizeof bytes);
    if (n <= 0) {
        if (n == 0 || (errno != EINTR && errno != EAGAIN)) in_ = -1;  // the terminal is gone
        return;
    }
    pending_.insert(pending_.end(), bytes, bytes + n);
    while (!pending_.empty()) {
        TermEvent event;
        size_t used = parse_terminal_input(pending_.data(), pending_.size(), false, event);
        if (used == 0 && wait_readable(in_, kSequenceWaitMs)) {
            n = ::read(in_, bytes, sizeof bytes);
            if (n > 0) {
                pending_.insert(pending_.end(), bytes, bytes + n);
                continue;
            }
        }
        if (used == 0) used = parse_terminal_input(pending_.data(), pending_.size(), true, event);
        pending_.erase(pending_.begin(), pending_.begin() + static_cast<long>(used));
        deliver(event);
    }
}

void TerminalBackend::deliver(const TermEvent& event) {
    switch (event.kind) {
        case TermEventKind::key:
            input_key(event.code);
            break;
        case TermEventKind::extended:
            input_extended_key(event.code);
            break;
        case TermEventKind::mouse:
            deliver_mouse(event);
            break;
        case TermEventKind::pause:
            pause_toggle();
            break;
        case TermEventKind::screenshot:
            screenshot_take();
            terminal_mark_resized();  // its message went over the picture
            display_mark_dirty();
            break;
        case TermEventKind::fullscreen:
        case TermEventKind::none:
            break;
    }
}

// Report buttons: 0 left, 1 middle, 2 right, 3 none; +32 motion, +64 wheel.
void TerminalBackend::deliver_mouse(const TermEvent& event) {
    ScreenPoint at = cell_to_screen(layout_, event.column, event.row);
    input_mouse_position(at.x, at.y);
    if (event.button & 64) return;
    static constexpr uint16_t kBit[4] = {1, 4, 2, 0};
    uint16_t bit = kBit[event.button & 3];
    uint16_t buttons = buttons_;
    if (event.release)
        buttons = static_cast<uint16_t>(buttons & ~(bit ? bit : 7));
    else
        buttons = static_cast<uint16_t>(buttons | bit);
    if (buttons == buttons_) return;
    buttons_ = buttons;
    input_mouse_buttons(buttons_);
}

void TerminalBackend::close() {
    if (terminal_shown() && in_ >= 0) {
        // Turn the reports off first, then drop those already on their way.
        terminal_mouse_off();
        unsigned char bytes[256];
        for (int i = 0; i < kDrainReads && in_ >= 0 && wait_readable(in_, kDrainMs); ++i)
            if (::read(in_, bytes, sizeof bytes) <= 0) break;
    }
    terminal_leave();
    if (buttons_) input_mouse_buttons(0);
    buttons_ = 0;
}

}  // namespace

std::unique_ptr<Backend> make_terminal() {
    return std::make_unique<TerminalBackend>();
}

}  // namespace platform::video
