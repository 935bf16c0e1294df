// terminal_probe_test: what the backend keeps of the terminal's answers to
// its questions at open.
#include <gtest/gtest.h>

#include <string>

#include "platform/video/terminal/input.h"
#include "platform/video/terminal/probe.h"

namespace {

using namespace platform::video;

// The largest sixel image is kept only from an answer that gives one.
TEST(Probe, KeepsTheLargestImageOnlyWhenKnown) {
    struct Case {
        const char* name;
        std::string bytes;
        int width, height;
    } cases[] = {
        {"known", "\x1b[?2;0;1000;1000S", 1000, 1000},
        {"refused", "\x1b[?2;3;0S", 0, 0},
        {"success_without_size", "\x1b[?2;0S", 0, 0},
    };
    for (const Case& c : cases) {
        TermEvent event;
        parse_terminal_input(reinterpret_cast<const unsigned char*>(c.bytes.data()), c.bytes.size(),
                             false, event);
        TermAbilities abilities;
        EXPECT_TRUE(take_answer(event, abilities)) << c.name;
        EXPECT_EQ(abilities.image_width, c.width) << c.name;
        EXPECT_EQ(abilities.image_height, c.height) << c.name;
    }
}

}  // namespace
