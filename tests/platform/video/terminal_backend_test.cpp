// terminal_backend_test: the terminal backend whole, in a child on a
// pseudo-terminal of its own (support/terminal_child) that plays the
// terminal: it answers the questions asked at open or stays silent, sends
// mouse reports, and takes what the backend writes.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <termios.h>
#include <unistd.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <ostream>
#include <string>

#include "platform/console.h"
#include "platform/dos.h"
#include "platform/graphics.h"
#include "platform/video/terminal/pixels.h"
#include "platform/video/terminal/scale.h"
#include "platform/video/terminal/signals.h"
#include "support/terminal_child.h"

namespace {

using namespace platform::video;

constexpr char kSixelImage[] = "\x1bP9;1;0q";
constexpr char kKittyImage[] = "\x1b_Ga=T";
constexpr char kUpperHalf[] = "\xE2\x96\x80";
constexpr char kQuery[] = "\x1b[c";

constexpr int kTypingWaitMs = 5000;

// The child's terminal: raw at once, so that what the parent types before
// the backend opens is neither echoed nor held for a line; then a size.
// typed: the parent types something, waited for.
void take_terminal(int columns, int rows, int pixel_width, int pixel_height, bool typed = true) {
    termios modes{};
    tcgetattr(STDIN_FILENO, &modes);
    cfmakeraw(&modes);
    modes.c_oflag |= OPOST | ONLCR;
    tcsetattr(STDIN_FILENO, TCSANOW, &modes);
    winsize size{};
    size.ws_col = static_cast<unsigned short>(columns),
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_xpixel = static_cast<unsigned short>(pixel_width);
    size.ws_ypixel = static_cast<unsigned short>(pixel_height);
    ioctl(STDOUT_FILENO, TIOCSWINSZ, &size);
    unsetenv("TMUX");
    unsetenv("STY");
    setenv("TERM", "xterm-256color", 1);
    setenv("JEUVIE_VIDEO", "terminal", 1);
    // What the parent types (in one write) is there before the backend
    // opens, however late a loaded machine lets the parent type it.
    pollfd typing{STDIN_FILENO, POLLIN, 0};
    if (typed) poll(&typing, 1, kTypingWaitMs);
}

// Where the driver has the pointer now.
ScreenPoint pointer_position() {
    REGPACK r{};
    r.r_ax = 3;
    intr(0x33, &r);
    return ScreenPoint{r.r_cx, r.r_dx};
}

// The child's status: 0 when the pointer is where expected, else 2 (and
// where it is on standard error, which the parent reads with the rest).
int report_position(ScreenPoint expected) {
    ScreenPoint at = pointer_position();
    closegraph();
    if (at.x == expected.x && at.y == expected.y) return 0;
    std::fprintf(stderr, "pointer at %d, %d\n", at.x, at.y);
    return 2;
}

bool open_graphics() {
    int driver = DETECT, mode = 0;
    initgraph(&driver, &mode, "");
    return graphresult() == grOk;
}

// --- the layout exists from open on ------------------------------------------------

TEST(TerminalBackend, AMouseReportBeforeTheFirstPictureMapsToTheScreen) {
    // Typed before the backend opens, so it is read before anything is shown.
    TerminalRun run = run_in_terminal(
        [] {
            take_terminal(80, 25, 0, 0);
            setenv("JEUVIE_TERMINAL", "blocks", 1);
            if (!open_graphics()) return 1;
            return report_position(cell_to_screen(fit_layout(80, 25, 0, 0), 40, 12));
        },
        "\x1b[<35;40;12M", 50);
    EXPECT_EQ(run.status, 0) << run.output.substr(run.output.size() > 200 ? run.output.size() - 200
                                                                          : 0);
}

// --- which button a report names ----------------------------------------------------

struct ButtonCase {
    const char* name;
    const char* report;  // typed by the terminal
    int buttons;         // the driver's button word after it
};

void PrintTo(const ButtonCase& c, std::ostream* os) {
    *os << c.name;
}

class ReportedButton : public ::testing::TestWithParam<ButtonCase> {};

// The report's low two bits name the button only below 64: from 64 on they
// number the wheel's directions, from 128 on the extra buttons (back,
// forward), which are none of the driver's three.
TEST_P(ReportedButton, ReachesTheDriverAsItsOwnButton) {
    const ButtonCase& c = GetParam();
    TerminalRun run = run_in_terminal(
        [] {
            take_terminal(80, 25, 0, 0);
            setenv("JEUVIE_TERMINAL", "blocks", 1);
            if (!open_graphics()) return 1;
            REGPACK r{};
            r.r_ax = 3;
            intr(0x33, &r);
            closegraph();
            return static_cast<int>(r.r_bx);
        },
        c.report, 50);
    EXPECT_EQ(run.status, c.buttons) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Buttons, ReportedButton,
                         ::testing::Values(ButtonCase{"left", "\x1b[<0;40;12M", 1},
                                           ButtonCase{"middle", "\x1b[<1;40;12M", 4},
                                           ButtonCase{"right_with_shift", "\x1b[<6;40;12M", 2},
                                           ButtonCase{"left_dragged", "\x1b[<32;40;12M", 1},
                                           ButtonCase{"wheel_up", "\x1b[<64;40;12M", 0},
                                           ButtonCase{"wheel_right", "\x1b[<67;40;12M", 0},
                                           ButtonCase{"back", "\x1b[<128;40;12M", 0},
                                           ButtonCase{"forward", "\x1b[<129;40;12M", 0},
                                           ButtonCase{"back_then_left",
                                                      "\x1b[<128;40;12M\x1b[<0;40;12M", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- an absurd size ------------------------------------------------------------------

struct AbsurdCase {
    const char* name;
    const char* mode;  // JEUVIE_TERMINAL
    int pixels;        // ws_xpixel and ws_ypixel
};

class AbsurdSize : public ::testing::TestWithParam<AbsurdCase> {};

TEST_P(AbsurdSize, ShowsThePictureWithoutGigabytesAndPutsTheTerminalBack) {
    const AbsurdCase& c = GetParam();
    TerminalRun run = run_in_terminal([&] {
        take_terminal(65535, 65535, c.pixels, c.pixels, false);
        setenv("JEUVIE_TERMINAL", c.mode, 1);
        termios before{}, after{};
        tcgetattr(STDOUT_FILENO, &before);
        if (!open_graphics()) return 1;
        setcolor(WHITE);
        line(0, 0, 639, 479);
        delay(0);  // presents
        closegraph();
        tcgetattr(STDOUT_FILENO, &after);
        if (before.c_lflag != after.c_lflag || before.c_iflag != after.c_iflag) return 3;
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_maxrss < 400 * 1024 ? 0 : 4;  // kilobytes
    });
    EXPECT_EQ(run.status, 0) << "1 no graphics, 3 modes not put back, 4 too much memory";
    EXPECT_NE(run.output.find(kUpperHalf), std::string::npos)
        << "the picture was shown in half blocks";
}

INSTANTIATE_TEST_SUITE_P(Sizes, AbsurdSize,
                         ::testing::Values(AbsurdCase{"half_blocks", "blocks", 0},
                                           AbsurdCase{"sixel_without_pixels", "sixel", 0},
                                           AbsurdCase{"sixel_one_pixel_cells", "sixel", 65535}),
                         [](const auto& info) { return std::string(info.param.name); });

// No memory for the first picture: the terminal is put back before the
// failure goes on (and ends the program).
TEST(TerminalBackend, NoMemoryForThePicturePutsTheTerminalBack) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves more memory than a limit leaves";
#else
    TerminalRun run = run_in_terminal([] {
        take_terminal(80, 25, 0, 0, false);
        setenv("JEUVIE_TERMINAL", "blocks", 1);
        if (!open_graphics()) return 1;
        setcolor(WHITE);
        line(0, 0, 639, 479);
        // Room for a few pages more than the program holds now: shrinking
        // the picture needs megabytes.
        long pages = 0;
        if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(statm, "%ld", &pages) != 1) pages = 0;
            std::fclose(statm);
        }
        if (pages == 0) return 5;
        rlimit limit{};
        limit.rlim_cur = limit.rlim_max =
            rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE)) + (256 << 10);
        setrlimit(RLIMIT_AS, &limit);
        try {
            delay(0);  // presents: no memory
        } catch (const std::bad_alloc&) {
            _exit(3);  // as an uncaught failure ends a program: no exit handlers
        }
        return 4;  // it had the memory after all
    });
    ASSERT_NE(run.status, 5) << "no /proc/self/statm";
    if (run.status == 4) GTEST_SKIP() << "the picture found its memory under the limit";
    EXPECT_EQ(run.status, 3) << "the failure went on";
    size_t entered = run.output.find("\x1b[?1049h");
    ASSERT_NE(entered, std::string::npos);
    EXPECT_NE(run.output.find("\x1b[?1049l", entered), std::string::npos)
        << "the normal screen back";
    EXPECT_NE(run.output.find("\x1b[?25h", entered), std::string::npos) << "the cursor back";
#endif
}

// --- the exit sequence ------------------------------------------------------------------

// std::exit in graphics mode with a picture not shown yet: the exit sequence
// shows it, so whatever the shrinking keeps must outlive the static objects
// that the end destroys before it, those made after the exit sequence was
// armed at the first picture. Run in a fresh process, so that nothing of
// the shrinking exists before the arming.
TEST(TerminalBackend, AnExitWithAPictureStillToShowPutsTheTerminalBack) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            TerminalRun run = run_in_terminal([] {
#ifdef __GLIBC__
                // A fixed threshold: buffers as big as the screen go back to
                // the system when freed, so that a use after it faults.
                mallopt(M_MMAP_THRESHOLD, 256 << 10);
#endif
                take_terminal(80, 25, 0, 0, false);
                setenv("JEUVIE_TERMINAL", "blocks", 1);
                if (!open_graphics()) return 1;
                setcolor(WHITE);
                circle(100, 100, 3);  // a mark, grouped by the shrinking
                delay(0);             // the first picture
                circle(300, 200, 3);  // the picture still to show
                std::exit(3);
            });
            size_t entered = run.output.find("\x1b[?1049h");
            bool back = entered != std::string::npos &&
                        run.output.find("\x1b[?1049l", entered) != std::string::npos;
            std::fprintf(stderr, "status %d, signal %d, normal screen %s\n", run.status,
                         run.signal, back ? "back" : "not back");
            std::exit(run.status == 3 && back ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "status 3, signal 0, normal screen back");
}

// --- what the terminal answers -----------------------------------------------------------

struct AnswerCase {
    const char* name;
    const char* environment;  // NAME=value set in the child, or ""
    const char* answers;      // typed by the terminal
    bool asks;                // the backend asks the terminal
    const char* shows;        // what its picture is made of
    const char* also = "";    // a second NAME=value, or ""
};

// Answers longer than a short sequence: device attributes listing many
// features, and a long string before them.
const std::string kManyAttributes =
    "\x1b[?65;1;2;6;7;8;9;12;15;16;17;18;21;22;23;24;28;29;32;42;44;45;46;47;48;49;4c";
const std::string kLongStringThenSixel = "\x1bP" + std::string(5000, 'x') + "\x1b\\\x1b[?63;4c";

class TerminalAnswers : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(TerminalAnswers, ChooseHowThePictureIsShown) {
    const AnswerCase& c = GetParam();
    TerminalRun run = run_in_terminal(
        [&] {
            take_terminal(120, 40, 720, 520, *c.answers != '\0');
            for (const char* assignment : {c.environment, c.also})
                if (*assignment) putenv(const_cast<char*>(assignment));
            if (!open_graphics()) return 1;
            setcolor(WHITE);
            rectangle(8, 7, 632, 471);
            delay(0);
            closegraph();
            return 0;
        },
        c.answers, 50);
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.output.find(kQuery) != std::string::npos, c.asks);
    EXPECT_NE(run.output.find(c.shows), std::string::npos) << "expected " << c.name;
    for (const char* other : {kSixelImage, kKittyImage}) {
        if (std::string(other) == c.shows) continue;
        EXPECT_EQ(run.output.find(other), std::string::npos) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, TerminalAnswers,
    ::testing::Values(
        AnswerCase{"sixel", "", "\x1b[?63;1;2;4;6;9;15;22c", true, kSixelImage},
        AnswerCase{"kitty", "", "\x1b_Gi=31;OK\x1b\\\x1b[?62;22c", true, kKittyImage},
        AnswerCase{"kitty_refused", "", "\x1b_Gi=31;ENOTSUPPORTED\x1b\\\x1b[?62;22c", true,
                   kUpperHalf},
        AnswerCase{"no_graphics", "", "\x1b[?62;22c", true, kUpperHalf},
        AnswerCase{"sixel_in_many_attributes", "", kManyAttributes.c_str(), true, kSixelImage},
        AnswerCase{"sixel_after_a_long_string", "", kLongStringThenSixel.c_str(), true,
                   kSixelImage},
        AnswerCase{"silent", "", "", true, kUpperHalf},
        AnswerCase{"inside_tmux", "TMUX=/tmp/tmux-0/default,1,0", "\x1b[?63;4c", false, kUpperHalf},
        AnswerCase{"inside_screen", "TERM=screen", "\x1b[?63;4c", false, kUpperHalf},
        AnswerCase{"forced_blocks", "JEUVIE_TERMINAL=blocks", "\x1b[?63;4c", false, kUpperHalf},
        AnswerCase{"forced_sixel", "JEUVIE_TERMINAL=sixel", "\x1b[?62c", true, kSixelImage},
        AnswerCase{"forced_kitty_in_tmux", "JEUVIE_TERMINAL=kitty", "\x1b[?62c", true, kKittyImage,
                   "TMUX=/tmp/tmux-0/default,1,0"}),
    [](const auto& info) { return std::string(info.param.name); });

// SIGINT in each mode, with an image's string cut off where the terminal
// threw the rest away: the string ends, and kitty's images are deleted,
// before the normal screen comes back, as at a normal end.
TEST(TerminalBackend, CtrlCLeavesTheScreenAsANormalEndDoes) {
    struct Case {
        const char* name;
        const char* answers;
        const char* image;  // the start of an image of the mode, cut off after it
        bool deletes;       // kitty's images are deleted
    } cases[] = {
        {"sixel", "\x1b[?63;1;2;4;6;9;15;22c", kSixelImage, false},
        {"kitty", "\x1b_Gi=31;OK\x1b\\\x1b[?62;22c", kKittyImage, true},
    };
    constexpr char kDeleteAll[] = "\x1b_Ga=d,d=A";
    for (const Case& c : cases) {
        TerminalRun run = run_in_terminal(
            [&] {
                take_terminal(120, 40, 720, 520, true);
                if (!open_graphics()) return 1;
                setcolor(WHITE);
                rectangle(8, 7, 632, 471);
                delay(0);
                std::string cut = std::string(c.image) + ",f=24;AAAA";
                platform::video::terminal_write(cut.data(), cut.size());
                raise(SIGINT);
                return 2;
            },
            c.answers, 50);
        EXPECT_EQ(run.signal, SIGINT) << c.name;
        size_t cut = run.output.rfind(c.image);
        ASSERT_NE(cut, std::string::npos) << c.name;
        size_t left = run.output.find("\x1b[?1049l", cut);
        ASSERT_NE(left, std::string::npos) << c.name << ": the normal screen back";
        size_t ended = run.output.find("\x1b\\", cut);
        EXPECT_LT(ended, left) << c.name << ": the image's string ends first";
        size_t deleted = run.output.find(kDeleteAll, cut);
        EXPECT_EQ(deleted < left, c.deletes) << c.name << ": kitty's images deleted";
    }
}

TEST(TerminalAnswers, AKeyTypedAmongTheAnswersReachesGetch) {
    TerminalRun run = run_in_terminal(
        [] {
            take_terminal(120, 40, 720, 520);
            if (!open_graphics()) return 1;
            int code = kbhit() ? getch() : -1;
            closegraph();
            return code == 'q' ? 0 : 2;
        },
        "q\x1b[?63;4c", 50);
    EXPECT_EQ(run.status, 0);
}

// A long string among the answers types nothing: the one key typed after it
// is all that getch sees.
TEST(TerminalAnswers, ALongStringAmongThemTypesNoKeys) {
    static const std::string answers = "\x1bP" + std::string(5000, 'x') + "\x1b\\q\x1b[?63;4c";
    TerminalRun run = run_in_terminal(
        [] {
            take_terminal(120, 40, 720, 520);
            if (!open_graphics()) return 1;
            std::string keys;
            while (kbhit()) keys += char(getch());
            closegraph();
            return keys == "q" ? 0 : 2;
        },
        answers.c_str(), 50);
    EXPECT_EQ(run.status, 0);
}

TEST(TerminalAnswers, AreAskedOnceARunAndServeEveryGame) {
    TerminalRun run = run_in_terminal(
        [] {
            take_terminal(120, 40, 720, 520);
            for (int game = 0; game < 2; ++game) {
                if (!open_graphics()) return 1;
                setcolor(WHITE);
                rectangle(8, 7, 632, 471);
                delay(0);
                closegraph();
            }
            return 0;
        },
        "\x1b[?63;4c", 50);
    ASSERT_EQ(run.status, 0);
    size_t first = run.output.find(kQuery);
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(run.output.find(kQuery, first + 1), std::string::npos) << "asked again";
    size_t second_game = run.output.rfind("\x1b[?1049h");
    EXPECT_NE(run.output.find(kSixelImage, second_game), std::string::npos)
        << "the second game in sixel too";
}

TEST(TerminalAnswers, AnUnusableChoiceIsSaidOnceAndTheTerminalAsked) {
    TerminalRun run = run_in_terminal(
        [] {
            take_terminal(120, 40, 720, 520);
            setenv("JEUVIE_TERMINAL", "pixels", 1);
            for (int game = 0; game < 2; ++game) {
                if (!open_graphics()) return 1;
                delay(0);
                closegraph();
            }
            return 0;
        },
        "\x1b[?63;4c", 50);
    ASSERT_EQ(run.status, 0);
    const std::string said =
        "JEUVIE_TERMINAL=pixels: not sixel, kitty or blocks; the terminal is asked";
    size_t first = run.output.find(said);
    ASSERT_NE(first, std::string::npos) << run.output.substr(0, 200);
    EXPECT_EQ(run.output.find(said, first + 1), std::string::npos) << "said again";
    EXPECT_NE(run.output.find(kSixelImage), std::string::npos) << "the terminal's answer taken";
}

// --- the mouse on the pixel picture ------------------------------------------------------

struct PixelMouseCase {
    const char* name;
    const char* answers;  // the terminal's answers at open, then one mouse report
    bool pixel_reports;   // the terminal said it has them
    int column, row;      // the report: pixels (from 1) with them, else a cell (from 1)
};

void PrintTo(const PixelMouseCase& c, std::ostream* os) {
    *os << c.name;
}

class TerminalPixelMouse : public ::testing::TestWithParam<PixelMouseCase> {};

// 120 x 40 cells of 6 x 13 pixels, sixel: the picture at pixel 40, 13.
TEST_P(TerminalPixelMouse, ReportsMapToThePicture) {
    const PixelMouseCase& c = GetParam();
    PixelLayout layout;
    ASSERT_TRUE(fit_pixels(120, 40, 6, 13, 1, layout));
    ScreenPoint expected = c.pixel_reports ? pixel_to_screen(layout, c.column - 1, c.row - 1)
                                           : pixel_cell_to_screen(layout, c.column, c.row);
    TerminalRun run = run_in_terminal(
        [&] {
            take_terminal(120, 40, 720, 520);
            if (!open_graphics()) return 1;
            return report_position(expected);
        },
        c.answers, 50);
    EXPECT_EQ(run.status, 0);
    bool asked = run.output.find("\x1b[?1016h") != std::string::npos;
    EXPECT_EQ(asked, c.pixel_reports) << "pixel reports asked for only when the terminal has them";
    if (c.pixel_reports) {
        EXPECT_NE(run.output.find("\x1b[?1016l"), std::string::npos) << "and turned off at the end";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Reports, TerminalPixelMouse,
    ::testing::Values(PixelMouseCase{"pixels", "\x1b[?1016;2$y\x1b[?63;4c\x1b[<35;341;44M", true,
                                     341, 44},
                      PixelMouseCase{"cells_centre", "\x1b[?63;4c\x1b[<35;60;20M", false, 60, 20}),
    [](const ::testing::TestParamInfo<PixelMouseCase>& info) { return info.param.name; });

// --- the clipboard ------------------------------------------------------------------

constexpr char kPasteBegin[] = "\x1b[200~";
constexpr char kPasteEnd[] = "\x1b[201~";

// Bracketed paste is on while the screen is the program's, and off again
// before the terminal's own screen comes back.
TEST(TerminalBackend, BracketedPasteIsOnWithTheScreen) {
    TerminalRun run = run_in_terminal([] {
        take_terminal(80, 25, 0, 0, false);
        setenv("JEUVIE_TERMINAL", "blocks", 1);
        if (!open_graphics()) return 1;
        closegraph();
        return 0;
    });
    ASSERT_EQ(run.status, 0);
    size_t entered = run.output.find("\x1b[?1049h");
    ASSERT_NE(entered, std::string::npos);
    EXPECT_NE(run.output.find("\x1b[?2004h", entered), std::string::npos) << "never turned on";
    size_t off = run.output.rfind("\x1b[?2004l");
    ASSERT_NE(off, std::string::npos) << "never turned off";
    EXPECT_GT(off, run.output.rfind("\x1b[?2004h"));
    EXPECT_NE(run.output.find("\x1b[?1049l", off), std::string::npos)
        << "turned off after the terminal's screen came back";
}

// A paste the terminal sends, then q: a program that asks for pastes gets it
// whole, its line ends made '\n', and none of it as keys; another gets its
// bytes as keys, as before bracketed paste (the child answers 0 when so).
TEST(TerminalBackend, APasteComesWholeToAProgramThatAsksElseAsKeys) {
    const std::string typed =
        std::string(kPasteBegin) + "x = 1, y = 1\ro!\x1b[A\r" + kPasteEnd + "q";
    for (bool told : {true, false}) {
        TerminalRun run = run_in_terminal(
            [told] {
                take_terminal(80, 25, 0, 0);
                setenv("JEUVIE_TERMINAL", "blocks", 1);
                platform::tell_pastes(told);
                if (!open_graphics()) return 1;
                std::string keys;
                for (int c = getch(); c != 'q'; c = getch()) keys += char(c);
                platform::Paste paste{};
                bool pasted = platform::take_paste(&paste);
                std::string text = pasted ? std::string(paste.text, paste.length) : "";
                closegraph();
                if (told) return pasted && text == "x = 1, y = 1\no!\x1b[A\n" && keys.empty() ? 0 : 2;
                return !pasted && keys == std::string("x = 1, y = 1\ro!\0\x48\r", 18) ? 0 : 3;
            },
            typed, 50);
        EXPECT_EQ(run.status, 0) << (told ? "told" : "not told");
    }
}

// A copy goes out as OSC 52 where the terminal takes it (the setting says
// so, or its attributes list 52), and is refused with the reason elsewhere.
struct CopyCase {
    const char* name;
    const char* environment;  // NAME=value set in the child, or ""
    const char* answers;      // typed by the terminal before the backend opens
    const char* why;          // the refusal's reason, nullptr when copied
};

void PrintTo(const CopyCase& c, std::ostream* os) { *os << c.name; }

class TerminalCopy : public ::testing::TestWithParam<CopyCase> {};

TEST_P(TerminalCopy, GoesOutAsOsc52WhereTheTerminalTakesIt) {
    const CopyCase& c = GetParam();
    TerminalRun run = run_in_terminal(
        [&] {
            take_terminal(80, 25, 0, 0, *c.answers != '\0');
            unsetenv("JEUVIE_OSC52");
            unsetenv("TERM_PROGRAM");
            unsetenv("KITTY_WINDOW_ID");
            unsetenv("WT_SESSION");
            if (*c.environment) putenv(const_cast<char*>(c.environment));
            if (!open_graphics()) return 1;
            const char* why = platform::clipboard_copy("motif");
            std::string said = why ? why : "";
            bool available = platform::clipboard_available();
            closegraph();
            if (available != (why == nullptr)) return 4;
            if (c.why == nullptr) return why == nullptr ? 0 : 2;
            return said == c.why ? 0 : 3;
        },
        c.answers, 50);
    EXPECT_EQ(run.status, 0);
    bool sent = run.output.find("\x1b]52;c;bW90aWY=\x07") != std::string::npos;
    EXPECT_EQ(sent, c.why == nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Copies, TerminalCopy,
    ::testing::Values(CopyCase{"told_yes", "JEUVIE_OSC52=1", "", nullptr},
                      CopyCase{"attributes_with_52", "", "\x1b[?62;22;52c", nullptr},
                      CopyCase{"xterm_by_its_name", "", "\x1b[?63;4c",
                               "ce terminal ne la prend pas (OSC 52)"},
                      CopyCase{"inside_tmux", "TMUX=/tmp/tmux-0/default,1,0", "",
                               "tmux ou screen ne la passe pas (OSC 52)"}),
    [](const ::testing::TestParamInfo<CopyCase>& info) { return info.param.name; });

}  // namespace
