// terminal: the frame buffer drawn in the terminal, in half blocks of the 16
// ANSI colours, with the keyboard and the mouse read in raw mode.
//
// The terminal is switched to its alternate screen, cursor hidden, at open,
// and put back exactly as it was at close, at exit (any status), on SIGINT,
// SIGTERM, SIGHUP and SIGQUIT (which then end the program as they would
// have) and while the program is stopped by Ctrl+Z. A change of size redraws
// everything at the next present. Keys and the mouse are read only when
// standard input is the terminal too. Limitations: one terminal, the one of
// standard output; a cell is assumed twice as high as wide unless the
// terminal tells its pixel size; F11 does nothing here.
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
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

namespace platform::video {
namespace {

constexpr int kOut = STDOUT_FILENO;
constexpr int kSequenceWaitMs = 30;  // the rest of an escape sequence comes within this
constexpr int kDrainMs = 20;         // mouse reports still on their way at close

constexpr char kEnter[] = "\x1b[?1049h\x1b[?25l\x1b[?7l\x1b[0m\x1b[40m\x1b[2J";
constexpr char kMouseOn[] = "\x1b[?1000h\x1b[?1002h\x1b[?1003h\x1b[?1006h";
constexpr char kMouseOff[] = "\x1b[?1006l\x1b[?1003l\x1b[?1002l\x1b[?1000l";
constexpr char kLeave[] = "\x1b[0m\x1b[?7h\x1b[?25h\x1b[?1049l";
constexpr int kDrainReads = 64;

// --- the terminal's modes, restored from anywhere ------------------------------
// Everything the signal handlers touch lives here, written before they are
// installed, and only read by them.

struct Saved {
    termios modes;
    volatile sig_atomic_t active = 0;  // modes changed and not yet restored
    volatile sig_atomic_t resized = 0;
    volatile sig_atomic_t mouse = 0;
    volatile sig_atomic_t stopped = 0;  // by Ctrl+Z, modes restored
};
Saved g_saved;

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
struct sigaction g_previous[4];
struct sigaction g_previous_winch, g_previous_tstp, g_previous_cont;

void write_all(const char* bytes, size_t length) {
    while (length > 0) {
        ssize_t n = ::write(kOut, bytes, length);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        bytes += n;
        length -= static_cast<size_t>(n);
    }
}

// Async-signal-safe.
// The flag drops only once the terminal is back, so a signal arriving in the
// middle restores it again rather than not at all.
void restore_modes() {
    if (!g_saved.active) return;
    if (g_saved.mouse) write_all(kMouseOff, sizeof kMouseOff - 1);
    write_all(kLeave, sizeof kLeave - 1);
    tcsetattr(kOut, TCSAFLUSH, &g_saved.modes);
    g_saved.active = 0;
}

void enter_modes() {
    termios raw = g_saved.modes;
    raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);  // ISIG stays: Ctrl+C still ends
    raw.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL | INLCR | IGNCR | ISTRIP);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    g_saved.active = 1;  // first: a signal from here on puts the terminal back
    tcsetattr(kOut, TCSANOW, &raw);
    write_all(kEnter, sizeof kEnter - 1);
    if (g_saved.mouse) write_all(kMouseOn, sizeof kMouseOn - 1);
    g_saved.resized = 1;
}

// The signal then goes on to whoever handled it before us (the default
// action, unless another part of the program had its own).
void on_ending_signal(int signal_number) {
    restore_modes();
    for (int i = 0; i < 4; ++i)
        if (kEndingSignals[i] == signal_number) sigaction(signal_number, &g_previous[i], nullptr);
    ::raise(signal_number);
}

void on_resize(int) {
    g_saved.resized = 1;
}

// Ctrl+Z: the shell gets its terminal back while we are stopped.
void on_stop(int) {
    int saved_errno = errno;
    g_saved.stopped = g_saved.active;
    restore_modes();
    ::signal(SIGTSTP, SIG_DFL);
    ::raise(SIGTSTP);
    errno = saved_errno;
}

void on_continue(int) {
    if (!g_saved.stopped) return;
    g_saved.stopped = 0;
    int saved_errno = errno;
    struct sigaction stop {};
    stop.sa_handler = on_stop;
    sigemptyset(&stop.sa_mask);
    sigaction(SIGTSTP, &stop, nullptr);
    enter_modes();
    errno = saved_errno;
}

void install(int signal_number, void (*handler)(int), struct sigaction* previous) {
    struct sigaction action {};
    sigaction(signal_number, nullptr, previous);
    if (previous->sa_handler == SIG_IGN) return;  // nohup and the like: keep ignoring
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaction(signal_number, &action, nullptr);
}

void install_handlers() {
    for (int i = 0; i < 4; ++i) install(kEndingSignals[i], on_ending_signal, &g_previous[i]);
    install(SIGWINCH, on_resize, &g_previous_winch);
    install(SIGTSTP, on_stop, &g_previous_tstp);
    install(SIGCONT, on_continue, &g_previous_cont);
}

void remove_handlers() {
    for (int i = 0; i < 4; ++i) sigaction(kEndingSignals[i], &g_previous[i], nullptr);
    sigaction(SIGWINCH, &g_previous_winch, nullptr);
    sigaction(SIGTSTP, &g_previous_tstp, nullptr);
    sigaction(SIGCONT, &g_previous_cont, nullptr);
}

void restore_at_exit() {
    restore_modes();
}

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
    if (!isatty(kOut) || tcgetattr(kOut, &g_saved.modes) != 0) return false;
    in_ = isatty(STDIN_FILENO) ? STDIN_FILENO : -1;
    g_saved.mouse = in_ >= 0;
    static bool exit_hook = std::atexit(restore_at_exit) == 0;
    (void)exit_hook;
    install_handlers();
    enter_modes();
    have_picture_ = false;
    buttons_ = 0;
    pending_.clear();
    return true;
}

void TerminalBackend::redraw_all() {
    g_saved.resized = 0;
    layout_ = current_layout();
    sent_.clear();
    have_picture_ = false;
}

void TerminalBackend::present(const Frame& frame) {
    if (!g_saved.active) return;
    if (g_saved.resized) redraw_all();
    static FrameBuffer shown;
    shown = frame.screen;
    if (frame.pointer.visible) draw_pointer(shown, frame.pointer.x, frame.pointer.y);
    if (have_picture_ && std::memcmp(&shown, &picture_, sizeof shown) == 0) return;
    picture_ = shown;
    have_picture_ = true;
    shrink_picture(picture_, layout_, half_cells_);
    out_.clear();
    encode_cells(half_cells_, layout_.columns, layout_.rows, sent_, out_);
    write_all(out_.data(), out_.size());
}

void TerminalBackend::pump(int wait_ms) {
    if (g_saved.resized) display_mark_dirty();
    read_input(wait_ms);
    if (g_saved.resized) display_mark_dirty();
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
            g_saved.resized = 1;  // its message went over the picture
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
    if (!g_saved.active) return;
    if (g_saved.mouse) {
        // Turn the reports off first, then drop those already on their way.
        write_all(kMouseOff, sizeof kMouseOff - 1);
        unsigned char bytes[256];
        for (int i = 0; i < kDrainReads && in_ >= 0 && wait_readable(in_, kDrainMs); ++i)
            if (::read(in_, bytes, sizeof bytes) <= 0) break;
    }
    restore_modes();
    remove_handlers();
    if (buttons_) input_mouse_buttons(0);
    buttons_ = 0;
}

}  // namespace

std::unique_ptr<Backend> make_terminal() {
    return std::make_unique<TerminalBackend>();
}

}  // namespace platform::video
