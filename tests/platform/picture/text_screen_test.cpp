// text_screen_test: what the console's output puts on the 80 x 25 text
// screen, checked pixel by pixel in its picture against the font table.
#include "platform/picture/text_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/picture/text_render.h"
#include "support/picture.h"
#include "support/text_picture.h"

namespace {

using platform::TextScreen;

// Bytes go one at a time into a fresh TextScreen, whose cursor is then read back and whose
// rendered picture is compared with one built from the expected rows and cursor. A table of byte
// strings drives the parameterized test, and separate tests cover clearing, the hidden cursor,
// attributes, erasing backwards and the version number. Each test makes its own screen, so they
// share no state and can run in any order.
struct OutputCase {
    const char* name;
    std::string output;             // bytes written
    std::vector<std::string> rows;  // what the screen shows from the top
    int row, column;                // where the cursor is then
};

// The scrolling case writes 26 lines, each ended by a newline. The newline after "Ligne 24"
// scrolls "Ligne 0" away and the one after "Ligne 25" scrolls "Ligne 1" away, so "Ligne 2" to
// "Ligne 25" fill rows 0 to 23 and the cursor waits on the blank row 24.
std::vector<OutputCase> output_cases() {
    std::string scrolled;
    std::vector<std::string> after_scroll;
    for (int i = 0; i < 26; ++i) scrolled += "Ligne " + std::to_string(i) + "\n";
    for (int i = 2; i < 26; ++i) after_scroll.push_back("Ligne " + std::to_string(i));
    // A full row wraps at its 80th character, without waiting for another one. In the last case 24
    // newlines reach row 24, the 80th z scrolls that row up to row 23, and the 81st z lands at row
    // 24, column 0, leaving the cursor at column 1.
    return {
        {"written_line", "Votre choix : ", {"Votre choix : "}, 0, 14},
        {"newline_starts_at_the_first_column", "ab\ncd", {"ab", "cd"}, 1, 2},
        {"return_goes_back_to_the_first_column", "abc\rX", {"Xbc"}, 0, 1},
        {"backspace_moves_left_and_erases_nothing", "abc\b", {"abc"}, 0, 2},
        {"backspace_then_a_letter_replaces", "abc\bX", {"abX"}, 0, 3},
        {"backspace_stops_at_the_first_column", "\b\bX", {"X"}, 0, 1},
        {"tab_goes_to_the_next_multiple_of_8", "a\tb", {"a       b"}, 0, 9},
        {"tab_on_a_multiple_of_8_goes_a_whole_stop", "12345678\tx", {"12345678        x"}, 0, 17},
        {"bell_shows_nothing", "a\ab", {"ab"}, 0, 2},
        {"other_control_bytes_are_glyphs", "\x01\x03\x1b\xdb", {"\x01\x03\x1b\xdb"}, 0, 4},
        {"a_full_line_moves_the_cursor_to_the_next",
         std::string(80, 'a'),
         {std::string(80, 'a')},
         1,
         0},
        {"a_long_line_wraps", std::string(80, 'a') + "bc", {std::string(80, 'a'), "bc"}, 1, 2},
        {"the_bottom_line_scrolls_the_screen_up", scrolled, after_scroll, 24, 0},
        {"a_full_bottom_line_scrolls",
         std::string(24, '\n') + std::string(81, 'z'),
         {"", "", "", "", "", "", "", "", "", "", "", "",
          "", "", "", "", "", "", "", "", "", "", "", std::string(80, 'z'),
          "z"},
         24,
         1},
    };
}

class Output : public ::testing::TestWithParam<OutputCase> {};

TEST_P(Output, ShowsTheCellsAndTheCursor) {
    const OutputCase& c = GetParam();
    TextScreen screen;
    // Through unsigned char, a byte such as 0xdb stays 219 even where plain char is signed.
    for (unsigned char byte : c.output) screen.put(byte);
    EXPECT_EQ(screen.cursor_row(), c.row);
    EXPECT_EQ(screen.cursor_column(), c.column);
    platform::FrameBuffer picture;
    platform::render_text_screen(screen, true, picture);
    EXPECT_TRUE(SamePicture(snapshot(picture), text_picture({c.rows, c.row, c.column}), c.name));
}

// The case names become test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(TextScreen, Output, ::testing::ValuesIn(output_cases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TextScreen, StartsLightGreyOnBlackWithTheCursorHome) {
    TextScreen screen;
    EXPECT_EQ(screen.attribute(), 0x07);
    EXPECT_EQ(screen.cell(24, 79).character, ' ');
    EXPECT_EQ(screen.cell(24, 79).attribute, 0x07);
    EXPECT_EQ(screen.cursor_row(), 0);
    EXPECT_EQ(screen.cursor_column(), 0);
}

TEST(TextScreen, ClearBlanksEveryCellAndHomesTheCursor) {
    TextScreen screen;
    // This leaves the cursor at row 2, column 13, so a clear that forgot to home it would be
    // caught.
    screen.write("Bienvenue\n\n  dans le jeu");
    screen.clear();
    platform::FrameBuffer picture;
    platform::render_text_screen(screen, true, picture);
    EXPECT_TRUE(SamePicture(snapshot(picture), text_picture({{}, 0, 0}), "clear"));
}

TEST(TextScreen, TheHiddenCursorLeavesItsCellAsTheGlyph) {
    TextScreen screen;
    // The backspace puts the cursor on the b, the cell that a drawn cursor would alter.
    screen.write("ab\b");
    platform::FrameBuffer picture;
    platform::render_text_screen(screen, false, picture);
    // Row -1 asks for an expected picture without a cursor.
    EXPECT_TRUE(SamePicture(snapshot(picture), text_picture({{"ab"}, -1, 0}), "cursor_hidden"));
}

TEST(TextScreen, CellsTakeTheColoursOfTheirAttribute) {
    TextScreen screen;
    // Set before the clear, so that the blank cells take 0x1E too and not only the three letters.
    screen.set_attribute(0x1E);  // yellow on blue
    screen.clear();
    screen.write("Jeu");
    platform::FrameBuffer picture;
    platform::render_text_screen(screen, true, picture);
    TextPicture want{{"Jeu"}, 0, 3, 0x1E};
    EXPECT_TRUE(SamePicture(snapshot(picture), text_picture(want), "attribute"));
}

TEST(TextScreen, EraseBackBlanksTheLastCellEvenOverALineEnd) {
    TextScreen screen;
    // The first 80 letters fill row 0 and the last goes to row 1, column 0. The first erase blanks
    // that one, and the second steps back over the line end to blank row 0, column 79.
    screen.write(std::string(81, 'a').c_str());
    screen.erase_back();
    screen.erase_back();
    EXPECT_EQ(screen.cursor_row(), 0);
    EXPECT_EQ(screen.cursor_column(), 79);
    EXPECT_EQ(screen.cell(0, 79).character, ' ');
    EXPECT_EQ(screen.cell(1, 0).character, ' ');
    EXPECT_EQ(screen.cell(0, 78).character, 'a');
}

TEST(TextScreen, EraseBackAtHomeDoesNothing) {
    TextScreen screen;
    uint32_t before = screen.version();
    screen.erase_back();
    EXPECT_EQ(screen.version(), before);
    EXPECT_EQ(screen.cursor_column(), 0);
}

TEST(TextScreen, EveryChangeChangesTheVersion) {
    TextScreen screen;
    uint32_t v = screen.version();
    // The carriage return arrives with the cursor already at column 0, put there by the backspace,
    // and must still change the version.
    for (unsigned char byte : std::string("a\b\r\n\t")) {
        screen.put(byte);
        EXPECT_NE(screen.version(), v) << int(byte);
        // Each byte is compared with the version just before it, not with the starting one.
        v = screen.version();
    }
}

}  // namespace
