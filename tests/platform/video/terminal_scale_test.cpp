// terminal_scale_test: the fitting of the screen into a terminal and the
// shrinking of a game picture into half cells, compared half cell by half
// cell with what the screen holds under each (support/terminal_picture.h).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "regle/grille.h"
#include "jeuvie/jeu.h"
#include "platform/graphics.h"
#include "platform/picture/framebuffer.h"
#include "platform/video/terminal/scale.h"
#include "support/terminal_picture.h"

namespace {

using namespace platform::video;
using platform::framebuffer;

// --- fitting -----------------------------------------------------------------------

struct FitCase {
    int columns, rows, cell_w, cell_h;
    int width, height, left, top;
};

TEST(Fit, KeepsTheProportionsAndCentres) {
    const FitCase cases[] = {
        {80, 25, 0, 0, 66, 50, 7, 0},  // the classic terminal: bands left and right
        {200, 60, 0, 0, 160, 120, 20, 0},
        {40, 40, 0, 0, 40, 30, 0, 25},          // taller than wide: bands above and below
        {80, 25, 9, 18, 66, 50, 7, 0},          // told cells of 1:2 pixels, as assumed
        {80, 25, 10, 10, 33, 50, 23, 0},        // square cells: half cells twice as wide as high
        {1000, 400, 0, 0, 640, 480, 180, 160},  // never enlarged
    };
    for (const FitCase& c : cases) {
        TermLayout l = fit_layout(c.columns, c.rows, c.cell_w, c.cell_h);
        SCOPED_TRACE(::testing::Message()
                     << c.columns << " x " << c.rows << " cells " << c.cell_w << "x" << c.cell_h);
        EXPECT_EQ(l.columns, c.columns);
        EXPECT_EQ(l.rows, c.rows);
        EXPECT_EQ(l.width, c.width);
        EXPECT_EQ(l.height, c.height);
        EXPECT_EQ(l.left, c.left);
        EXPECT_EQ(l.top, c.top);
    }
}

TEST(Fit, TinyTerminalsStillGetAPicture) {
    TermLayout l = fit_layout(1, 1, 0, 0);
    EXPECT_GE(l.width, 1);
    EXPECT_GE(l.height, 1);
    EXPECT_LE(l.width, 1);
    EXPECT_LE(l.height, 2);
}

TEST(Fit, CellsMapToTheScreenPixelUnderTheirCentre) {
    TermLayout l = fit_layout(200, 60, 0, 0);  // 4 x 4 pixels a half cell, 20 columns of band
    struct Case {
        int column, row, x, y;
    } cases[] = {
        {21, 1, 2, 4},                      // first picture column, first row: its centre
        {180, 60, 638, 476},                // last picture column, last row
        {100, 30, 318, 236}, {1, 1, 0, 4},  // in the band: clamped to the edge
        {200, 60, 639, 476},
    };
    for (const Case& c : cases) {
        ScreenPoint p = cell_to_screen(l, c.column, c.row);
        EXPECT_EQ(p.x, c.x) << "column " << c.column;
        EXPECT_EQ(p.y, c.y) << "row " << c.row;
    }
}

// --- shrinking a game picture --------------------------------------------------------

// Neighbours across, down and diagonally, the four corners and an edge.
const std::initializer_list<int> kPattern = {565, 566, 567,  604,  526, 643, 683,
                                             0,   38,  1092, 1130, 20,  21,  59};

TEST_F(GamePicture, EveryLiveCellIsAWhiteDotOnADarkGridIn80x25) {
    draw(kPattern);
    HalfCells cells = shrink(80, 25);
    expect_cells(
        cells,
        [&](const Block& b) {
            if (holds_live_centre(b)) return int(WHITE);
            return crosses_grid_line(b) ? int(DARKGRAY) : int(BLACK);
        },
        "game_80x25");
}

TEST_F(GamePicture, MarksAreDotsAndLinesDarkGreyIn120x40) {
    draw(kPattern);
    HalfCells cells = shrink(120, 40);
    expect_cells(
        cells,
        [&](const Block& b) {
            if (holds_live_centre(b)) return int(WHITE);
            return crosses_grid_line(b) ? int(DARKGRAY) : int(BLACK);
        },
        "game_120x40");
}

TEST_F(GamePicture, MarksAreCirclesInsideTheSquaresIn200x60) {
    draw(kPattern);
    HalfCells cells = shrink(200, 60);
    expect_cells(
        cells,
        [&](const Block& b) {
            if (crosses_grid_line(b)) return int(DARKGRAY);
            return holds_circle_pixel(b) ? int(WHITE) : int(BLACK);
        },
        "game_200x60");
}

// A live cell shares its terminal cells with grid lines; white next to light
// grey, which most palettes show nearly alike, would hide it. At each size
// no cell pairs the two, and every live cell's centre shows white where the
// empty grid shows none.
TEST_F(GamePicture, LiveCellsStandOutOfTheGridAtEverySize) {
    for (auto [columns, rows] : {std::pair{80, 25}, {120, 40}, {200, 60}}) {
        SCOPED_TRACE(std::to_string(columns) + "x" + std::to_string(rows));
        draw({});
        HalfCells empty = shrink(columns, rows);
        draw(kPattern);
        HalfCells live = shrink(columns, rows);
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column) {
                std::set<int> halves{live.at(column, 2 * row), live.at(column, 2 * row + 1)};
                ASSERT_FALSE(halves.count(WHITE) && halves.count(LIGHTGRAY))
                    << "cell " << column << ", " << row << ": white on light grey";
            }
        // The half cells that show the box of a cell's circle.
        for (int b : kPattern) {
            int x = 16 + 16 * (b % 39), y = 15 + 16 * (b / 39);
            auto [i0, j0] = half_cell_of(x - 5, y - 5);
            auto [i1, j1] = half_cell_of(x + 5, y + 5);
            int white_live = 0, white_empty = 0;
            for (int j = j0; j <= j1; ++j)
                for (int i = i0; i <= i1; ++i)
                    white_live += live.at(i, j) == WHITE, white_empty += empty.at(i, j) == WHITE;
            EXPECT_GT(white_live, 0) << "live cell " << b;
            EXPECT_EQ(white_empty, 0) << "empty cell " << b;
        }
        InitGrille(table);
    }
}

TEST_F(GamePicture, AllCellsLiveGiveOneDistinctDotEachIn80x25) {
    std::vector<int> all(1131);
    for (int i = 0; i < 1131; ++i) table[i] = 1;
    TracerGrille(table);
    TracerVie(table);
    HalfCells cells = shrink(80, 25);
    std::set<std::pair<int, int>> white;
    for (int j = 0; j < cells.rows2; ++j)
        for (int i = 0; i < cells.columns; ++i)
            if (cells.at(i, j) == WHITE) white.insert({i, j});
    EXPECT_EQ(white.size(), 1131u);
}

TEST_F(GamePicture, AnEmptyGridHasNoWhiteAt80x25) {
    draw({});
    HalfCells cells = shrink(80, 25);
    for (uint8_t c : cells.colour) ASSERT_NE(c, WHITE);
}

// Features a plain sample of the block's centre would lose or blur.
TEST(Shrink, KeepsSmallAndThinFeatures) {
    struct Case {
        const char* name;
        void (*draw)();
        int x, y;  // a screen pixel of the half cell looked at
        int expected;
    } cases[] = {
        {"single pixel", [] { putpixel(301, 203, LIGHTGREEN); }, 301, 203, LIGHTGREEN},
        {"thin red line dimmed twice",
         [] {
             setcolor(LIGHTRED);
             line(100, 50, 400, 50);
         },
         250, 50, RED},
        {"large blue area",
         [] {
             setfillstyle(SOLID_FILL, BLUE);
             bar(100, 100, 300, 300);
         },
         200, 200, BLUE},
        {"small ring becomes a dot",
         [] {
             setcolor(YELLOW);
             circle(403, 403, 3);
         },
         403, 403, YELLOW},
        {"nothing stays black", [] {}, 320, 240, BLACK},
    };
    setenv("JEUVIE_VIDEO", "none", 1);
    for (const Case& c : cases) {
        int driver = DETECT, mode = 0;
        initgraph(&driver, &mode, "");
        c.draw();
        TermLayout l = fit_layout(80, 25, 0, 0);
        std::vector<uint8_t> cells;
        shrink_picture(framebuffer(), l, cells);
        int i = c.x * l.width / 640, j = c.y * l.height / 480;
        // The block formula rounds down at both ends: find the one that holds x, y.
        while ((i + 1) * 640 / l.width <= c.x) ++i;
        while (i * 640 / l.width > c.x) --i;
        while ((j + 1) * 480 / l.height <= c.y) ++j;
        while (j * 480 / l.height > c.y) --j;
        EXPECT_EQ(cells[static_cast<size_t>(l.half_offset() + j) * l.width + i], c.expected)
            << c.name;
        closegraph();
    }
}

}  // namespace
