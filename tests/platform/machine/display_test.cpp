// display_test: the waits of the platform as the monitor sees them. Each
// wait sleeps in the backend's pump until an input or the nearest deadline
// (its own end, a pending present, the cursor's next blink), so a test counts
// the pumps a wait makes and what each was asked to wait, and scripts an
// input into a pump to see it taken at once.
#include "platform/machine/display.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/console.h"
#include "platform/dos.h"
#include "platform/events/clipboard.h"
#include "platform/events/input.h"
#include "platform/graphics.h"
#include "platform/events/keyboard.h"
#include "platform/machine/console_choice.h"
#include "platform/machine/final_screen.h"
#include "platform/machine/pause.h"
#include "platform/machine/text_mode.h"
#include "platform/testing.h"
#include "support/files.h"
#include "support/picture.h"
#include "support/program.h"
#include "support/text_picture.h"
#include "support/watched_backend.h"

namespace {

using platform::PlatformKey;

// The watched monitor open with the stdio console, delays at their real
// length, no key queued.
class Waits : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* scale = std::getenv("JEUVIE_DELAY_SCALE");
        scale_ = scale ? scale : "";
        setenv("JEUVIE_DELAY_SCALE", "1", 1);
        platform::key_clear();
        platform::console_set_window(window_console());
        platform::text_mode_reset();
        ASSERT_TRUE(platform::display_open_with(watched_backend(watch)));
    }
    void TearDown() override {
        platform::display_close();
        platform::key_clear();
        platform::console_set_window(false);
        setenv("JEUVIE_DELAY_SCALE", scale_.c_str(), 1);
        if (platform::pause_active()) platform::pause_toggle();
    }
    virtual bool window_console() const { return false; }

    // The number of the pump that comes next.
    int next_pump() const { return int(watch.waits.size()) + 1; }

    Watch watch;
    std::string scale_;
};

// --- delay ------------------------------------------------------------------------

TEST_F(Waits, ADelayWithNothingHappeningWakesTheMonitorOnce) {
    delay(1000);
    EXPECT_EQ(watch.waiting_pumps(), 1) << "the wait went in slices";
    EXPECT_GE(watch.waits.back(), 500) << "the wait did not reach to the delay's end";
}

// Pause pressed while the delay sleeps: the pump returns with it, the title
// says so at the next frame, and the hold sleeps until Pause comes again.
TEST_F(Waits, PausePressedDuringALongDelayIsTakenAtOnce) {
    platform::display_present_now();
    int pressed = next_pump() + 1;  // the delay's own present pumps first
    watch.during[pressed] = [] { platform::input_platform_key(PlatformKey::pause); };
    watch.during[pressed + 2] = [] { platform::input_platform_key(PlatformKey::pause); };
    delay(1000);
    ASSERT_GE(int(watch.waits.size()), pressed + 3);
    EXPECT_GE(watch.waits[pressed - 1], 500) << "the pump that Pause ended was a slice";
    EXPECT_LE(watch.waits[pressed], 16) << "the paused title waits no more than a frame";
    EXPECT_EQ(watch.waits[pressed + 1], kLongestPumpMs) << "the hold woke before an input";
    int first_paused = -1;
    for (const Presented& p : watch.presents)
        if (p.paused && first_paused < 0) first_paused = p.after_pumps;
    EXPECT_EQ(first_paused, pressed + 1) << "the paused title waited for another pump";
    EXPECT_FALSE(watch.presents.back().paused);
    EXPECT_GE(watch.waits.back(), 500) << "the delay went on from where the pause held it";
}

// --- kbhit and getch -----------------------------------------------------------------

struct KbhitCase {
    const char* name;
    bool at_work;      // the user did something just now
    int longest_wait;  // ms the one pump may be asked to wait
};

class Kbhit : public Waits, public ::testing::WithParamInterface<KbhitCase> {};

TEST_P(Kbhit, AnswersNoAfterOneShortWait) {
    const KbhitCase& c = GetParam();
    platform::display_present_now();
    watch.waits.clear();
    if (c.at_work) platform::note_input();
    else std::this_thread::sleep_for(std::chrono::milliseconds(300));  // a quarter of a second idle
    EXPECT_EQ(kbhit(), 0);
    ASSERT_EQ(watch.waits.size(), 1u);
    EXPECT_GE(watch.waits[0], 1);
    EXPECT_LE(watch.waits[0], c.longest_wait);
}

INSTANTIATE_TEST_SUITE_P(Waits, Kbhit,
                         ::testing::Values(KbhitCase{"idle", false, 16},
                                           KbhitCase{"at_work", true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Waits, KbhitAnswersAtOnceForAKeyThatCameDuringItsWait) {
    platform::display_present_now();
    watch.during[next_pump()] = [] { platform::input_key('k'); };
    EXPECT_EQ(kbhit(), 1);
    EXPECT_EQ(getch(), 'k');
}

TEST_F(Waits, KbhitWithAKeyWaitingDoesNotWait) {
    platform::input_key('w');
    EXPECT_EQ(kbhit(), 1);
    EXPECT_EQ(watch.waiting_pumps(), 0);
}

// getch sleeps until a key: a mouse button wakes it, and it sleeps again.
TEST_F(Waits, GetchSleepsUntilAKey) {
    platform::display_present_now();
    int first = next_pump();
    watch.during[first] = [] { platform::input_mouse_buttons(2); };
    watch.during[first + 1] = [] { platform::input_key('g'); };
    EXPECT_EQ(getch(), 'g');
    ASSERT_EQ(int(watch.waits.size()), first + 1);
    EXPECT_EQ(watch.waits[first - 1], kLongestPumpMs);
    EXPECT_EQ(watch.waits[first], kLongestPumpMs);
}

// A drawing just after a present is shown within a frame, whatever the wait.
TEST_F(Waits, APendingPresentIsADeadline) {
    platform::display_present_now();
    platform::display_mark_dirty();
    size_t shown = watch.presents.size();
    int first = next_pump();
    watch.during[first + 1] = [] { platform::input_key('p'); };
    EXPECT_EQ(getch(), 'p');
    ASSERT_EQ(int(watch.waits.size()), first + 1);
    EXPECT_GE(watch.waits[first - 1], 1);
    EXPECT_LE(watch.waits[first - 1], 16);
    ASSERT_EQ(watch.presents.size(), shown + 1);
    EXPECT_EQ(watch.presents.back().after_pumps, first);
    EXPECT_EQ(watch.waits[first], kLongestPumpMs) << "nothing was left to present";
}

// --- a press answered in its frame -------------------------------------------------------

// The pointer has landed on (100, 50) and the frame that shows it has just
// been presented; the button word `word` comes at the next pump and the
// program reads it, as a turn of a loop over the mouse does, then draws its
// answer there. The word before was read and answered long ago (past the
// time the driver holds a word): one that stays (the button held through a
// drag) is no press to answer.
struct PressCase {
    const char* name;
    uint16_t before, word;  // the buttons before, and the word the pump brings
    bool at_once;           // the answer is presented before any wait
};

class PressAnswer : public Waits, public ::testing::WithParamInterface<PressCase> {
  protected:
    static REGPACK mouse(uint16_t service) {
        REGPACK reg{};
        reg.r_ax = service;
        intr(0x33, &reg);
        return reg;
    }
};

TEST_P(PressAnswer, IsPresentedBeforeTheNextWaitOnlyForAPressOrARelease) {
    const PressCase& c = GetParam();
    mouse(0);
    mouse(1);  // the pointer shows: its moves make frames
    platform::input_mouse_buttons(c.before);
    mouse(3);
    EXPECT_EQ(kbhit(), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(60));  // that word's frame and hold are over
    platform::input_mouse_position(100, 50);
    platform::display_present_now();  // the frame that showed the landing
    size_t shown = watch.presents.size();
    watch.during[next_pump()] = [&c] { platform::input_mouse_buttons(c.word); };
    EXPECT_EQ(mouse(3).r_bx, c.word);
    putpixel(100, 50, WHITE);
    int answered = next_pump();
    for (int turn = 0; turn < 100 && watch.presents.size() == shown; ++turn) EXPECT_EQ(kbhit(), 0);
    ASSERT_EQ(watch.presents.size(), shown + 1) << "the answer was never presented";
    const Presented& p = watch.presents.back();
    EXPECT_EQ(p.screen[50 * 640 + 100], WHITE) << "the frame presented is not the answer's";
    EXPECT_EQ(p.after_pumps == answered && watch.waits[answered - 1] == 0, c.at_once)
        << (c.at_once ? "the answer waited out the landing's frame"
                      : "a drag's step was not held to the frame's pace");
}

INSTANTIATE_TEST_SUITE_P(Waits, PressAnswer,
                         ::testing::Values(PressCase{"press", 0, 1, true},
                                           PressCase{"release", 1, 0, true},
                                           PressCase{"right_press", 0, 2, true},
                                           PressCase{"drag_held", 1, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Once a wait has presented the answer the pace is back: the press is
// answered by one frame at once, and what the program draws next (a drag
// that goes on) waits for the frame's time.
TEST_F(Waits, AWaitThatPresentsTheAnswerEndsIt) {
    REGPACK reg{};
    reg.r_ax = 3;
    watch.during[next_pump()] = [] { platform::input_mouse_buttons(1); };
    intr(0x33, &reg);
    ASSERT_EQ(reg.r_bx, 1);
    putpixel(10, 10, WHITE);
    size_t shown = watch.presents.size();
    EXPECT_EQ(kbhit(), 0);
    ASSERT_EQ(watch.presents.size(), shown + 1) << "the answer was not presented by the wait";
    putpixel(11, 10, WHITE);
    int next = next_pump();
    EXPECT_EQ(kbhit(), 0);
    EXPECT_GE(watch.waits[next - 1], 1) << "a drawing after the answer was not held to the pace";
}

// --- the window console --------------------------------------------------------------

class WindowWaits : public Waits {
  protected:
    bool window_console() const override { return true; }
};

// The line read sleeps from one turn of the cursor to the next, and each
// turn is presented as it comes: shown, hidden, shown again.
TEST_F(WindowWaits, TheCursorsBlinkWakesALineRead) {
    platform::display_present_now();
    int enter = next_pump() + 3;  // the read's present, then two turns of the blink
    watch.during[enter] = [] { platform::input_key(13); };
    EXPECT_EQ(platform::console_getc(stdin), '\n');
    ASSERT_EQ(int(watch.waits.size()), enter);
    for (int turn : {enter - 3, enter - 2}) {
        EXPECT_GE(watch.waits[turn], 1) << "pump " << turn + 1;
        EXPECT_LE(watch.waits[turn], platform::kBlinkMs) << "pump " << turn + 1;
    }
    ASSERT_GE(watch.presents.size(), 3u);
    std::vector<uint8_t> with_cursor = text_picture({{}, 0, 0}), without = text_picture({{}, -1, 0});
    size_t n = watch.presents.size();
    EXPECT_TRUE(SamePicture(watch.presents[n - 3].screen, with_cursor, "blink_shown"));
    EXPECT_TRUE(SamePicture(watch.presents[n - 2].screen, without, "blink_hidden"));
    EXPECT_TRUE(SamePicture(watch.presents[n - 1].screen, with_cursor, "blink_shown_again"));
    EXPECT_EQ(watch.presents[n - 2].after_pumps, enter - 2);
    EXPECT_EQ(watch.presents[n - 1].after_pumps, enter - 1);
}

// Keys that come with the pump of the read's own present are read then: the
// wait that follows would sleep until another input.
TEST_F(WindowWaits, KeysThatCameWithALineReadsPresentAreNotLeftWaiting) {
    platform::display_present_now();
    int present = next_pump();  // the read presents what it echoed, pumping
    watch.during[present] = [] {
        platform::input_key('x');
        platform::input_key(13);
    };
    watch.during[present + 1] = [] { platform::input_key(13); };  // only if it waited
    watch.during[present + 2] = [] { platform::input_key(13); };
    EXPECT_EQ(platform::console_getc(stdin), 'x');
    EXPECT_EQ(platform::console_getc(stdin), '\n');
    EXPECT_EQ(watch.waiting_pumps(), 0) << "the keys waited for another input";
}

// The kept final screen sleeps until a key, waking only for the blink.
TEST_F(WindowWaits, TheFinalScreenSleepsUntilAKey) {
    ASSERT_TRUE(platform::final_screen_holds(1));
    int key = next_pump() + 2;  // the hold's present, then one turn of the blink
    watch.during[key] = [] { platform::input_key(' '); };
    platform::final_screen_hold(1);
    ASSERT_EQ(int(watch.waits.size()), key);
    EXPECT_GE(watch.waits[key - 2], 1);
    EXPECT_LE(watch.waits[key - 2], platform::kBlinkMs);
}

// --- the window's end -------------------------------------------------------------------

// A program that asked to be told of closes: the close wakes kbhit's wait
// at once, as a key does, and waits until the program takes it, once.
TEST_F(Waits, AToldCloseWakesKbhitAndIsTakenOnce) {
    platform::tell_window_close(true);
    platform::display_present_now();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // idle: kbhit would wait
    watch.waits.clear();
    watch.during[1] = [] { platform::input_window_closed(); };
    EXPECT_EQ(kbhit(), 0);
    EXPECT_EQ(watch.waits.size(), 1u) << "the close did not end kbhit's wait";
    EXPECT_TRUE(platform::window_close_waiting());
    EXPECT_TRUE(platform::window_close_waiting()) << "looking took it";
    EXPECT_TRUE(platform::take_window_close());
    EXPECT_FALSE(platform::window_close_waiting());
    EXPECT_FALSE(platform::take_window_close());
    platform::tell_window_close(false);
}

// --- the clipboard ----------------------------------------------------------------------

// A program that asked for pastes: a paste wakes kbhit's wait at once, as a
// key does, and is taken whole, its line ends made '\n', once.
TEST_F(Waits, AToldPasteWakesKbhitAndIsTakenWhole) {
    platform::tell_pastes(true);
    platform::display_present_now();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // idle: kbhit would wait
    watch.waits.clear();
    watch.during[1] = [] { platform::paste_arrived("x = 1, y = 1\r\no!\r", false); };
    EXPECT_EQ(kbhit(), 0);
    EXPECT_EQ(watch.waits.size(), 1u) << "the paste did not end kbhit's wait";
    platform::Paste paste{};
    ASSERT_TRUE(platform::take_paste(&paste));
    EXPECT_EQ(std::string(paste.text, paste.length), "x = 1, y = 1\no!\n");
    EXPECT_FALSE(paste.cut);
    EXPECT_FALSE(platform::take_paste(&paste));
    platform::tell_pastes(false);
    platform::paste_arrived("untold", false);
    EXPECT_FALSE(platform::take_paste(&paste)) << "a program that takes no pastes got one";
}

TEST_F(Waits, ACopyGoesToTheMonitorsClipboard) {
    EXPECT_TRUE(platform::clipboard_available());
    EXPECT_EQ(platform::clipboard_copy("x = 1, y = 1\no!\n"), nullptr);
    EXPECT_EQ(watch.copies, std::vector<std::string>{"x = 1, y = 1\no!\n"});
}

// A monitor without a clipboard says why a copy cannot be made, until the
// simulation seam drives the program: the seam's clipboard then stands in.
TEST(Clipboard, WithoutOneACopySaysWhyUntilTheSeamStandsForIt) {
    Watch watch;
    platform::video::Abilities can = platform::video::kWindowAbilities;
    can.clipboard = false;
    ASSERT_TRUE(platform::display_open_with(watched_backend(watch, can)));
    ASSERT_FALSE(platform::input_is_scripted()) << "run alone, as ctest runs it";
    EXPECT_FALSE(platform::clipboard_available());
    const char* why = platform::clipboard_copy("motif");
    ASSERT_NE(why, nullptr);
    EXPECT_STREQ(why, "pas de presse-papiers sur cet écran");
    sim_key('k');
    EXPECT_TRUE(platform::clipboard_available());
    EXPECT_EQ(platform::clipboard_copy("motif"), nullptr);
    EXPECT_STREQ(sim_clipboard(), "motif");
    EXPECT_TRUE(watch.copies.empty());
    platform::display_close();
    platform::key_clear();
}

// What a pump brings, in a child on a watched window with the window
// console: a display lost ends the program with status 1, a window
// destroyed by another program with 0 whether or not the program asked to
// be told of closes (nothing can be asked in it), and a close told goes on
// (the child then answers 7).
struct WindowEndCase {
    const char* name;
    void (*brings)();
    bool told;   // the program asked to be told of closes
    int status;  // the child's
};

void PrintTo(const WindowEndCase& c, std::ostream* os) { *os << c.name; }

class WindowEnd : public ::testing::TestWithParam<WindowEndCase> {};

TEST_P(WindowEnd, ComesAtThePumpThatBringsIt) {
    const WindowEndCase& c = GetParam();
    TempFolder folder("jeuvie-window-end-");
    ASSERT_FALSE(folder.path().empty());
    ChildRun run = run_child(folder.path(), "", [&c]() -> int {
        static Watch watch;  // outlives the display, which keeps the backend until the child ends
        platform::console_set_window(true);
        if (!platform::display_open_with(watched_backend(watch))) return 9;
        platform::tell_window_close(c.told);
        watch.during[int(watch.waits.size()) + 1] = c.brings;
        platform::display_service(0);
        return platform::window_close_waiting() ? 7 : 8;
    });
    EXPECT_EQ(run.status, c.status) << run.errors;
}

INSTANTIATE_TEST_SUITE_P(
    Waits, WindowEnd,
    ::testing::Values(
        WindowEndCase{"display_lost", platform::input_display_lost, false, 1},
        WindowEndCase{"display_lost_told", platform::input_display_lost, true, 1},
        WindowEndCase{"window_destroyed", platform::input_window_gone, false, 0},
        WindowEndCase{"window_destroyed_told", platform::input_window_gone, true, 0},
        WindowEndCase{"closed_told", platform::input_window_closed, true, 7}),
    [](const auto& info) { return std::string(info.param.name); });

// A failing end's hold when no key can come any more (the display lost, the
// window destroyed): it ends at the pump that says so, and does not begin
// once that was said. In a child, as the exit sequence it stands for.
struct NoKeyCase {
    const char* name;
    void (*lose)();
};

void PrintTo(const NoKeyCase& c, std::ostream* os) { *os << c.name; }

class HoldWithoutKeys : public ::testing::TestWithParam<NoKeyCase> {
  protected:
    // body run in a child at the exit sequence's start, on the watched window
    static int in_child(const std::function<int(Watch&)>& body) {
        TempFolder folder("jeuvie-hold-");
        ChildRun run = run_child(folder.path(), "", [&body]() -> int {
            static Watch watch;
            platform::console_set_window(true);
            if (!platform::display_open_with(watched_backend(watch))) return 9;
            platform::display_end_begins();
            return body(watch);
        });
        return run.status;
    }
};

TEST_P(HoldWithoutKeys, EndsAtThePumpThatSaysSo) {
    void (*lose)() = GetParam().lose;
    int pumps_after = in_child([lose](Watch& watch) {
        int lost = int(watch.waits.size()) + 2;  // the hold's present, then its first wait
        watch.during[lost] = lose;
        watch.during[lost + 1] = [] { platform::input_key(' '); };  // a hold still waiting ends here
        platform::final_screen_hold(1);
        return int(watch.waits.size()) - lost;
    });
    EXPECT_EQ(pumps_after, 0) << "the hold pumped on after no key could come";
}

TEST_P(HoldWithoutKeys, DoesNotBeginOnceSaid) {
    void (*lose)() = GetParam().lose;
    int holds = in_child([lose](Watch& watch) {
        watch.during[int(watch.waits.size()) + 1] = lose;
        platform::display_service(0);
        return platform::final_screen_holds(1) ? 1 : 0;
    });
    EXPECT_EQ(holds, 0);
}

INSTANTIATE_TEST_SUITE_P(Waits, HoldWithoutKeys,
                         ::testing::Values(NoKeyCase{"display_lost", platform::input_display_lost},
                                           NoKeyCase{"window_destroyed", platform::input_window_gone}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
