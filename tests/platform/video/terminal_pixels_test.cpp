// terminal_pixels_test: where the real-pixel picture goes in a terminal, and
// the pieces it sends, painted by a model terminal (support/image_terminal)
// and compared pixel by pixel with the screen enlarged or reduced.
#include "platform/video/terminal/pixels.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "regle/grille.h"
#include "jeuvie/jeu.h"
#include "platform/graphics.h"
#include "platform/picture/framebuffer.h"
#include "platform/video/terminal/kitty.h"
#include "support/graphics_fixture.h"
#include "support/image_terminal.h"

namespace {

using namespace platform::video;
using platform::framebuffer;

// --- the layout ------------------------------------------------------------------

struct FitCase {
    const char* name;
    // The spare rows are left free at the bottom: with 40 rows of 13 pixels and 1 spare, the
    // picture has 39 x 13 = 507 pixels of height.
    int columns, rows, cell_w, cell_h, spare;
    bool fits;
    // What the layout must be; zeros where the fit is refused, as they are not compared then.
    int scale, divisor, width, height, left, top;
};

class FitPixels : public ::testing::TestWithParam<FitCase> {};

// Scale and divisor are never both above 1: the picture is enlarged by whole factors, or reduced
// by a whole divisor when even its 640 x 480 pixels do not fit. The room left over is halved to
// centre it, rounding down.
TEST_P(FitPixels, TakesTheLargestWholeFactorAndCentres) {
    const FitCase& c = GetParam();
    PixelLayout l;
    ASSERT_EQ(fit_pixels(c.columns, c.rows, c.cell_w, c.cell_h, c.spare, l), c.fits);
    if (!c.fits) return;
    EXPECT_EQ(l.scale, c.scale);
    EXPECT_EQ(l.divisor, c.divisor);
    EXPECT_EQ(l.width, c.width);
    EXPECT_EQ(l.height, c.height);
    EXPECT_EQ(l.left, c.left);
    EXPECT_EQ(l.top, c.top);
    // The cells touched hold the picture whole, and no more.
    EXPECT_LE(l.first_column * c.cell_w, l.left);
    // The first column is the one that holds the left edge and the end column is one past the last
    // touched. For xterm_120x40 the picture spans pixels 40 to 680, so the columns run from 6
    // (pixel 36) to 114 (pixel 684).
    EXPECT_GT((l.first_column + 1) * c.cell_w, l.left);
    EXPECT_GE(l.end_column * c.cell_w, l.left + l.width);
    EXPECT_LT((l.end_column - 1) * c.cell_w, l.left + l.width);
    EXPECT_GE(l.end_row * c.cell_h, l.top + l.height);
    // Keeps the picture's cells out of the spare rows.
    EXPECT_LE(l.end_row, c.rows - c.spare);
}

// Halved: 80 x 6 = 480 by 23 x 13 = 299 pixels hold 320 x 240, at left 160 / 2 = 80 and top 59 / 2
// = 29. A picture that fills the terminal exactly still fits. The factor stops at 8 even where
// 20000 x 20000 pixels leave room for more. Unknown cell sizes (0), cells of 1 or 600 pixels in
// the sizes given, and a terminal with no row left are refused.
INSTANTIATE_TEST_SUITE_P(
    Layouts, FitPixels,
    ::testing::Values(
        // xterm's 6 x 13 cells, 120 x 40: 720 x 507 pixels above the spare row
        FitCase{"xterm_120x40", 120, 40, 6, 13, 1, true, 1, 1, 640, 480, 40, 13},
        FitCase{"twice", 220, 80, 6, 13, 1, true, 2, 1, 1280, 960, 20, 33},
        FitCase{"exactly_twice", 128, 48, 10, 20, 0, true, 2, 1, 1280, 960, 0, 0},
        FitCase{"never_more_than_eight", 2000, 1000, 10, 20, 0, true, 8, 1, 5120, 3840, 7440, 8080},
        FitCase{"halved", 80, 24, 6, 13, 1, true, 1, 2, 320, 240, 80, 29},
        FitCase{"a_third", 40, 15, 6, 13, 1, true, 1, 3, 213, 160, 13, 11},
        FitCase{"too_small", 4, 3, 6, 13, 1, false, 0, 0, 0, 0, 0, 0},
        FitCase{"cells_unknown", 80, 25, 0, 0, 0, false, 0, 0, 0, 0, 0, 0},
        FitCase{"absurd_cells", 65535, 65535, 1, 1, 0, false, 0, 0, 0, 0, 0, 0},
        FitCase{"cells_too_large", 10, 10, 600, 600, 0, false, 0, 0, 0, 0, 0, 0},
        FitCase{"all_rows_spare", 100, 1, 10, 20, 1, false, 0, 0, 0, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Under the largest image the terminal draws (xterm: 1000 x 1000 unless
// told), the factor steps down to the first whose cells, rounded up to a
// band of six rows, fit in it; none at all: half blocks.
struct LimitCase {
    const char* name;
    int columns, rows, cell_w, cell_h;
    // A 0 in either side means no limit on that side alone.
    ImageLimit limit;
    bool fits;
    int scale, divisor;
};

TEST(FitPixelsUnderImageLimit, StepsTheFactorDownUntilThePictureFits) {
    // For twice_just_fits the doubled picture covers columns 3 to 217 and rows 2 to 77: 214 x 6 =
    // 1284 pixels wide, and 75 x 13 = 975 high, which goes up to 978 in bands of six. With 977
    // allowed, the factor drops to 1.
    const LimitCase cases[] = {
        // 1398 x 1001 pixels: twice would fit the terminal, not xterm's images
        {"large_xterm", 233, 77, 6, 13, {1000, 1000}, true, 1, 1},
        {"large_xterm_no_limit", 233, 77, 6, 13, {0, 0}, true, 2, 1},
        {"large_xterm_large_limit", 233, 77, 6, 13, {4096, 4096}, true, 2, 1},
        {"twice_just_fits", 220, 80, 6, 13, {1284, 978}, true, 2, 1},
        {"twice_one_pixel_short", 220, 80, 6, 13, {1284, 977}, true, 1, 1},
        // the picture's cells are 642 wide: 640 takes the picture halved
        {"exactly_the_picture", 233, 77, 6, 13, {640, 480}, true, 1, 2},
        {"tiny_limit", 233, 77, 6, 13, {100, 100}, true, 1, 7},
        {"too_tiny_limit", 233, 77, 6, 13, {20, 20}, false, 0, 0},
        {"only_a_width", 233, 77, 6, 13, {1000, 0}, true, 1, 1},
    };
    for (const LimitCase& c : cases) {
        PixelLayout l;
        ASSERT_EQ(fit_pixels(c.columns, c.rows, c.cell_w, c.cell_h, 1, l, c.limit), c.fits)
            << c.name;
        // A refused fit leaves no layout to look at.
        if (!c.fits) continue;
        EXPECT_EQ(l.scale, c.scale) << c.name;
        EXPECT_EQ(l.divisor, c.divisor) << c.name;
        // The limit applies to the whole cells sent and not to the picture alone, which may start
        // or end inside a cell.
        int width = (l.end_column - l.first_column) * c.cell_w;
        int height = (((l.end_row - l.first_row) * c.cell_h + 5) / 6) * 6;
        if (c.limit.width) {
            EXPECT_LE(width, c.limit.width) << c.name;
        }
        if (c.limit.height) {
            EXPECT_LE(height, c.limit.height) << c.name;
        }
    }
}

TEST(PixelMouse, MapsTerminalPixelsAndCellsToTheScreen) {
    PixelLayout twice, halved;
    ASSERT_TRUE(fit_pixels(220, 80, 6, 13, 1, twice));  // left 20, top 33
    ASSERT_TRUE(fit_pixels(80, 24, 6, 13, 1, halved));  // left 80, top 29
    struct Case {
        // A reference, so the table uses the two layouts filled just above.
        const PixelLayout& layout;
        int x, y, sx, sy;
    } cases[] = {
        {twice, 20, 33, 0, 0},        {twice, 21, 34, 0, 0},  {twice, 22, 35, 1, 1},
        {twice, 1299, 992, 639, 479}, {twice, 0, 0, 0, 0},    {twice, 5000, 5000, 639, 479},
        {halved, 80, 29, 0, 0},       {halved, 81, 30, 2, 2}, {halved, 399, 268, 638, 478},
    };
    // The offset in the picture is divided by the scale or multiplied by the divisor: 1299 - 20 =
    // 1279 gives 639 when doubled, 399 - 80 = 319 gives 638 when halved. Points outside the
    // picture go to the nearest edge, so the mouse never leaves the screen.
    for (const Case& c : cases) {
        ScreenPoint p = pixel_to_screen(c.layout, c.x, c.y);
        EXPECT_EQ(p.x, c.sx) << c.x << ", " << c.y;
        EXPECT_EQ(p.y, c.sy) << c.x << ", " << c.y;
    }
    // Cell (1-based) 61, 31 of the doubled picture: its centre, pixel 363, 396.
    ScreenPoint cell = pixel_cell_to_screen(twice, 61, 31);
    // Column 61 starts at pixel 60 x 6 = 360 and its centre is 3 further; row 31 starts at 390 and
    // its centre is 6 further. On the screen that is 171, 181.
    EXPECT_EQ(cell.x, (363 - 20) / 2);
    EXPECT_EQ(cell.y, (396 - 33) / 2);
}

// --- the pieces ---------------------------------------------------------------------

class PixelPieces : public GraphicsFixture, public ::testing::WithParamInterface<ImageProtocol> {
  protected:
    // The base class comes first, so that there is a screen to draw on. A skip here keeps the
    // test's body from running; the kitty tests run without the library.
    void SetUp() override {
        GraphicsFixture::SetUp();
        if (GetParam() == ImageProtocol::sixel && !image_terminal_reads_sixel())
            GTEST_SKIP() << "libsixel-dev is not installed";
    }

    // Each test calls this before update(), which needs the model terminal made here. One row is
    // kept spare.
    void start(int columns, int rows, int cell_w, int cell_h) {
        ASSERT_TRUE(fit_pixels(columns, rows, cell_w, cell_h, 1, layout));
        picture.restart(layout, GetParam());
        // As large as the whole terminal, spare row included, so anything painted beyond the
        // picture is seen.
        term = std::make_unique<ImageTerminal>(columns * cell_w, rows * cell_h, cell_w, cell_h);
    }

    // The model keeps its pixels from one update to the next, as a terminal does, so later updates
    // may send only what changed and are still checked on the full image. The bytes are returned
    // for tests that measure them.
    std::string update() {
        std::string out;
        picture.update(framebuffer(), out);
        term->run(out);
        EXPECT_TRUE(term->ok) << term->error;
        return out;
    }

    // What the terminal must show at a pixel: the screen's pixel under it,
    // enlarged; reduced, white where the block holds a white pixel (a grid
    // line, a circle, the text's), else the block's one colour.
    int expected_at(int x, int y) const {
        int px = x - layout.left, py = y - layout.top;
        // The edge cells reach past the picture: with the left edge at 40 and the first cell at
        // 36, four columns of pixels there must be black.
        if (px < 0 || py < 0 || px >= layout.width || py >= layout.height) return BLACK;
        if (layout.divisor == 1) return framebuffer().pixels[py / layout.scale][px / layout.scale];
        // Still -1 until the block's first pixel has been seen.
        int other = -1;
        for (int sy = py * layout.divisor; sy < (py + 1) * layout.divisor; ++sy)
            for (int sx = px * layout.divisor; sx < (px + 1) * layout.divisor; ++sx) {
                int c = framebuffer().pixels[sy][sx];
                if (c == WHITE) return WHITE;
                if (other >= 0 && c != other) return -1;  // not a picture these tests draw
                other = c;
            }
        return other;
    }

    bool ours(int x, int y) const {
        int column = x / layout.cell_width, row = y / layout.cell_height;
        if (row < layout.first_row || row >= layout.end_row) return false;
        if (GetParam() == ImageProtocol::sixel)
            return column >= layout.first_column && column < layout.end_column;
        // Kitty images come in tiles of whole columns, so the range is widened to tile borders on
        // both sides. If a tile had 10 columns, columns 6 to 113 would become 0 to 119. Rows are
        // not widened.
        return column >= layout.first_column / kKittyTile * kKittyTile &&
               column < ((layout.end_column - 1) / kKittyTile + 1) * kKittyTile;
    }

    // Every pixel of the picture's cells (or tiles) as expected; those beyond
    // them never painted.
    void expect_terminal_shows_screen() {
        // Counts every wrong pixel but describes only the first five, so that a shifted picture
        // does not flood the log. The count goes up only after the comparison before it has
        // failed.
        int wrong = 0;
        for (int y = 0; y < term->height; ++y)
            for (int x = 0; x < term->width; ++x) {
                int got = term->at(x, y);
                // Outside the picture's cells even black paint is an error, as it would wipe what
                // the terminal shows there.
                if (!ours(x, y)) {
                    if (got != ImageTerminal::kUnpainted && ++wrong <= 5)
                        ADD_FAILURE()
                            << "pixel " << x << ", " << y << " painted outside the picture";
                    continue;
                }
                if (got != expected_at(x, y) && ++wrong <= 5)
                    ADD_FAILURE() << "pixel " << x << ", " << y << " is " << got << ", expected "
                                  << expected_at(x, y);
            }
        EXPECT_EQ(wrong, 0);
    }

    PixelLayout layout;
    PixelPicture picture;
    // Made by start(), as its size depends on the terminal each test chooses.
    std::unique_ptr<ImageTerminal> term;
};

void draw_game(std::initializer_list<int> live) {
    // One entry for each cell of 39 columns by 29 rows, at row x 39 + column: 1130 is row 28,
    // column 38, the last. The array starts with no values, so InitGrille has to come before the
    // live cells are set.
    int16_t table[1131];
    InitGrille(table);
    for (int b : live) table[b] = 1;
    TracerGrille(table);
    TracerVie(table);
}

TEST_P(PixelPieces, TheFirstUpdateShowsTheWholeGameAtItsSize) {
    start(120, 40, 6, 13);
    // The four corners of the grid, and three cells that touch in its middle: 566 is right of 565
    // and 604 right below it.
    draw_game({0, 38, 565, 566, 604, 1092, 1130});
    update();
    expect_terminal_shows_screen();
}

TEST_P(PixelPieces, EnlargedTwiceEveryPixelIsTwoByTwo) {
    start(220, 80, 6, 13);
    draw_game({565, 20, 21});
    setcolor(YELLOW);
    outtextxy(100, 300, "Oui");
    update();
    expect_terminal_shows_screen();
    // The corner is the screen's pixel 8, 7. Doubled, it fills offsets 16 and 17 across, 14 and 15
    // down; the next pixel along the diagonal is inside the empty first cell, so it is black.
    EXPECT_EQ(term->at(layout.left + 2 * 8, layout.top + 2 * 7), WHITE);  // a grid corner
    EXPECT_EQ(term->at(layout.left + 2 * 8 + 1, layout.top + 2 * 7 + 1), WHITE);
    EXPECT_EQ(term->at(layout.left + 2 * 8 + 2, layout.top + 2 * 7 + 2), BLACK);
}

TEST_P(PixelPieces, ReducedPicturesKeepOnePixelLines) {
    start(80, 24, 6, 13);  // halved
    draw_game({565});
    update();
    expect_terminal_shows_screen();
    // The horizontal line at y = 7 falls in block row 3 and stays white.
    EXPECT_EQ(term->at(layout.left + 100, layout.top + 3), WHITE);
}

TEST_P(PixelPieces, NothingIsSentWhileNothingChanges) {
    start(120, 40, 6, 13);
    draw_game({565});
    update();
    // Not even a cursor move may be sent when the screen is the same.
    EXPECT_TRUE(update().empty());
}

TEST_P(PixelPieces, ALiveCellThatChangesSendsOnlyTheCellsAroundIt) {
    start(120, 40, 6, 13);
    draw_game({565, 566});
    update();
    std::vector<uint8_t> before = term->pixels;
    // Set back to 0 so that the count below is that of the second update alone.
    term->images = 0;
    draw_game({565});  // 566 dies: its circle, 14 pixels across, goes
    std::string out = update();
    EXPECT_GT(term->images, 0);
    EXPECT_LE(term->images, 3);
    expect_terminal_shows_screen();
    // Pixels painted again only around the square of cell 566.
    int cx = layout.left + 16 + 16 * (566 % 39), cy = layout.top + 15 + 16 * (566 / 39);
    // Cell 566 is in column 20, row 14, so its centre is at 336, 239 on the screen and at 376, 252
    // in the terminal.
    int repainted = 0;
    for (int y = 0; y < term->height; ++y)
        for (int x = 0; x < term->width; ++x) {
            if (term->pixels[size_t(y) * term->width + x] == before[size_t(y) * term->width + x])
                continue;
            ++repainted;
            // The circle reaches 7 pixels from its centre, so a change 8 away would belong to
            // something else.
            EXPECT_LT(std::abs(x - cx), 8) << x << ", " << y;
            EXPECT_LT(std::abs(y - cy), 8) << x << ", " << y;
        }
    // Without this the loop above would also pass if nothing had changed at all.
    EXPECT_GT(repainted, 20) << "the circle's ring";
    EXPECT_EQ(term->at(cx + 6, cy), BLACK) << "where the ring was";
    if (GetParam() == ImageProtocol::sixel) {
        EXPECT_LT(out.size(), 400u) << "only the ring's pixels go, in the colour they take";
    }
}

INSTANTIATE_TEST_SUITE_P(Protocols, PixelPieces,
                         ::testing::Values(ImageProtocol::sixel, ImageProtocol::kitty),
                         [](const auto& info) {
                             return std::string(info.param == ImageProtocol::sixel ? "sixel"
                                                                                   : "kitty");
                         });

TEST(KittyPieces, ATileKeepsItsImageNumber) {
    // Set before initgraph, which comes after it, so that the variable is there when the graphics
    // start.
    setenv("JEUVIE_VIDEO", "none", 1);
    int driver = DETECT, mode = 0;
    initgraph(&driver, &mode, "");
    PixelLayout layout;
    ASSERT_TRUE(fit_pixels(120, 40, 6, 13, 0, layout));
    PixelPicture picture;
    picture.restart(layout, ImageProtocol::kitty);
    std::string out;
    picture.update(framebuffer(), out);
    std::set<std::string> numbers;
    // Each entry is the text from ",i=" up to the next comma; the + 1 steps over the comma it
    // begins with.
    for (size_t at = out.find(",i="); at != std::string::npos; at = out.find(",i=", at + 1))
        numbers.insert(out.substr(at, out.find(',', at + 1) - at));
    std::string changed;
    // White, then black again: the pixel changes in both rounds, so there is something to send
    // each time.
    for (int round = 0; round < 2; ++round) {
        putpixel(320, 240, round ? BLACK : WHITE);
        changed.clear();
        picture.update(framebuffer(), changed);
        size_t at = changed.find(",i=");
        ASSERT_NE(at, std::string::npos);
        EXPECT_EQ(changed.find(",i=", at + 1), std::string::npos) << "one tile";
        // A number never used by the first update would mean a new image was made in place of the
        // tile's old one.
        EXPECT_TRUE(numbers.count(changed.substr(at, changed.find(',', at + 1) - at)))
            << "the number the tile had";
    }
    closegraph();
}

// --- the model terminal itself -------------------------------------------------------

// A cursor move with numbers left out goes where a terminal puts it (each
// one missing is 1), so an image after it lands in that cell.
TEST(ImageTerminalModel, MovesWithNumbersLeftOutGoWhereATerminalGoes) {
    struct MoveCase {
        const char* move;
        int row, column;  // 0-based cell
    };
    const MoveCase cases[] = {
        {"\x1b[H", 0, 0}, {"\x1b[3H", 2, 0}, {"\x1b[;4H", 0, 3}, {"\x1b[2;5H", 1, 4}};
    // A 2 x 2 picture of colour 15, white.
    const uint8_t white[4] = {15, 15, 15, 15};
    for (const MoveCase& c : cases) {
        // A new terminal for each move, 10 columns by 3 rows, so no earlier image can make a case
        // pass.
        ImageTerminal term(60, 39, 6, 13);
        // Row 3, column 9 is none of the expected cells, so a move that is ignored, or that keeps
        // the old column, is caught.
        std::string out = "\x1b[3;9H";  // from elsewhere
        out += c.move;
        encode_kitty(IndexedPicture{white, 2, 2, 2}, 1, out);
        term.run(out);
        ASSERT_TRUE(term.ok) << c.move << ": " << term.error;
        EXPECT_EQ(term.at(c.column * 6, c.row * 13), 15) << c.move;
        EXPECT_EQ(term.at(c.column * 6 + 1, c.row * 13 + 1), 15) << c.move;
    }
}

}  // namespace
