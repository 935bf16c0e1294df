// dos_test: the emulated mouse driver, reached only through intr(0x33) and
// the simulation seam, as the mouse access library reaches it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/dos.h"
#include "platform/events/input.h"
#include "platform/testing.h"
#include "platform/events/mouse_driver.h"
#include "support/mouse_clock.h"

namespace {

struct Position {
    int x, y;
};

class MouseDriver : public ::testing::Test {
protected:
    void SetUp() override {
        sim_mouse_queue({});
        platform::input_mouse_buttons(0);
        call(0x00);
    }

    static REGPACK call(uint16_t ax, int16_t cx = 0, int16_t dx = 0, int16_t si = 0,
                        int16_t di = 0) {
        REGPACK reg{};
        reg.r_ax = ax;
        reg.r_cx = uint16_t(cx);
        reg.r_dx = uint16_t(dx);
        reg.r_si = uint16_t(si);
        reg.r_di = uint16_t(di);
        intr(0x33, &reg);
        return reg;
    }

    static Position where() {
        REGPACK reg = call(0x03);
        return {int16_t(reg.r_cx), int16_t(reg.r_dx)};
    }

    static uint16_t buttons() { return call(0x03).r_bx; }

    static bool shown() { return platform::mouse_driver_pointer().visible; }
};

TEST_F(MouseDriver, ResetAnswersAPresentThreeButtonDriver) {
    REGPACK reg = call(0x00);
    EXPECT_EQ(reg.r_ax, 0xFFFF);
    EXPECT_EQ(reg.r_bx, 3);
}

TEST_F(MouseDriver, ResetPutsEverythingBack) {
    call(0x07, 100, 200);
    call(0x08, 50, 60);
    call(0x01);
    call(0x01);
    call(0x10, 0, 0, 639, 479);
    call(0x00);

    EXPECT_EQ(sim_mouse_show_level(), -1);
    EXPECT_FALSE(shown());
    Position centre = where();
    EXPECT_EQ(centre.x, 320);
    EXPECT_EQ(centre.y, 240);
    call(0x04, 639, 479);  // whole screen again
    EXPECT_EQ(where().x, 639);
    EXPECT_EQ(where().y, 479);
    call(0x04, 0, 0);
    EXPECT_EQ(where().x, 0);
    EXPECT_EQ(where().y, 0);
    call(0x01);  // the area is gone: shown anywhere
    EXPECT_TRUE(shown());
}

TEST_F(MouseDriver, ShowLevelNestsWithNoBoundEitherWay) {
    struct Step {
        uint16_t service;
        int level;
        bool visible;
    };
    const std::vector<Step> steps = {
        {0x01, 0, true},    // the one show after reset
        {0x01, 1, false},   // a show at 0 raises the level: shown only at 0
        {0x02, 0, true},    // one hide brings it back
        {0x02, -1, false},  // toolkit hides around its drawing...
        {0x02, -2, false},  // ...and a nested drawing hides again
        {0x01, -1, false},  // the inner show must not make it visible
        {0x01, 0, true},    // the outer one does
        {0x02, -1, false}, {0x02, -2, false}, {0x02, -3, false}, {0x02, -4, false},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        call(steps[i].service);
        EXPECT_EQ(sim_mouse_show_level(), steps[i].level) << "step " << i;
        EXPECT_EQ(shown(), steps[i].visible) << "step " << i;
    }
}

TEST_F(MouseDriver, RangesClampThePointer) {
    struct Case {
        uint16_t service;
        int16_t low, high;  // as passed in r_cx, r_dx
        int16_t move_x, move_y;
        Position expected;
    };
    const Case cases[] = {
        {0x07, 100, 200, 50, 10, {100, 10}},
        {0x07, 100, 200, 250, 10, {200, 10}},
        {0x07, 200, 100, 250, 10, {200, 10}},  // reversed bounds are swapped
        {0x07, 200, 100, 150, 10, {150, 10}},
        {0x07, -10, 10, -20, 10, {-10, 10}},   // signed words
        {0x08, 50, 60, 10, 0, {10, 50}},
        {0x08, 60, 50, 10, 479, {10, 60}},
        {0x08, 300, -300, 10, -400, {10, -300}},
    };
    for (const Case& c : cases) {
        SetUp();
        call(c.service, c.low, c.high);
        call(0x04, c.move_x, c.move_y);
        Position p = where();
        EXPECT_EQ(p.x, c.expected.x) << "service " << c.service << " " << c.low << ".." << c.high;
        EXPECT_EQ(p.y, c.expected.y) << "service " << c.service << " " << c.low << ".." << c.high;
    }
}

TEST_F(MouseDriver, NarrowingARangeMovesThePointerAtOnce) {
    call(0x07, 0, 100);
    EXPECT_EQ(where().x, 100);
    call(0x08, 400, 479);
    EXPECT_EQ(where().y, 400);
}

TEST_F(MouseDriver, DeviceAndSimulatedPositionsAreClampedToTheRanges) {
    call(0x07, 10, 20);
    call(0x08, 30, 40);
    platform::input_mouse_position(500, 0);
    EXPECT_EQ(where().x, 20);
    EXPECT_EQ(where().y, 30);
    sim_mouse(0, 479, 0);
    EXPECT_EQ(where().x, 10);
    EXPECT_EQ(where().y, 40);
}

TEST_F(MouseDriver, MoveIsClampedToTheScreen) {
    const struct {
        int16_t x, y;
        Position expected;
    } cases[] = {
        {100, 200, {100, 200}}, {639, 479, {639, 479}}, {640, 480, {639, 479}},
        {-5, -1, {0, 0}},  // a small negative word is not a large unsigned one
        {32767, -32768, {639, 0}},
    };
    for (const auto& c : cases) {
        call(0x04, c.x, c.y);
        Position p = where();
        EXPECT_EQ(p.x, c.expected.x) << c.x << "," << c.y;
        EXPECT_EQ(p.y, c.expected.y) << c.x << "," << c.y;
    }
}

TEST_F(MouseDriver, ReportsTheWholeButtonWord) {
    for (uint16_t word = 0; word < 8; ++word) {
        platform::input_mouse_buttons(word);
        EXPECT_EQ(buttons(), word);
        sim_mouse(5, 5, int16_t(word));
        EXPECT_EQ(buttons(), word);
    }
}

TEST_F(MouseDriver, ResetKeepsButtonsHeldDown) {
    platform::input_mouse_buttons(1);
    call(0x00);
    EXPECT_EQ(buttons(), 1);
}

TEST_F(MouseDriver, ExclusionAreaHidesThePointerUntilTheNextShow) {
    call(0x01);
    call(0x10, 100, 100, 200, 200);
    const struct {
        int16_t x, y;
        bool visible;
    } path[] = {
        {150, 150, false}, {250, 250, true}, {100, 100, false}, {200, 200, false},
        {201, 150, true},  {150, 99, true},  {150, 201, true},  {99, 150, true},
        {150, 150, false},
    };
    for (const auto& p : path) {
        call(0x04, p.x, p.y);
        EXPECT_EQ(shown(), p.visible) << p.x << "," << p.y;
    }
    EXPECT_EQ(sim_mouse_show_level(), 0);
    call(0x02);
    EXPECT_FALSE(shown());
    call(0x01);  // the show request back to level 0 drops the area
    EXPECT_TRUE(shown());
    EXPECT_EQ(sim_mouse_show_level(), 0);
}

TEST_F(MouseDriver, ExclusionAreaDoesNotChangeTheShowLevel) {
    call(0x01);
    call(0x04, 10, 10);
    call(0x10, 0, 0, 20, 20);
    EXPECT_EQ(sim_mouse_show_level(), 0);
    call(0x02);
    call(0x01);
    EXPECT_EQ(sim_mouse_show_level(), 0);
    EXPECT_TRUE(shown());
}

TEST_F(MouseDriver, PointerViewFollowsThePosition) {
    call(0x01);
    call(0x04, 37, 411);
    platform::PointerView view = platform::mouse_driver_pointer();
    EXPECT_TRUE(view.visible);
    EXPECT_EQ(view.x, 37);
    EXPECT_EQ(view.y, 411);
}

TEST_F(MouseDriver, OtherServicesAndInterruptsLeaveThePackAlone) {
    const struct {
        int intno;
        uint16_t ax;
    } calls[] = {
        {0x33, 0x05}, {0x33, 0x06}, {0x33, 0x0B}, {0x33, 0x21}, {0x33, 0xFFFF},
        {0x10, 0x03}, {0x21, 0x00}, {0x16, 0x00}, {0x32, 0x03}, {0x34, 0x00},
    };
    for (const auto& c : calls) {
        REGPACK reg{c.ax, 0x1111, 0x2222, 0x3333, 0x4444, 0x5555, 0x6666, 0x7777, 0x8888, 0x9999};
        REGPACK before = reg;
        long queries = sim_mouse_queries();
        int level = sim_mouse_show_level();
        intr(c.intno, &reg);
        EXPECT_EQ(0, std::memcmp(&reg, &before, sizeof reg)) << c.intno << " " << c.ax;
        EXPECT_EQ(sim_mouse_queries(), queries);
        EXPECT_EQ(sim_mouse_show_level(), level);
    }
}

TEST_F(MouseDriver, QueryAnswersOnlyItsThreeRegisters) {
    sim_mouse(12, 34, 2);
    REGPACK reg{0x03, 0, 0, 0, 0xAAAA, 0xBBBB, 0xCCCC, 0xDDDD, 0xEEEE, 0x1234};
    intr(0x33, &reg);
    EXPECT_EQ(reg.r_bx, 2);
    EXPECT_EQ(reg.r_cx, 12);
    EXPECT_EQ(reg.r_dx, 34);
    EXPECT_EQ(reg.r_bp, 0xAAAA);
    EXPECT_EQ(reg.r_si, 0xBBBB);
    EXPECT_EQ(reg.r_di, 0xCCCC);
}

TEST_F(MouseDriver, QueuedStatesAnswerQueriesInTurnAndTheLastStays) {
    sim_mouse_queue({{1, 2, 0}, {3, 4, 1}, {5, 6, 4}});
    const SimMouse expected[] = {{1, 2, 0}, {3, 4, 1}, {5, 6, 4}, {5, 6, 4}, {5, 6, 4}};
    for (const SimMouse& e : expected) {
        REGPACK reg = call(0x03);
        EXPECT_EQ(int16_t(reg.r_cx), e.x);
        EXPECT_EQ(int16_t(reg.r_dx), e.y);
        EXPECT_EQ(int16_t(reg.r_bx), e.buttons);
    }
}

TEST_F(MouseDriver, OnlyQueriesTakeFromTheQueue) {
    sim_mouse_queue({{1, 2, 0}, {3, 4, 1}});
    call(0x01);
    call(0x02);
    call(0x0F, 8, 16);
    EXPECT_EQ(where().x, 1);
    EXPECT_EQ(where().x, 3);
}

TEST_F(MouseDriver, SimMouseDropsAPendingQueue) {
    sim_mouse_queue({{1, 2, 0}, {3, 4, 1}});
    sim_mouse(7, 8, 2);
    REGPACK reg = call(0x03);
    EXPECT_EQ(reg.r_cx, 7);
    EXPECT_EQ(reg.r_dx, 8);
    EXPECT_EQ(reg.r_bx, 2);
}

TEST_F(MouseDriver, CountsPositionQueriesOnly) {
    long start = sim_mouse_queries();
    call(0x03);
    call(0x01);
    call(0x04, 1, 1);
    call(0x03);
    call(0x07, 0, 639);
    call(0x00);
    call(0x03);
    EXPECT_EQ(sim_mouse_queries() - start, 3);
}

// --- quick clicks in program time ------------------------------------------------

// One step of the device or the program: the device brings a button word,
// the program queries, or program time moves on.
struct Step {
    enum Kind { device, query, wait } kind;
    int value;  // the word brought, the word the query must report, or ms
};

Step D(int word) { return {Step::device, word}; }
Step Q(int word) { return {Step::query, word}; }
Step W(int ms) { return {Step::wait, ms}; }

struct ClickCase {
    const char* name;
    std::vector<Step> steps;
};

// A press and its release that both came before a query are reported as a
// press of 50 ms from the first query that sees it, then the release; a
// slow press is reported as it happens.
TEST_F(MouseDriver, QuickClicksAreStretchedInProgramTime) {
    const ClickCase cases[] = {
        {"a quick click, read by several queries", {D(1), D(0), Q(1), Q(1), Q(1), W(49), Q(1), W(1), Q(0), Q(0)}},
        {"stretched from the first query, not from the press", {D(1), D(0), W(30), Q(1), W(49), Q(1), W(1), Q(0)}},
        {"two quick clicks stay two", {D(1), D(0), D(1), D(0), Q(1), W(50), Q(0), Q(0), W(50), Q(1), W(50), Q(0)}},
        {"a release and a new press in one go", {D(1), Q(1), W(100), D(0), D(1), Q(0), W(50), Q(1), W(50), Q(1)}},
        {"a press seen briefly is held its time", {D(1), Q(1), W(10), D(0), Q(1), W(40), Q(0)}},
        {"a slow press and release as they happen", {D(1), Q(1), W(100), D(0), Q(0), W(100), D(2), Q(2), W(60), D(0), Q(0)}},
        {"a slow press nobody queried is lost as before", {D(1), W(100), D(0), Q(0)}},
        {"a click nobody queried in time is not played back", {D(1), D(0), D(1), D(0), W(600), Q(0), W(100), Q(0)}},
        {"the word of both buttons", {D(1), D(3), D(0), Q(1), W(50), Q(3), W(50), Q(0)}},
    };
    for (const ClickCase& c : cases) {
        SetUp();
        MouseClock clock;
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            const Step& s = c.steps[i];
            if (s.kind == Step::device) platform::input_mouse_buttons(uint16_t(s.value));
            if (s.kind == Step::wait) MouseClock::advance(s.value);
            if (s.kind == Step::query) {
                EXPECT_EQ(buttons(), s.value) << c.name << ", step " << i;
            }
        }
    }
}

TEST_F(MouseDriver, TheSeamAndAResetReportTheButtonsAtOnce) {
    MouseClock clock;
    platform::input_mouse_buttons(1);
    platform::input_mouse_buttons(0);
    call(0x00);  // a reset takes the device's word as it is now
    EXPECT_EQ(buttons(), 0);
    platform::input_mouse_buttons(1);
    platform::input_mouse_buttons(0);
    sim_mouse(5, 5, 2);
    EXPECT_EQ(buttons(), 2);
    sim_mouse(5, 5, 0);
    EXPECT_EQ(buttons(), 0);
}

}  // namespace

// Exit handlers registered before the driver's first use (the window's, say)
// still feed it events and query it: the driver must outlive them. Run in a
// fresh process, so that the driver is made only after the handler.
namespace {

void feed_the_driver_at_exit() {
    platform::input_mouse_position(10, 20);
    platform::input_mouse_buttons(1);
    platform::input_mouse_buttons(0);
    REGPACK reg{};
    reg.r_ax = 3;
    intr(0x33, &reg);
    std::fflush(stdout);
}

}  // namespace

TEST(DriverAtExit, OutlivesTheExitHandlersThatUseIt) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            std::atexit(feed_the_driver_at_exit);
            platform::input_mouse_buttons(1);  // the driver's first use, after the handler
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}
