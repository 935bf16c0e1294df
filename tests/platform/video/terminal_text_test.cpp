// terminal_text_test: texts drawn with outtextxy read as words in the
// half-block cells, on the rows and columns under their glyphs.
#include "platform/video/terminal/text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/picture/drawn_text.h"
#include "support/graphics_fixture.h"

namespace {

using namespace platform::video;
using platform::framebuffer;

// Each test draws on the framebuffer with the graphics calls, then calls place() once, and only
// then reads half and text, which nothing else fills. Expected rows and columns are worked out
// from the middle of a text's first 8 x 8 glyph, 4 pixels in from the point given to outtextxy.
class TextCells : public GraphicsFixture {
  protected:
    void SetUp() override {
        GraphicsFixture::SetUp();
        // Tracking must be on before a test draws, since place() hands the log of drawn texts to
        // place_text.
        platform::drawn_text_track(true);
        layout = fit_layout(80, 25, 0, 0);  // 66 x 50 half cells, 9.7 x 19.2 pixels a cell
    }
    void TearDown() override {
        platform::drawn_text_track(false);
        GraphicsFixture::TearDown();
    }

    // The order matters: place_text works on the half cells that shrink_picture has just made from
    // the same picture, and takes the glyphs' dots out of them.
    void place() {
        shrink_picture(framebuffer(), layout, half);
        place_text(framebuffer(), platform::drawn_text_log(), layout, half, text);
    }

    // The characters of a cell row, blanks where the half cells show.
    std::string row_text(int row) const {
        // One char a column, so an index in the string is a column of the layout; a code beyond
        // ASCII shows as '?'.
        std::string line;
        for (int c = 0; c < layout.width; ++c) {
            char32_t code = text[size_t(row) * layout.width + c].code;
            line += code ? (code < 0x80 ? char(code) : '?') : '.';
        }
        return line;
    }
    // Rows here are whole cells, two half cells high: 25 of them for the 50 half rows.
    const TextCell& cell(int row, int column) const {
        return text[size_t(row) * layout.width + column];
    }

    TermLayout layout;
    std::vector<uint8_t> half;
    std::vector<TextCell> text;
};

TEST_F(TextCells, ATextReadsAsItsWordsUnderItsGlyphs) {
    setfillstyle(SOLID_FILL, LIGHTGRAY);
    // Wider than the glyphs, which end at x 380: at one column a character the words fill columns
    // 23 to 42, up to about x 417.
    bar(200, 180, 440, 260);
    setcolor(BLACK);
    outtextxy(220, 200, "Quitter la galerie ?");
    place();
    // Row of y 204: 204 / 19.2 = 10; column of x 224: 224 * 66 / 640 = 23.
    EXPECT_EQ(row_text(10).substr(23, 20), "Quitter la galerie ?");
    EXPECT_EQ(cell(10, 23).fg, BLACK);
    EXPECT_EQ(cell(10, 23).bg, LIGHTGRAY);
    EXPECT_EQ(cell(10, 30).code, U' ') << "the blank between two words";
    EXPECT_EQ(cell(10, 22).code, 0u);
    for (int r : {9, 11}) EXPECT_EQ(row_text(r), std::string(size_t(layout.width), '.')) << r;
}

TEST_F(TextCells, NoDotsOfTheGlyphsStayAroundTheText) {
    setcolor(WHITE);
    outtextxy(300, 300, "Non");
    place();
    for (uint8_t c : half) EXPECT_NE(c, WHITE) << "a glyph's dot left in the half cells";
}

TEST_F(TextCells, AccentedLettersComeAsUnicode) {
    setcolor(YELLOW);
    // Two literals, because c is a hex digit: written together, \x90c would be read as a single
    // escape.
    outtextxy(100, 100,
              "\x90"
              "chap");
    place();
    // 104 * 50 / 480 gives half row 10, so row 5; 104 * 66 / 640 gives column 10.
    int row = 104 * 50 / 480 / 2, column = 104 * 66 / 640;
    EXPECT_EQ(cell(row, column).code, U'\u00C9');
    EXPECT_EQ(cell(row, column + 1).code, U'c');
    EXPECT_EQ(cell(row, column).fg, YELLOW);
}

TEST_F(TextCells, LinesTwelvePixelsApartTakeRowsOfTheirOwn) {
    // The greeting: three lines 12 pixels apart, where a row is 19.2.
    setfillstyle(SOLID_FILL, LIGHTGRAY);
    bar(150, 150, 490, 290);
    setcolor(BLACK);
    const char* lines[] = {"Chaque widget de perso/gui_v2", "s'essaie ici a la souris",
                           "et au clavier."};
    // The glyphs' middles, y 190, 202 and 214, fall in rows 9, 10 and 11, though the tops of the
    // last two, 198 and 210, both lie in row 10.
    for (int i = 0; i < 3; ++i) outtextxy(170, 186 + 12 * i, lines[i]);
    place();
    int column = 174 * 66 / 640;
    std::vector<std::string> found;
    // Rows are searched from the top down, so found also records the order, and a line shown twice
    // would raise its size.
    for (int r = 0; r < layout.cell_rows(); ++r) {
        std::string line = row_text(r);
        for (const char* l : lines)
            if (line.compare(size_t(column), std::strlen(l), l) == 0) found.push_back(l);
    }
    ASSERT_EQ(found.size(), 3u) << "each line whole, on a row of its own";
    for (int i = 0; i < 3; ++i) EXPECT_EQ(found[i], lines[i]) << "in their order";
}

TEST_F(TextCells, TextPaintedOverIsGoneAndTheLaterDrawingWins) {
    setcolor(WHITE);
    outtextxy(100, 100, "Avant");
    setfillstyle(SOLID_FILL, BLUE);
    // Covers all of the first text, whose glyphs span x 100 to 139 and y 100 to 107.
    bar(90, 90, 200, 115);
    setcolor(YELLOW);
    outtextxy(104, 104, "Apres");  // the same cell row
    place();
    int row = 108 * 50 / 480 / 2, column = 108 * 66 / 640;
    EXPECT_EQ(row_text(row).substr(size_t(column), 5), "Apres");
    EXPECT_EQ(row_text(row).find("Avant"), std::string::npos);
    EXPECT_EQ(cell(row, column).bg, BLUE);
}

TEST_F(TextCells, TheGamesPictureHasNoText) {
    setcolor(WHITE);
    // Strokes as thin as a glyph's, but none drawn by outtextxy, so every code must stay 0.
    for (int k = 0; k <= 39; ++k) line(8 + 16 * k, 7, 8 + 16 * k, 471);
    circle(320, 240, 6);
    place();
    for (const TextCell& t : text) EXPECT_EQ(t.code, 0u);
}

}  // namespace
