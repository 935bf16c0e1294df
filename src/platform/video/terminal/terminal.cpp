// terminal: the frame buffer drawn in the terminal, with the keyboard and
// the mouse read in raw mode. The picture goes with its real pixels where
// the terminal takes images (sixel or kitty graphics, asked at open:
// terminal_probe.h; pieces: terminal_pixels.h), else in half blocks of the
// 16 ANSI colours with the texts outtextxy drew as characters
// (terminal_scale.h, terminal_text.h); a grid of cells the program told
// (the editor's) one half cell a cell in a small terminal, and below 80 x 24
// a line saying so instead of the picture (terminal_grid.h).
//
// The terminal is switched to its alternate screen, cursor hidden, at open,
// and put back exactly as it was at close and from anywhere else
// (terminal_signals.h), and on any failure inside the backend (no memory,
// say) before the failure goes on. The layout exists from open on, so a
// report that comes before the first picture maps already. A change of size
// redraws everything at the next present. Keys and the mouse are read only
// when standard input is the terminal too. Bracketed paste is on while the
// screen is ours (terminal_signals.h): a paste comes whole, as one text for a
// program that takes pastes, as its keys for another; a copy goes out as
// OSC 52 where the terminal takes it (takes_copies). Limitations: one
// terminal, the one of standard output; a cell is assumed twice as high as
// wide unless the terminal tells its pixel size; F11 does nothing here.
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/events/clipboard.h"
#include "platform/events/input.h"
#include "platform/picture/cell_grid.h"
#include "platform/picture/pointer.h"
#include "platform/system.h"
#include "platform/video/backend.h"
#include "platform/video/terminal/grid.h"
#include "platform/video/terminal/kitty.h"
#include "platform/video/terminal/cells.h"
#include "platform/video/terminal/clipboard.h"
#include "platform/video/terminal/input.h"
#include "platform/video/terminal/pixels.h"
#include "platform/video/terminal/probe.h"
#include "platform/video/terminal/scale.h"
#include "platform/video/terminal/signals.h"
#include "platform/video/terminal/text.h"
#include "langue/traduction.h"

namespace platform::video {
namespace {

constexpr int kOut = STDOUT_FILENO;
constexpr int kSequenceWaitMs = 30;  // the rest of an escape sequence comes within this
constexpr int kDrainMs = 20;         // mouse reports still on their way at close

constexpr int kDrainReads = 64;

// The terminal's size in cells and, when it tells, in pixels.
struct TermSize {
    int columns = 80, rows = 25;
    int cell_width = 0, cell_height = 0;
};

TermSize current_size() {
    winsize size{};
    TermSize t;
    if (ioctl(kOut, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0) return t;
    t.columns = size.ws_col, t.rows = size.ws_row;
    t.cell_width = size.ws_xpixel / size.ws_col, t.cell_height = size.ws_ypixel / size.ws_row;
    return t;
}

// Waits up to wait_ms for fd to be readable (fd -1: just waits).
bool wait_readable(int fd, int wait_ms) {
    pollfd p{fd, POLLIN, 0};
    int n = ::poll(fd >= 0 ? &p : nullptr, fd >= 0 ? 1 : 0, wait_ms);
    return n > 0 && (p.revents & (POLLIN | POLLHUP | POLLERR));
}

// --- the backend ------------------------------------------------------------------

constexpr char kPixelMouseOn[] = "\x1b[?1016h";
constexpr char kPixelMouseOff[] = "\x1b[?1016l";
constexpr char kClear[] = "\x1b[0m\x1b[40m\x1b[2J";

class TerminalBackend final : public Backend {
  public:
    bool open(const char* title) override;
    void present(const Frame& frame) override;
    void pump(int wait_ms) override;
    void close() override;
    Abilities abilities() const override;
    void picture_overwritten() override { terminal_mark_resized(); }
    int text_rows() const override;
    std::string copy_text(const std::string& text) override;

  private:
    void choose_mode();
    void read_input(int wait_ms);
    void deliver(const TermEvent& event);
    void deliver_mouse(const TermEvent& event);
    void deliver_paste(const TermEvent& event);
    void redraw_all();
    void say_too_small();
    void present_blocks(const Frame& frame);
    void present_pixels();
    void fail();

    int in_ = -1;  // standard input when it is a terminal, else -1
    TermEnvironment env_{};
    TermAbilities abilities_{};
    TermMode mode_ = TermMode::blocks;
    bool pixel_mouse_ = false;  // mouse reports in pixels are on
    bool laid_out_ = false;     // layout_ (or pixels_) matches the terminal
    TermLayout layout_{};
    CellGrid grid_{};            // the grid layout_ was made for
    GridPlace place_{};          // where its cells go, when one half cell each
    bool too_small_ = false;     // a grid told, the terminal below 80 x 24: said instead
    bool grid_painted_ = false;  // the last picture showed the grid one half cell a cell
    PixelPicture pixels_;
    ShrinkAgain shrinker_;  // the half cells made again for the changed tiles
    FrameBuffer picture_{};  // the last picture shown, pointer included
    bool have_picture_ = false;
    std::vector<uint8_t> half_cells_, sent_;
    std::vector<TextCell> text_, sent_text_;
    std::string out_;
    std::vector<unsigned char> pending_;  // input bytes not parsed yet
    TermInputStream input_;               // parses them, read after read
    uint16_t buttons_ = 0;
};

// Keys and the mouse only from a terminal on standard input; texts as
// characters only in half blocks.
Abilities TerminalBackend::abilities() const {
    Abilities can = kTerminalAbilities;
    can.keyboard = in_ >= 0;
    can.wants_texts = mode_ == TermMode::blocks;
    can.clipboard = takes_copies(env_, abilities_);
    return can;
}

// Only half blocks write texts as characters (two half rows a row); images
// show their pixels.
int TerminalBackend::text_rows() const {
    return laid_out_ && mode_ == TermMode::blocks ? layout_.height / 2 : 0;
}

// The terminal cannot say whether the copy came: it is taken as sent.
std::string TerminalBackend::copy_text(const std::string& text) {
    if (!terminal_shown()) return _(kNoClipboard);
    if (!takes_copies(env_, abilities_))
        return env_.multiplexer && env_.copies < 0 ? _("tmux ou screen ne la passe pas (OSC 52)")
                                                   : _("ce terminal ne la prend pas (OSC 52)");
    std::string sequence = osc52_copy(text);
    terminal_write(sequence.data(), sequence.size());
    return "";
}

bool TerminalBackend::open(const char*) {
    int in = isatty(STDIN_FILENO) ? STDIN_FILENO : -1;
    if (!isatty(kOut)) return false;
    env_ = read_environment();
    static bool said = false;  // once a run, not at every game
    if (!env_.bad_value.empty() && !std::exchange(said, true))
        std::fprintf(stderr,
                     "JEUVIE_TERMINAL=%s: not sixel, kitty or blocks; the terminal is asked\n",
                     env_.bad_value.c_str());
    if (!env_.bad_copies.empty())
        setting_unusable("JEUVIE_OSC52", env_.bad_copies.c_str(), N_("1 ou 0 attendu"),
                         N_("le terminal en decide"));
    if (!terminal_enter(in >= 0)) return false;
    in_ = in;
    have_picture_ = false;
    buttons_ = 0;
    pending_.clear();
    input_.reset();
    try {
        // Asked once a run: the terminal stays the same from game to game.
        static bool asked = false;
        static TermAbilities answers;
        TermInputKept kept;
        if (!asked && in_ >= 0 && should_probe(env_)) {
            answers = probe_terminal(in_, kOut, input_, kept);
            asked = true;
        }
        abilities_ = answers;
        pending_ = std::move(kept.bytes);
        redraw_all();  // a report that comes before the first picture maps already
        for (const TermEvent& event : kept.events) deliver(event);
    } catch (...) {
        fail();
        throw;
    }
    return true;
}

// Half blocks when images cannot be shown at this size (cells unknown, or
// the terminal, or the largest sixel image it takes, too small for the
// picture reduced).
void TerminalBackend::choose_mode() {
    TermSize size = current_size();
    layout_ = fit_layout(size.columns, size.rows, size.cell_width, size.cell_height);
    grid_ = cell_grid();
    layout_ = widen_for_grid(layout_, grid_);
    place_ = place_grid(layout_, grid_);
    too_small_ =
        grid_.cell > 0 && (size.columns < kGridColumnsNeeded || size.rows < kGridRowsNeeded);
    int cell_width = size.cell_width ? size.cell_width : abilities_.cell_width;
    int cell_height = size.cell_height ? size.cell_height : abilities_.cell_height;
    mode_ = platform::video::choose_mode(env_, abilities_);
    PixelLayout pixels;
    int spare_rows = mode_ == TermMode::sixel ? 1 : 0;
    ImageLimit limit;  // a sixel image larger than the terminal takes is not drawn at all
    if (mode_ == TermMode::sixel) limit = {abilities_.image_width, abilities_.image_height};
    if (mode_ != TermMode::blocks &&
        !fit_pixels(size.columns, size.rows, cell_width, cell_height, spare_rows, pixels, limit))
        mode_ = TermMode::blocks;
    terminal_kitty_images(mode_ == TermMode::kitty);
    if (mode_ != TermMode::blocks)
        pixels_.restart(pixels,
                        mode_ == TermMode::sixel ? ImageProtocol::sixel : ImageProtocol::kitty);
    bool pixel_mouse = mode_ != TermMode::blocks && abilities_.pixel_mouse && in_ >= 0;
    if (pixel_mouse)
        terminal_write(kPixelMouseOn, sizeof kPixelMouseOn - 1);
    else if (pixel_mouse_)
        terminal_write(kPixelMouseOff, sizeof kPixelMouseOff - 1);
    pixel_mouse_ = pixel_mouse;
}

void TerminalBackend::redraw_all() {
    terminal_clear_resized();
    // The images of the last layout go first: their tiles are numbered anew.
    if (laid_out_ && mode_ == TermMode::kitty)
        terminal_write(kKittyDeleteAll, sizeof kKittyDeleteAll - 1);
    choose_mode();
    laid_out_ = true;
    terminal_write(kClear, sizeof kClear - 1);
    sent_.clear();
    sent_text_.clear();
    shrinker_.restart();
    have_picture_ = false;
    if (mode_ == TermMode::blocks && too_small_) say_too_small();
}

// Said once a size: the picture waits for a larger terminal.
void TerminalBackend::say_too_small() {
    TermSize size = current_size();
    std::string text = "\x1b[1;1H\x1b[0m" + too_small_text(size.columns, size.rows);
    terminal_write(text.data(), text.size());
}

// Whatever failed (no memory, say), the terminal is put back first.
void TerminalBackend::fail() { terminal_leave(); }

void TerminalBackend::present(const Frame& frame) {
    if (!terminal_shown()) return;
    try {
        if (terminal_resized() || (mode_ == TermMode::blocks && !(cell_grid() == grid_)))
            redraw_all();
        if (mode_ == TermMode::blocks && too_small_) return;
        static FrameBuffer shown;
        shown = frame.screen;
        if (frame.pointer.visible) draw_pointer(shown, frame.pointer.x, frame.pointer.y);
        if (have_picture_ && std::memcmp(&shown, &picture_, sizeof shown) == 0) return;
        picture_ = shown;
        have_picture_ = true;
        out_.clear();
        if (mode_ == TermMode::blocks)
            present_blocks(frame);
        else
            pixels_.update(picture_, out_);
        terminal_write(out_.data(), out_.size());
    } catch (...) {
        fail();
        throw;
    }
}

// The picture shrunk into half cells, its texts as characters (tested on
// the screen without the pointer, which shows over them in reverse).
void TerminalBackend::present_blocks(const Frame& frame) {
    shrinker_.shrink(picture_, layout_, half_cells_);
    grid_painted_ = paint_grid(frame.screen, layout_, place_, half_cells_);
    place_text(frame.screen, frame.texts, layout_, half_cells_, text_);
    if (frame.pointer.visible) {
        int column = frame.pointer.x * layout_.width / kScreenWidth;
        int half = frame.pointer.y * layout_.height / kScreenHeight + layout_.half_offset();
        std::size_t cell =
            static_cast<std::size_t>(half / 2) * static_cast<std::size_t>(layout_.width) +
            static_cast<std::size_t>(column);
        if (cell < text_.size() && text_[cell].code) std::swap(text_[cell].fg, text_[cell].bg);
    }
    CellOrigin origin{layout_.left, layout_.first_row()};
    encode_cells(half_cells_, text_, layout_.width, layout_.cell_rows(), sent_, sent_text_, out_,
                 origin);
}

void TerminalBackend::pump(int wait_ms) {
    if (terminal_resized()) input_picture_lost();
    read_input(wait_ms);
    if (terminal_resized()) input_picture_lost();
}

void TerminalBackend::read_input(int wait_ms) {
    if (in_ < 0) {
        wait_readable(-1, wait_ms);
        return;
    }
    if (pending_.empty() && !wait_readable(in_, wait_ms)) return;
    unsigned char bytes[512];
    if (wait_readable(in_, 0)) {
        ssize_t n = ::read(in_, bytes, sizeof bytes);
        if (n <= 0) {
            if (n == 0 || (errno != EINTR && errno != EAGAIN)) in_ = -1;  // the terminal is gone
            if (in_ < 0) pending_.clear();
            return;
        }
        pending_.insert(pending_.end(), bytes, bytes + n);
    }
    while (!pending_.empty()) {
        TermEvent event;
        size_t used = input_.parse(pending_.data(), pending_.size(), false, event);
        if (used == 0 && wait_readable(in_, kSequenceWaitMs)) {
            ssize_t n = ::read(in_, bytes, sizeof bytes);
            if (n > 0) {
                pending_.insert(pending_.end(), bytes, bytes + n);
                continue;
            }
        }
        if (used == 0) used = input_.parse(pending_.data(), pending_.size(), true, event);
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
            input_platform_key(PlatformKey::pause);
            break;
        case TermEventKind::screenshot:
            input_platform_key(PlatformKey::screenshot);
            break;
        case TermEventKind::paste:
            deliver_paste(event);
            break;
        default:  // F11, late answers to the start's questions, dropped bytes
            break;
    }
}

// A program that takes pastes gets the paste whole; another gets its bytes
// as they came before bracketed paste was on: keys, sequences and all.
void TerminalBackend::deliver_paste(const TermEvent& event) {
    if (pastes_told()) return paste_arrived(event.text, event.cut);
    const auto* bytes = reinterpret_cast<const unsigned char*>(event.text.data());
    for (size_t at = 0; at < event.text.size();) {
        TermEvent key;
        at += parse_terminal_input(bytes + at, event.text.size() - at, true, key);
        deliver(key);
    }
}

// Report buttons: 0 left, 1 middle, 2 right, 3 none; +4, +8, +16 the
// modifiers; +32 motion; +64 the wheel, +128 the extra buttons (back,
// forward), which move the pointer and press none of the driver's three.
void TerminalBackend::deliver_mouse(const TermEvent& event) {
    if (!laid_out_) return;  // nowhere to map it yet
    ScreenPoint at;
    if (mode_ == TermMode::blocks) {
        if (!grid_painted_ || !grid_cell_to_screen(layout_, place_, event.column, event.row, at))
            at = cell_to_screen(layout_, event.column, event.row);
    } else if (pixel_mouse_)
        at = pixel_to_screen(pixels_.layout(), event.column - 1, event.row - 1);
    else
        at = pixel_cell_to_screen(pixels_.layout(), event.column, event.row);
    input_mouse_position(at.x, at.y);
    if (event.button & (64 | 128)) return;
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
    if (terminal_shown()) {
        if (pixel_mouse_) terminal_write(kPixelMouseOff, sizeof kPixelMouseOff - 1);
    }
    pixel_mouse_ = false;
    if (terminal_shown() && in_ >= 0) {
        // Turn the reports off first, then drop those already on their way.
        terminal_mouse_off();
        unsigned char bytes[256];
        for (int i = 0; i < kDrainReads && in_ >= 0 && wait_readable(in_, kDrainMs); ++i)
            if (::read(in_, bytes, sizeof bytes) <= 0) break;
    }
    terminal_leave();
    laid_out_ = false;
    if (buttons_) input_mouse_buttons(0);
    buttons_ = 0;
}

}  // namespace

std::unique_ptr<Backend> make_terminal() {
    return std::make_unique<TerminalBackend>();
}

}  // namespace platform::video
