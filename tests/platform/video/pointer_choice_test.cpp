// pointer_choice_test: which pointer the window shows, for every show level
// the driver can be at and the mouse over the window or away from it.
#include "platform/video/desktop/pointer_choice.h"

#include <gtest/gtest.h>

#include "platform/events/mouse_driver.h"

namespace {

using platform::PointerView;
using platform::video::choose_pointer;
using platform::video::PointerChoice;

TEST(PointerChoice, SystemPointerUnlessTheProgramShowsItsOwnDrawnOnlyOverTheWindow) {
    struct Case {
        const char* name;
        PointerView pointer;
        bool inside;
        PointerChoice expected;
    } cases[] = {
        {"hidden_inside", {false, 10, 10, false}, true, {true, false}},
        {"hidden_outside", {false, 10, 10, false}, false, {true, false}},
        {"shown_inside", {true, 10, 10, true}, true, {false, true}},
        {"shown_outside", {true, 639, 10, true}, false, {false, false}},
        // shown, but inside the exclusion area: the program's pointer is away, not gone
        {"excluded_inside", {false, 10, 10, true}, true, {false, false}},
        {"excluded_outside", {false, 10, 10, true}, false, {false, false}},
    };
    for (const Case& c : cases) {
        PointerChoice got = choose_pointer(c.pointer, c.inside);
        EXPECT_EQ(got.system, c.expected.system) << c.name;
        EXPECT_EQ(got.drawn, c.expected.drawn) << c.name;
    }
}

// The driver says which of these it is: below 0 no pointer of the program's,
// at 0 its own, hidden only where the exclusion area covers it.
TEST(PointerChoice, TheDriversShowLevelDecides) {
    platform::mouse_driver_reset();
    EXPECT_LT(platform::mouse_driver_show_level(), 0);
    EXPECT_TRUE(choose_pointer(platform::mouse_driver_pointer(), true).system);
    platform::mouse_driver_show();
    EXPECT_EQ(platform::mouse_driver_show_level(), 0);
    PointerChoice shown = choose_pointer(platform::mouse_driver_pointer(), true);
    EXPECT_FALSE(shown.system);
    EXPECT_TRUE(shown.drawn);
    platform::mouse_driver_exclude(0, 0, 639, 479);
    PointerChoice excluded = choose_pointer(platform::mouse_driver_pointer(), true);
    EXPECT_FALSE(excluded.system);
    EXPECT_FALSE(excluded.drawn);
    platform::mouse_driver_hide();
    EXPECT_TRUE(choose_pointer(platform::mouse_driver_pointer(), true).system);
    platform::mouse_driver_reset();
}

}  // namespace
