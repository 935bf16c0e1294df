// pause_test: the Pause key's state, and that holding never hangs a program
// whose display is closed (nothing could ever press Pause again).
#include "platform/machine/pause.h"
#include "platform/machine/machine.h"

#include <gtest/gtest.h>

#include <chrono>

#include "platform/machine/display.h"

namespace {

TEST(Pause, EachPressTurnsItOnOrOff) {
    ASSERT_FALSE(platform::pause_active());
    platform::pause_toggle();
    EXPECT_TRUE(platform::pause_active());
    platform::pause_toggle();
    EXPECT_FALSE(platform::pause_active());
}

TEST(Pause, NotPausedTheWaitReturnsAtOnce) {
    ASSERT_FALSE(platform::pause_active());
    double before = platform::pause_total_ms();
    EXPECT_EQ(platform::pause_wait(), 0.0);
    EXPECT_EQ(platform::pause_total_ms(), before);
}

TEST(Pause, WithoutADisplayTheWaitDoesNotHang) {
    ASSERT_FALSE(platform::display_is_open());
    platform::pause_toggle();
    auto start = std::chrono::steady_clock::now();
    double waited = platform::pause_wait();
    auto took = std::chrono::steady_clock::now() - start;
    platform::pause_toggle();
    EXPECT_LT(took, std::chrono::seconds(1));
    EXPECT_LT(waited, 1000.0);
}

}  // namespace
