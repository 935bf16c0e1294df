// terminal_signals_test: the terminal backend's handlers, in a child on a
// pseudo-terminal of its own: stops the kernel throws away, the actions
// found put back at close, the ending signals after several games, and
// resizes during reads.
#include "platform/video/terminal/signals.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>

#include "platform/system/ending_signals.h"
#include "platform/video/backend.h"
#include "support/terminal_child.h"

namespace {

using platform::video::Backend;
using platform::video::make_terminal;
using platform::video::terminal_shown;

// Private mode 1049 is the alternate screen: h enters it, l leaves it. The tests look for both
// strings in what the child wrote, and judge by their order which screen was left showing.
constexpr char kAlternateOn[] = "\x1b[?1049h";
constexpr char kAlternateOff[] = "\x1b[?1049l";

// Does nothing when called; its address is what has_action recognises as a handler installed by
// someone other than the backend.
void foreign(int) {}

enum class Found { standard, ignored, foreign };

// The action is zeroed first, so it carries no flags, SA_RESTART included, and its mask is empty.
void set_action(int signal_number, Found found) {
    struct sigaction action {};
    action.sa_handler = found == Found::standard  ? SIG_DFL
                        : found == Found::ignored ? SIG_IGN
                                                  : foreign;
    sigemptyset(&action.sa_mask);
    sigaction(signal_number, &action, nullptr);
}

// A null new action makes sigaction report the present one without changing it. Only the handler
// is compared, not the flags or the mask.
bool has_action(int signal_number, Found found) {
    struct sigaction now {};
    sigaction(signal_number, nullptr, &now);
    if (found == Found::standard) return now.sa_handler == SIG_DFL;
    if (found == Found::ignored) return now.sa_handler == SIG_IGN;
    return now.sa_handler == foreign;
}

// Canonical input switched off is taken as the mark of raw modes. A failed tcgetattr gives false
// too, so a check for raw modes cannot pass without a terminal.
bool raw_modes() {
    termios modes{};
    return tcgetattr(STDOUT_FILENO, &modes) == 0 && !(modes.c_lflag & ICANON);
}

// The signal in ms milliseconds, whatever the child is doing then.
void signal_in(int signal_number, long ms) {
    // A timer is used because the caller will be blocked in a read and cannot raise the signal
    // itself. It is left armed on return and fires once, since the interval stays zero.
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = signal_number;
    timer_t timer;
    if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0) _exit(50);
    itimerspec when{};
    // Nanoseconds must stay below one second, hence the split: 100 ms gives 0 s and 100000000 ns,
    // 1500 ms would give 1 s and 500000000 ns.
    when.it_value.tv_sec = ms / 1000;
    when.it_value.tv_nsec = (ms % 1000) * 1000000L;
    timer_settime(timer, 0, &when, nullptr);
}

// --- a stop nobody can continue -----------------------------------------------------

TEST(TerminalStop, AStopThrownAwayBringsThePictureBack) {
    TerminalRun run = run_in_terminal([] {
        std::unique_ptr<Backend> terminal = make_terminal();
        if (!terminal->open("")) return 10;
        raise(SIGTSTP);  // our process group is orphaned: no stop happens
        // Looked at before close, which would put the terminal back and hide whether the stop was
        // recovered from.
        int result = terminal_shown() && raw_modes() ? 0 : 11;
        terminal->close();
        return result;
    });
    ASSERT_FALSE(run.killed);
    EXPECT_EQ(run.status, 0) << "10: no terminal; 11: the terminal was not taken back";
    // The search takes the first leaving of the alternate screen, the one made for the stop, and
    // wants an entering after it. Starting from the last one, written at close, would find nothing
    // behind it.
    size_t left = run.output.find(kAlternateOff);
    ASSERT_NE(left, std::string::npos);
    EXPECT_NE(run.output.find(kAlternateOn, left), std::string::npos)
        << "the alternate screen was not entered again after the stop";
}

// Stopped from outside (SIGSTOP), the shell put its own modes back on the
// terminal; continuing must make it raw again, or keys echo and wait for Enter.
TEST(TerminalStop, AContinueAfterAnOutsideStopTakesTheModesBack) {
    TerminalRun run = run_in_terminal([] {
        std::unique_ptr<Backend> terminal = make_terminal();
        if (!terminal->open("")) return 10;
        // Starts from the modes the backend has set and adds only line input and echo, so the rest
        // stays as it was.
        termios cooked{};
        tcgetattr(STDOUT_FILENO, &cooked);
        cooked.c_lflag |= ICANON | ECHO;
        tcsetattr(STDOUT_FILENO, TCSANOW, &cooked);  // what the shell does at the stop
        // The process is not stopped, but a handler for SIGCONT still runs, and raise returns only
        // after it has, so the modes can be checked at once.
        raise(SIGCONT);
        int result = raw_modes() ? 0 : 11;
        terminal->close();
        return result;
    });
    ASSERT_FALSE(run.killed);
    EXPECT_EQ(run.status, 0) << "10: no terminal; 11: the terminal stayed in the shell's modes";
}

// --- close puts back exactly what open found ------------------------------------------

struct FoundCase {
    const char* name;
    int signal_number;
    Found found;
    bool stop_first;  // a thrown-away stop during the first game
};

// GoogleTest finds this by the argument's type and prints the name in place of the raw bytes of
// the structure.
void PrintTo(const FoundCase& c, std::ostream* os) {
    *os << c.name;
}

class TerminalClose : public ::testing::TestWithParam<FoundCase> {};

// Two games are played because an action saved wrongly in the first, or replaced during its stop,
// may show only when the second saves and restores again. The status tells which one failed: 20
// for the first, 21 for the second.
TEST_P(TerminalClose, PutsBackTheActionFound) {
    const FoundCase c = GetParam();
    TerminalRun run = run_in_terminal([&] {
        // Has to come before open, since this is the action open must find and close must put
        // back.
        set_action(c.signal_number, c.found);
        for (int game = 0; game < 2; ++game) {
            std::unique_ptr<Backend> terminal = make_terminal();
            if (!terminal->open("")) return 10;
            if (c.stop_first && game == 0) raise(SIGTSTP);
            terminal->close();
            if (!has_action(c.signal_number, c.found)) return 20 + game;
        }
        // Asked after both games, so it also catches ending handlers that stay installed although
        // the tested signal has its own action back.
        return platform::ending_handlers_installed() ? 30 : 0;
    });
    ASSERT_FALSE(run.killed);
    EXPECT_EQ(run.status, 0) << "20 + n: another action after game n; 30: ending handlers left";
}

// Stop and continue signals are among the cases, so the actions behind the stop itself are checked
// as well as those of ending signals and resizes.
INSTANTIATE_TEST_SUITE_P(
    Actions, TerminalClose,
    ::testing::Values(FoundCase{"int_standard", SIGINT, Found::standard, false},
                      FoundCase{"int_foreign_after_stop", SIGINT, Found::foreign, true},
                      FoundCase{"term_standard_after_stop", SIGTERM, Found::standard, true},
                      FoundCase{"hup_ignored_after_stop", SIGHUP, Found::ignored, true},
                      FoundCase{"quit_foreign", SIGQUIT, Found::foreign, false},
                      FoundCase{"winch_standard_after_stop", SIGWINCH, Found::standard, true},
                      FoundCase{"winch_foreign", SIGWINCH, Found::foreign, false},
                      FoundCase{"tstp_standard_after_stop", SIGTSTP, Found::standard, true},
                      FoundCase{"tstp_ignored", SIGTSTP, Found::ignored, false},
                      FoundCase{"cont_foreign_after_stop", SIGCONT, Found::foreign, true}),
    [](const ::testing::TestParamInfo<FoundCase>& info) { return std::string(info.param.name); });

// --- the ending signals end the program ------------------------------------------------

struct EndingCase {
    const char* name;
    int signal_number;
    bool in_graphics;  // the backend open when the signal comes
};

void PrintTo(const EndingCase& c, std::ostream* os) {
    *os << c.name;
}

class TerminalEnding : public ::testing::TestWithParam<EndingCase> {};

// The same backend object is opened again here, where the test above makes a new one for each
// game. The stop in the first game must not keep the signal from ending the program later, either
// in the second game or after its close.
TEST_P(TerminalEnding, EndsTheProgramAfterAStopAndASecondGame) {
    const EndingCase c = GetParam();
    TerminalRun run = run_in_terminal([&] {
        std::unique_ptr<Backend> terminal = make_terminal();
        if (!terminal->open("")) return 10;
        raise(SIGTSTP);
        terminal->close();
        if (!terminal->open("")) return 11;
        if (!c.in_graphics) terminal->close();
        raise(c.signal_number);
        // Reached only if the process outlives the signal; the status then appears in the message
        // of the failed comparison below.
        return 12;
    });
    ASSERT_FALSE(run.killed) << "the signal did not end the program";
    EXPECT_EQ(run.signal, c.signal_number) << "status " << run.status;
    // The last of each string counts, as the two openings and the stop write several. The final
    // leaving must come after the final entering.
    size_t on = run.output.rfind(kAlternateOn), off = run.output.rfind(kAlternateOff);
    ASSERT_NE(off, std::string::npos);
    EXPECT_TRUE(on == std::string::npos || off > on)
        << "the terminal was left in the game's screen";
}

INSTANTIATE_TEST_SUITE_P(Signals, TerminalEnding,
                         ::testing::Values(EndingCase{"int_graphics", SIGINT, true},
                                           EndingCase{"term_graphics", SIGTERM, true},
                                           EndingCase{"hup_graphics", SIGHUP, true},
                                           EndingCase{"int_text", SIGINT, false},
                                           EndingCase{"term_text", SIGTERM, false},
                                           EndingCase{"hup_text", SIGHUP, false}),
                         [](const ::testing::TestParamInfo<EndingCase>& info) {
                             return std::string(info.param.name);
                         });

// --- a job control signal while the terminal is being put back --------------------------

int g_arriving = 0;  // the signal the restore hook raises, once

// The signal is cleared before it is raised: if its handler puts the terminal back too, this hook
// is entered again and must then do nothing, or it would raise without end.
void signal_in_the_middle() {
    if (int s = g_arriving) {
        g_arriving = 0;
        raise(s);
    }
}

// Says on the terminal what its modes are; as an ending cleanup added after
// the terminal's, it runs once the terminal is put back.
void say_modes(void* = nullptr) {
    // The words go through the terminal's output, so the parent can read the modes even when a
    // signal ends the child and no status can carry them.
    const char* said = raw_modes() ? "modes:raw" : "modes:cooked";
    platform::video::terminal_write(said, std::strlen(said));
}

// With ending at 0 the same field serves as the expected signal, since a child that returns
// normally was ended by none.
struct HalfwayCase {
    const char* name;
    int arriving;  // in the middle of putting the terminal back
    int ending;    // the signal that ends the program; 0: the backend is closed
};

void PrintTo(const HalfwayCase& c, std::ostream* os) {
    *os << c.name;
}

class TerminalHalfway : public ::testing::TestWithParam<HalfwayCase> {};

TEST_P(TerminalHalfway, EndsWithTheTerminalAsFound) {
    const HalfwayCase c = GetParam();
    TerminalRun run = run_in_terminal([&] {
        std::unique_ptr<Backend> terminal = make_terminal();
        if (!terminal->open("")) return 10;
        // Set only once open has succeeded, so the signal is kept for the putting back.
        g_arriving = c.arriving;
        platform::video::terminal_set_restore_hook(signal_in_the_middle);
        if (c.ending) {
            platform::ending_cleanup_add(say_modes, nullptr);
            raise(c.ending);
            return 12;
        }
        // On this path no ending cleanup runs, so say_modes is called directly after close.
        terminal->close();
        say_modes();
        return 0;
    });
    ASSERT_FALSE(run.killed);
    EXPECT_EQ(run.signal, c.ending) << "status " << run.status;
    EXPECT_NE(run.output.find("modes:cooked"), std::string::npos) << "the terminal was left raw";
    size_t on = run.output.rfind(kAlternateOn), off = run.output.rfind(kAlternateOff);
    ASSERT_NE(off, std::string::npos);
    // A string that was not found gives the largest position, so this also fails if the alternate
    // screen was never entered.
    EXPECT_LT(on, off) << "the terminal was left in the game's screen";
    // Mode 1000 is mouse reporting, h on and l off. Not having been switched on passes; once on,
    // the last switch must be off.
    size_t mouse_on = run.output.rfind("\x1b[?1000h"), mouse_off = run.output.rfind("\x1b[?1000l");
    EXPECT_TRUE(mouse_on == std::string::npos || (mouse_off != std::string::npos && mouse_off > mouse_on))
        << "mouse reports were left on";
}

INSTANTIATE_TEST_SUITE_P(
    Signals, TerminalHalfway,
    ::testing::Values(HalfwayCase{"stop_in_int", SIGTSTP, SIGINT},
                      HalfwayCase{"stop_in_quit", SIGTSTP, SIGQUIT},
                      HalfwayCase{"continue_in_term", SIGCONT, SIGTERM},
                      HalfwayCase{"stop_in_close", SIGTSTP, 0},
                      HalfwayCase{"continue_in_close", SIGCONT, 0}),
    [](const ::testing::TestParamInfo<HalfwayCase>& info) { return std::string(info.param.name); });

// --- a resize interrupts no read ------------------------------------------------------

TEST(TerminalResize, DoesNotInterruptAReadInGraphics) {
    // The resize falls due while the child waits in read. An interrupted read would return -1 and
    // give 11. A lone x has no line end, so it arrives only because open left line input off.
    TerminalRun run = run_in_terminal(
        [] {
            std::unique_ptr<Backend> terminal = make_terminal();
            if (!terminal->open("")) return 10;
            signal_in(SIGWINCH, 100);
            char byte = 0;
            // Called once with no retry, since a loop around an interrupted read would hide what
            // is tested.
            ssize_t n = read(STDIN_FILENO, &byte, 1);
            terminal->close();
            return n == 1 && byte == 'x' ? 0 : 11;
        },
        "x", 500);
    ASSERT_FALSE(run.killed);
    EXPECT_EQ(run.status, 0) << "11: the read was cut short";
}

// Here the terminal is back in line mode and the resize comes after close. The stop during the
// game comes first because what it reinstalls must not outlast close and cut the read short, which
// fgets would report as null.
TEST(TerminalResize, DoesNotEndALineReadAfterAStoppedGame) {
    TerminalRun run = run_in_terminal(
        [] {
            std::unique_ptr<Backend> terminal = make_terminal();
            if (!terminal->open("")) return 10;
            raise(SIGTSTP);
            terminal->close();
            signal_in(SIGWINCH, 100);
            char line[16] = "";
            if (!std::fgets(line, sizeof line, stdin)) return 11;
            return std::strcmp(line, "9\n") == 0 ? 0 : 12;
        },
        "9\n", 500);
    ASSERT_FALSE(run.killed);
    EXPECT_EQ(run.status, 0) << "11: the read ended; 12: another line";
}

}  // namespace
