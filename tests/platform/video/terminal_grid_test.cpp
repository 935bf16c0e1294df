// terminal_grid_test: a grid of cells told by the program shown in a small
// terminal's half blocks with one half cell a cell, read back cell by cell
// from what the screen holds (circles, the cursor's frame, a dialog over
// it); the layout that gives 8-pixel glyphs a column each, and the texts of
// a small terminal stacked one line a row.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/graphics.h"
#include "platform/picture/cell_grid.h"
#include "platform/picture/drawn_text.h"
#include "platform/video/terminal/grid.h"
#include "platform/video/terminal/scale.h"
#include "platform/video/terminal/text.h"
#include "support/graphics_fixture.h"

namespace {

using namespace platform::video;
using platform::CellGrid;
using platform::framebuffer;

// The editor's board: 39 x 29 cells of 12 pixels from (4, 24).
constexpr CellGrid kBoard{4, 24, 12, 39, 29};

TermLayout layout_for(int columns, int rows, const CellGrid& grid = kBoard) {
    return widen_for_grid(fit_layout(columns, rows, 0, 0), grid);
}

// --- where the grid goes ---------------------------------------------------------------

struct SizeCase {
    int columns, rows;
    int width, left;  // the picture, in columns
    bool one_each;    // the grid's cells one half cell each
};

TEST(GridLayout, SmallTerminalsGetAColumnAGlyphAndACellAHalfCell) {
    const SizeCase cases[] = {
        {80, 25, 80, 0, true},                             // 36 half rows for 29 rows of cells
        {80, 24, 80, 0, true},     {90, 25, 80, 5, true},  // centred in the wider terminal
        {100, 30, 80, 10, false},  // 44 half rows: cells of 1.5 half rows show shrunk
        {120, 40, 106, 7, false},  // as without a grid
        {160, 50, 133, 13, false},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.columns << " x " << c.rows);
        TermLayout l = layout_for(c.columns, c.rows);
        EXPECT_EQ(l.width, c.width);
        EXPECT_EQ(l.left, c.left);
        EXPECT_EQ(place_grid(l, kBoard).shown(), c.one_each);
    }
}

TEST(GridLayout, WithoutAGridOrWithLargerTerminalsTheLayoutIsTodays) {
    for (auto [columns, rows] : {std::pair{80, 25}, {120, 40}, {160, 50}, {60, 20}}) {
        SCOPED_TRACE(::testing::Message() << columns << " x " << rows);
        TermLayout plain = fit_layout(columns, rows, 0, 0);
        TermLayout none = widen_for_grid(plain, CellGrid{});
        EXPECT_EQ(none.width, plain.width);
        EXPECT_EQ(none.left, plain.left);
        EXPECT_FALSE(none.stacked);
        EXPECT_FALSE(place_grid(none, CellGrid{}).shown());
    }
    for (auto [columns, rows] : {std::pair{120, 40}, {160, 50}}) {
        TermLayout plain = fit_layout(columns, rows, 0, 0);
        TermLayout told = widen_for_grid(plain, kBoard);
        EXPECT_EQ(told.width, plain.width);
        EXPECT_FALSE(told.stacked) << columns << " x " << rows;
    }
}

TEST(GridLayout, TooSmallSaysTheSizeNeeded) {
    EXPECT_EQ(too_small_text(70, 20),
              "Terminal trop petit (70 \u00d7 20) : il faut au moins 80 \u00d7 24.");
}

// --- the cells -------------------------------------------------------------------------

class GridCells : public GraphicsFixture {
  protected:
    void SetUp() override {
        GraphicsFixture::SetUp();
        layout = layout_for(80, 25);
        place = place_grid(layout, kBoard);
        ASSERT_TRUE(place.shown());
        setcolor(WHITE);
        for (int k = 0; k <= kBoard.columns; ++k)
            line(4 + 12 * k, 24, 4 + 12 * k, 24 + 12 * kBoard.rows);
        for (int k = 0; k <= kBoard.rows; ++k)
            line(4, 24 + 12 * k, 4 + 12 * kBoard.columns, 24 + 12 * k);
    }
    static void live(int column, int row) {
        setcolor(WHITE);
        circle(4 + 12 * column + 6, 24 + 12 * row + 6, 4);
    }
    static void cursor(int column, int row) {
        setcolor(YELLOW);
        int x = 4 + 12 * column + 6, y = 24 + 12 * row + 6;
        rectangle(x - 5, y - 5, x + 5, y + 5);
    }
    bool paint() {
        shrink_picture(framebuffer(), layout, half);
        return paint_grid(framebuffer(), layout, place, half);
    }
    int cell(int column, int row) const {
        return half[size_t(place.half_row + row) * size_t(layout.width) +
                    size_t(place.column + column)];
    }

    TermLayout layout;
    GridPlace place;
    std::vector<uint8_t> half;
};

TEST_F(GridCells, EveryLiveCellIsAHalfCellOfItsOwnNoneMergedNoneLost) {
    // A block, a row, a diagonal pair and a lone cell: 12 cells, most of them neighbours.
    const std::set<std::pair<int, int>> cells = {{10, 5},  {11, 5},  {10, 6},  {11, 6},
                                                 {20, 14}, {21, 14}, {22, 14}, {30, 20},
                                                 {31, 21}, {0, 0},   {38, 28}, {5, 27}};
    for (auto [c, r] : cells) live(c, r);
    ASSERT_TRUE(paint());
    int marks = 0;
    for (int r = 0; r < kBoard.rows; ++r)
        for (int c = 0; c < kBoard.columns; ++c) {
            int want = cells.count({c, r}) ? WHITE : (c + r) % 2 ? DARKGRAY : BLACK;
            EXPECT_EQ(cell(c, r), want) << "cell " << c << ", " << r;
            marks += cell(c, r) == WHITE;
        }
    EXPECT_EQ(marks, 12);
}

TEST_F(GridCells, TheCursorShowsBrightOnALiveCellDimOnAnEmptyOne) {
    live(3, 3);
    cursor(3, 3);
    cursor(7, 2);  // the frame of an earlier cursor is erased in the editor; here two show
    ASSERT_TRUE(paint());
    EXPECT_EQ(cell(3, 3), YELLOW);
    EXPECT_EQ(cell(7, 2), BROWN);
    EXPECT_EQ(cell(4, 3), DARKGRAY);
}

TEST_F(GridCells, TheGridsLinesAroundItsCellsLeaveNoGreyFrame) {
    ASSERT_TRUE(paint());
    for (int i = place.area_left; i < place.column; ++i)
        EXPECT_EQ(half[size_t(place.half_row + 3) * size_t(layout.width) + size_t(i)], BLACK)
            << "column " << i;
}

TEST_F(GridCells, ADialogOverTheGridLeavesThePictureShrunk) {
    live(15, 10);
    setfillstyle(SOLID_FILL, CYAN);
    bar(100, 90, 420, 300);
    shrink_picture(framebuffer(), layout, half);
    std::vector<uint8_t> shrunk = half;
    EXPECT_FALSE(paint_grid(framebuffer(), layout, place, half));
    EXPECT_EQ(half, shrunk);
}

// The mouse on a character of the grid reaches the cell of its upper half.
TEST_F(GridCells, ACharacterOfTheGridMapsToTheMiddleOfItsUpperCell) {
    int k = place.half_row % 2 ? 7 : 6;  // a row of cells in the upper half of a character
    int row = (place.half_row + k) / 2 + layout.first_row() + 1;  // 1-based, as reported
    int column = layout.left + place.column + 1 + 5;              // the sixth column of cells
    ScreenPoint at{};
    ASSERT_TRUE(grid_cell_to_screen(layout, place, column, row, at));
    EXPECT_EQ(at.x, 4 + 12 * 5 + 6);
    EXPECT_EQ(at.y, 24 + 12 * k + 6);
    EXPECT_FALSE(grid_cell_to_screen(layout, place, column - 6, row, at));  // left of the cells
    EXPECT_FALSE(grid_cell_to_screen(layout, place, column + kBoard.columns - 5, row, at));
}

// --- the texts of a small terminal -----------------------------------------------------

class StackedText : public GraphicsFixture {
  protected:
    void SetUp() override {
        GraphicsFixture::SetUp();
        platform::drawn_text_track(true);
        layout = layout_for(80, 25);
    }
    void TearDown() override {
        platform::drawn_text_track(false);
        GraphicsFixture::TearDown();
    }
    std::string row_text(int row) {
        shrink_picture(framebuffer(), layout, half);
        place_text(framebuffer(), platform::drawn_text_log(), layout, half, text);
        std::string line;
        for (int c = 0; c < layout.width; ++c) {
            char32_t code = text[size_t(row) * layout.width + c].code;
            line += code ? (code < 0x80 ? char(code) : '?') : '.';
        }
        return line;
    }
    TermLayout layout;
    std::vector<uint8_t> half;
    std::vector<TextCell> text;
};

// The editor's status: lines 14 pixels apart, under 20 pixels a row.
TEST_F(StackedText, StatusLinesTakeARowEachAndTheBottomLineIsWhole) {
    setcolor(WHITE);
    outtextxy(8, 428, "Enregistre : rangee.txt");  // drawn last in the editor, placed in order
    outtextxy(8, 382, "Generation 0   population 3");
    outtextxy(8, 396, "Depart : periode 2");
    outtextxy(8, 410, "Partie : aleatoire");
    std::string bottom(80, '-');
    bottom.replace(0, 10, "(sans nom)");
    bottom.replace(80 - 9, 9, "quitter !");
    outtextxy(0, 468, bottom.c_str());
    EXPECT_EQ(row_text(20).substr(1, 27), "Generation 0   population 3");
    EXPECT_EQ(row_text(21).substr(1, 18), "Depart : periode 2");
    EXPECT_EQ(row_text(22).substr(1, 18), "Partie : aleatoire");
    EXPECT_EQ(row_text(23).substr(1, 23), "Enregistre : rangee.txt");
    EXPECT_EQ(row_text(24), bottom);
}

// A section's title just above a row of buttons: the row goes below it whole.
TEST_F(StackedText, ALinePushedDownKeepsItsTextsTogether) {
    setcolor(WHITE);
    outtextxy(563, 129, "Pas");  // drawn before its line's first text
    outtextxy(491, 129, "Marche");
    outtextxy(506, 89, "maximale");
    outtextxy(484, 110, "Commandes");
    std::string rows[25];
    int commandes = -1, marche = -1, maximale = -1;
    for (int r = 0; r < 25; ++r) {
        rows[r] = row_text(r);
        if (rows[r].find("Commandes") != std::string::npos) commandes = r;
        if (rows[r].find("Marche") != std::string::npos) marche = r;
        if (rows[r].find("maximale") != std::string::npos) maximale = r;
    }
    ASSERT_GE(maximale, 0);
    EXPECT_EQ(commandes, maximale + 1);
    EXPECT_EQ(marche, commandes + 1);
    ASSERT_GE(marche, 0);
    EXPECT_NE(rows[marche].find("Pas"), std::string::npos) << rows[marche];
}

}  // namespace
