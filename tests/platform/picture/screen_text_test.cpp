// screen_text_test: the text screen read as words: what a screen reader is
// given for what the console wrote.
#include "platform/picture/screen_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The name goes to GoogleTest unchanged, so it must be made of letters, digits and underscores and
// be unique.
struct TextCase {
    const char* name;
    std::string output;  // bytes written on a cleared screen
    std::string text;    // what the screen reads as
};

// Some literals are split because a hex escape takes every hex digit that follows: "\x82e" would
// be read as one character, not as \x82 and then e.
const TextCase kCases[] = {
    {"nothing_written_reads_as_nothing", "", ""},
    {"a_row_without_its_trailing_blanks", "Votre choix :   ", "Votre choix :\n"},
    {"blank_rows_between_kept_those_below_dropped", "a\n\n\nb\n\n", "a\n\n\nb\n"},
    {"blank_rows_above_kept", "\n\nBienvenue", "\n\nBienvenue\n"},
    {"leading_blanks_kept", "   A PROPOS", "   A PROPOS\n"},
    {"code_page_437_as_utf8", "Donn\x82" "e \x85 \xe1", "Donnée à ß\n"},
    {"control_glyphs_read_as_blanks", "\x01x\x1b" "y", " x y\n"},
    {"a_full_row_goes_on_to_the_next", std::string(80, 'a') + "b",
     std::string(80, 'a') + "\nb\n"},
};

class ScreenText : public testing::TestWithParam<TextCase> {};

TEST_P(ScreenText, ReadsAsWritten) {
    // A new screen for each case, so that every output begins at the top left of a blank one.
    platform::TextScreen screen;
    screen.write(GetParam().output.c_str());
    EXPECT_EQ(platform::screen_text(screen), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScreenText, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ScreenTextScrolled, TheBottomRowsAfterAScroll) {
    platform::TextScreen screen;
    for (int i = 0; i < 26; ++i) screen.write(("Ligne " + std::to_string(i) + "\n").c_str());
    std::string text;
    for (int i = 2; i < 26; ++i) text += "Ligne " + std::to_string(i) + "\n";
    EXPECT_EQ(platform::screen_text(screen), text);
}

}  // namespace
