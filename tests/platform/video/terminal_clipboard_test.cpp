// terminal_clipboard_test: the copy as a terminal takes it (OSC 52): the
// text in base64, RFC 4648's own examples, and the whole sequence.
#include <gtest/gtest.h>

#include <string>

#include "platform/video/terminal/clipboard.h"

namespace {

using namespace platform::video;

TEST(Base64, EncodesRfc4648sExamples) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},          {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
        {std::string("\xff\xfe\x00\x80", 4), "//4AgA=="},
    };
    for (const auto& [bytes, text] : cases) EXPECT_EQ(base64(bytes), text) << bytes;
}

TEST(Osc52, CopiesToTheClipboardSelectionEndedByBel) {
    EXPECT_EQ(osc52_copy("x = 1, y = 1\no!\n"), "\x1b]52;c;eCA9IDEsIHkgPSAxCm8hCg==\x07");
}

}  // namespace
