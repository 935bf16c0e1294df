// terminal_signals: the terminal's saved modes and the handlers that put
// them back.
//
// Everything a handler touches lives in g_saved, written before the
// handlers are installed and afterwards changed only through flags.
#include "platform/video/terminal/signals.h"

#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/system/ending_signals.h"
#include "platform/video/terminal/kitty.h"

namespace platform::video {
namespace {

constexpr int kOut = STDOUT_FILENO;

// Bracketed paste is on with the screen: a paste comes marked, never typed.
constexpr char kEnter[] = "\x1b[?1049h\x1b[?25l\x1b[?7l\x1b[?2004h\x1b[0m\x1b[40m\x1b[2J";
constexpr char kMouseOn[] = "\x1b[?1000h\x1b[?1002h\x1b[?1003h\x1b[?1006h";
constexpr char kMouseOff[] = "\x1b[?1016l\x1b[?1006l\x1b[?1003l\x1b[?1002l\x1b[?1000l";
// A picture cut off in the middle (Ctrl+C throws away what the terminal had
// not read yet) may leave a sixel or kitty image's string open, which would
// take everything after it as image data: CAN ends a sequence, ST a string.
constexpr char kCloseCut[] = "\x18\x1b\\";
constexpr char kLeave[] = "\x1b[0m\x1b[?2004l\x1b[?7h\x1b[?25h\x1b[?1049l";

struct Saved {
    termios modes;
    volatile sig_atomic_t active = 0;  // modes changed and not yet restored
    volatile sig_atomic_t resized = 0;
    volatile sig_atomic_t mouse = 0;  // reports on, turned off when restoring
    volatile sig_atomic_t kitty = 0;  // kitty images up, deleted when restoring
};
Saved g_saved;

// The handlers of this file, and the actions found when they were installed.
constexpr int kHandled[] = {SIGWINCH, SIGTSTP, SIGCONT};
constexpr int kHandledCount = sizeof kHandled / sizeof kHandled[0];
struct sigaction g_found[kHandledCount];
bool g_installed[kHandledCount] = {};
int g_cleanup = -1;  // our place in the ending signals' cleanups
void (*volatile g_restore_hook)() = nullptr;

// Async-signal-safe.
// The flag drops only once the terminal is back, so a signal arriving in the
// middle restores it again rather than not at all.
void restore_modes() {
    if (!g_saved.active) return;
    terminal_write(kCloseCut, sizeof kCloseCut - 1);
    if (g_saved.kitty) terminal_write(kKittyDeleteAll, sizeof kKittyDeleteAll - 1);
    if (g_saved.mouse) terminal_write(kMouseOff, sizeof kMouseOff - 1);
    terminal_write(kLeave, sizeof kLeave - 1);
    tcsetattr(kOut, TCSAFLUSH, &g_saved.modes);
    if (void (*hook)() = g_restore_hook) hook();
    g_saved.active = 0;
}

// The job control signals, whose handlers take the terminal back.
sigset_t job_control() {
    sigset_t set;
    sigemptyset(&set);
    for (int s : kHandled) sigaddset(&set, s);
    return set;
}

void restore_on_signal(void*) {
    restore_modes();
}

// Async-signal-safe.
void set_raw_modes() {
    termios raw = g_saved.modes;
    raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);  // ISIG stays: Ctrl+C still ends
    raw.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL | INLCR | IGNCR | ISTRIP);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    tcsetattr(kOut, TCSANOW, &raw);
}

// Async-signal-safe.
void enter_modes() {
    g_saved.active = 1;  // first: a signal from here on puts the terminal back
    set_raw_modes();
    terminal_write(kEnter, sizeof kEnter - 1);
    if (g_saved.mouse) terminal_write(kMouseOn, sizeof kMouseOn - 1);
    g_saved.resized = 1;
}

void on_resize(int) {
    g_saved.resized = 1;
}

void set_handler(int signal_number, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signal_number, &action, nullptr);
}

// Ctrl+Z: the shell gets its terminal back while we are stopped. The stop
// happens inside raise, so whether it happened or was thrown away (an
// orphaned process group), the terminal is taken again once raise returns.
void on_stop(int) {
    int saved_errno = errno;
    bool was_active = g_saved.active;
    restore_modes();
    set_handler(SIGTSTP, SIG_DFL);
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &stop, nullptr);
    raise(SIGTSTP);
    sigprocmask(SIG_BLOCK, &stop, nullptr);
    set_handler(SIGTSTP, on_stop);
    if (was_active) enter_modes();
    errno = saved_errno;
}

// Continued after a stop we did not see (SIGSTOP): the shell has put its own
// modes on the terminal and may have drawn over the screen meanwhile.
void on_continue(int) {
    if (!g_saved.active) return;
    int saved_errno = errno;
    set_raw_modes();
    g_saved.resized = 1;
    errno = saved_errno;
}

using Handler = void (*)(int);
constexpr Handler kHandlers[kHandledCount] = {on_resize, on_stop, on_continue};

void install_handlers() {
    for (int i = 0; i < kHandledCount; ++i) {
        if (g_installed[i]) continue;
        if (sigaction(kHandled[i], nullptr, &g_found[i]) != 0) continue;
        if (g_found[i].sa_handler == SIG_IGN) continue;  // started with it ignored: keep ignoring
        set_handler(kHandled[i], kHandlers[i]);
        g_installed[i] = true;
    }
    if (g_cleanup < 0) g_cleanup = ending_cleanup_add(restore_on_signal, nullptr);
}

// Puts back what was found, where the handler is still ours.
void remove_handlers() {
    for (int i = 0; i < kHandledCount; ++i) {
        if (!g_installed[i]) continue;
        g_installed[i] = false;
        struct sigaction now {};
        if (sigaction(kHandled[i], nullptr, &now) == 0 && now.sa_handler == kHandlers[i])
            sigaction(kHandled[i], &g_found[i], nullptr);
    }
    ending_cleanup_remove(g_cleanup);
    g_cleanup = -1;
}

}  // namespace

void terminal_write(const char* bytes, size_t length) {
    while (length > 0) {
        ssize_t n = ::write(kOut, bytes, length);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        bytes += n;
        length -= static_cast<size_t>(n);
    }
}

bool terminal_enter(bool mouse) {
    if (!isatty(kOut) || tcgetattr(kOut, &g_saved.modes) != 0) return false;
    g_saved.mouse = mouse;
    g_saved.kitty = 0;
    install_handlers();
    enter_modes();
    return true;
}

// A stop arriving meanwhile waits until the handlers found are back: it
// then stops the program with the terminal already the shell's.
void terminal_leave() {
    sigset_t held = job_control(), before;
    sigprocmask(SIG_BLOCK, &held, &before);
    restore_modes();
    remove_handlers();
    sigprocmask(SIG_SETMASK, &before, nullptr);
}

void terminal_set_restore_hook(void (*hook)()) { g_restore_hook = hook; }

bool terminal_shown() {
    return g_saved.active;
}

bool terminal_resized() {
    return g_saved.resized;
}

void terminal_clear_resized() {
    g_saved.resized = 0;
}

void terminal_mark_resized() {
    g_saved.resized = 1;
}

void terminal_kitty_images(bool shown) {
    g_saved.kitty = shown;
}

void terminal_mouse_off() {
    if (!g_saved.mouse) return;
    terminal_write(kMouseOff, sizeof kMouseOff - 1);
    g_saved.mouse = 0;
}

}  // namespace platform::video
