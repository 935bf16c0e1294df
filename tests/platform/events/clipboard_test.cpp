// clipboard_test: the pastes on their way to the program, as the backends
// hand them over and the simulation seam makes them: each line end made
// '\n', a long paste cut and marked, none kept for a program that takes
// none, whose seam pastes come as typed keys instead.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/events/clipboard.h"
#include "platform/events/keyboard.h"
#include "platform/graphics.h"
#include "platform/testing.h"

namespace {

struct Taken {
    std::string text;
    bool cut;
};

Taken take() {
    platform::Paste paste{};
    EXPECT_TRUE(platform::take_paste(&paste));
    return {std::string(paste.text, paste.length), paste.cut};
}

class Pastes : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::key_clear();
        platform::tell_pastes(true);
    }
    void TearDown() override {
        platform::tell_pastes(false);
        platform::key_clear();
    }
};

TEST_F(Pastes, EndEveryLineWithANewline) {
    const std::pair<std::string, std::string> cases[] = {
        {"a\r\nb\r\n", "a\nb\n"},  {"a\rb\r", "a\nb\n"},   {"a\nb", "a\nb"},
        {"a\r\r\nb", "a\n\nb"},    {"\r", "\n"},            {"", ""},
        {std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const auto& [sent, kept] : cases) {
        platform::paste_arrived(sent, false);
        Taken t = take();
        EXPECT_EQ(t.text, kept);
        EXPECT_FALSE(t.cut);
    }
}

TEST_F(Pastes, KeepOnlyTheStartOfALongOneAndSaySo) {
    platform::paste_arrived(std::string(platform::kPasteLongest, 'o'), false);
    EXPECT_FALSE(take().cut) << "as long as kept: whole";
    platform::paste_arrived(std::string(platform::kPasteLongest + 1, 'o'), false);
    Taken t = take();
    EXPECT_TRUE(t.cut);
    EXPECT_EQ(t.text.size(), platform::kPasteLongest);
    platform::paste_arrived("cut by the terminal", true);
    EXPECT_TRUE(take().cut);
}

TEST_F(Pastes, ComeInTheirOrderEachOnce) {
    sim_paste("one");
    sim_paste("two");
    EXPECT_EQ(take().text, "one");
    EXPECT_EQ(take().text, "two");
    platform::Paste paste{};
    EXPECT_FALSE(platform::take_paste(&paste));
    EXPECT_FALSE(platform::key_waiting()) << "a paste taken whole typed keys too";
}

// Nothing is kept for a program that asked for none, and what it was given
// before it stopped asking goes.
TEST_F(Pastes, AreNotKeptForAProgramThatTakesNone) {
    platform::paste_arrived("before", false);
    platform::tell_pastes(false);
    platform::paste_arrived("after", false);
    platform::Paste paste{};
    EXPECT_FALSE(platform::take_paste(&paste));
}

TEST_F(Pastes, FromTheSeamComeAsKeysToAProgramThatTakesNone) {
    platform::tell_pastes(false);
    sim_paste("o!\r\nb\n");
    std::vector<int> keys;
    while (platform::key_waiting()) keys.push_back(platform::key_pop());
    EXPECT_EQ(keys, (std::vector<int>{'o', '!', 13, 'b', 13}));
}

}  // namespace
