// graphics_test: the drawing library checked pixel by pixel against the
// positions and colours the widgets and the game rely on: lines, circles and
// arcs, bars and fill patterns, filled ellipses, the flood fill, text, saved
// areas, clipping far off screen, start-up and error texts.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/picture/framebuffer.h"
#include "platform/graphics.h"
#include "support/graphics_fixture.h"
#include "support/picture.h"

namespace {

using platform::kScreenHeight;
using platform::kScreenWidth;
using Point = std::pair<int, int>;
using Points = std::set<Point>;
using Tile = std::array<uint8_t, 64>;  // the 8 x 8 pixels of a fill pattern or a glyph

// The tests draw through the library's calls, read the screen back with getpixel or a snapshot,
// and compare it with points or colours worked out separately. The usual path is to draw in a
// colour nothing else on the screen has, gather its pixels with pixels_of, move them with shifted
// and compare them with SamePoints. Some tests take one shape as the reference for another, such
// as the circle for arcs and for filled ellipses, and must clear the screen between the two
// drawings. Tests over a busy background compare with a snapshot taken before drawing, so stray
// pixels show up too. Several draw without setcolor and so rely on the drawing colour being 15 at
// the start.
class GraphicsTest : public GraphicsFixture {};

// Scans all 640 x 480 pixels, so the result holds whatever else was drawn in that colour. The
// colour must differ from the background, or the background is gathered as well.
Points pixels_of(int colour) {
    Points out;
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x)
            if (int(getpixel(x, y)) == colour) out.insert({x, y});
    return out;
}

// The result is not clipped: points may be negative or past the screen's edge. That suits offsets
// from a centre, but a caller comparing with screen pixels near an edge has to drop the outside
// points itself.
Points shifted(const Points& p, int dx, int dy) {
    Points out;
    for (auto [x, y] : p) out.insert({x + dx, y + dy});
    return out;
}

::testing::AssertionResult SamePoints(const Points& actual, const Points& expected) {
    if (actual == expected) return ::testing::AssertionSuccess();
    auto r = ::testing::AssertionFailure();
    // One counter serves both loops and keeps the message short. It also counts points that are
    // not printed: 3 extra points leave room for 9 missing ones, while 12 or more leave none. The
    // totals at the end are printed in any case.
    int shown = 0;
    for (auto p : actual)
        if (!expected.count(p) && shown++ < 6) r << "extra (" << p.first << ", " << p.second << ") ";
    for (auto p : expected)
        if (!actual.count(p) && shown++ < 12) r << "missing (" << p.first << ", " << p.second << ") ";
    return r << "; " << actual.size() << " pixels instead of " << expected.size();
}

// --- lines ----------------------------------------------------------------------------

// Bresenham's pixels are, one per step of the major axis, the nearest to the
// true line (either of two at a tie). Checks the whole screen against that,
// for any end points, on or off the screen.
::testing::AssertionResult NearestPixelLine(int64_t x1, int64_t y1, int64_t x2, int64_t y2, int colour) {
    // The longer extent decides the axis along which there is one pixel per step. At equal
    // extents, as in a diagonal, x is taken.
    const bool x_major = std::llabs(x2 - x1) >= std::llabs(y2 - y1);
    // From here on u runs along the major axis and v across it, so steep and shallow lines share
    // the same code. 64-bit values are needed because INT_MAX - INT_MIN is 2^32 - 1, too large for
    // an int.
    const int64_t u1 = x_major ? x1 : y1, v1 = x_major ? y1 : x1;
    const int64_t du = (x_major ? x2 : y2) - u1, dv = (x_major ? y2 : x2) - v1;
    const int64_t umax = x_major ? kScreenWidth - 1 : kScreenHeight - 1;
    const int64_t vmax = x_major ? kScreenHeight - 1 : kScreenWidth - 1;
    const int64_t ulo = std::min(u1, u1 + du), uhi = std::max(u1, u1 + du);
    long expected_total = 0;
    // Walks the screen and not the line, so the work stays bounded for a line four thousand
    // million pixels long, and pixels lit beyond its ends are found too.
    for (int64_t u = 0; u <= umax; ++u) {
        std::vector<int64_t> lit;
        for (int64_t v = 0; v <= vmax; ++v) {
            int x = int(x_major ? u : v), y = int(x_major ? v : u);
            if (int(getpixel(x, y)) == colour) lit.push_back(v);
        }
        bool in_range = u >= ulo && u <= uhi;
        // |(v - v1) du - (u - u1) dv| <= |du| / 2, in 128 bits
        auto allowed = [&](int64_t v) {
            // du belongs to the longer extent, so when it is 0 the other extent is 0 as well and
            // the line is a single point.
            if (du == 0) return v == v1;
            // Distance from the true line multiplied by du, which avoids division and rounding.
            // Both factors can come near 2^32, so the product would not fit 64 bits. For (0, 0) to
            // (4, 2) at u = 1, v = 0 gives e = -2 and v = 1 gives e = 2; twice either is 4, equal
            // to du, so both sides of the tie are accepted. At u = 2 only v = 1 passes.
            __int128 e = static_cast<__int128>(v - v1) * du - static_cast<__int128>(u - u1) * dv;
            __int128 lim = du < 0 ? -du : du;
            return 2 * (e < 0 ? -e : e) <= lim;
        };
        bool some_on_screen = false;
        // A clipped line can be within its range of u and still have its nearest pixel above,
        // below or beside the screen. Such a u must have no lit pixel, which the next test checks.
        for (int64_t v = 0; v <= vmax && in_range && !some_on_screen; ++v) some_on_screen = allowed(v);
        if (!in_range || !some_on_screen) {
            if (!lit.empty()) return ::testing::AssertionFailure() << "stray pixel on line " << u;
            continue;
        }
        ++expected_total;
        // Two pixels at one u would mean a doubled step and none a gap, even where each lit pixel
        // taken alone is near enough.
        if (lit.size() != 1) return ::testing::AssertionFailure() << lit.size() << " pixels on line " << u;
        if (!allowed(lit[0]))
            return ::testing::AssertionFailure() << "pixel " << lit[0] << " on line " << u << " is not the nearest";
    }
    if (long(pixels_of(colour).size()) != expected_total)
        return ::testing::AssertionFailure() << "pixels off the line";
    return ::testing::AssertionSuccess();
}

// The name becomes part of the GoogleTest test name, so it must be unique in its list and use only
// letters, digits and underscores. The end points may be anywhere in the range of int.
struct LineCase {
    const char* name;
    int x1, y1, x2, y2;
};

class LineTest : public GraphicsTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LineTest, EndPointsIncludedAndEveryPixelNearestTheTrueLine) {
    const LineCase& c = GetParam();
    setcolor(12);
    line(c.x1, c.y1, c.x2, c.y2);
    // End points off the screen are left out because getpixel gives 0 there, which would fail the
    // comparison with 12.
    auto on = [](int x, int y) { return x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight; };
    if (on(c.x1, c.y1)) {
        EXPECT_EQ(getpixel(c.x1, c.y1), 12u);
    }
    if (on(c.x2, c.y2)) {
        EXPECT_EQ(getpixel(c.x2, c.y2), 12u);
    }
    EXPECT_TRUE(NearestPixelLine(c.x1, c.y1, c.x2, c.y2, 12));
}

// The nearest-pixel check accepts either pixel at a tie, so it cannot see a choice that depends on
// the drawing direction. This test can: from (0, 0) to (4, 2) there are ties at x = 1 and x = 3,
// and both directions must settle them alike.
TEST_P(LineTest, ReversedLineHasTheSamePixels) {
    const LineCase& c = GetParam();
    setcolor(9);
    line(c.x1, c.y1, c.x2, c.y2);
    Points forward = pixels_of(9);
    // Without this the forward pixels would still be there in colour 9 and hide any that the
    // reversed line leaves out.
    clear_screen();
    line(c.x2, c.y2, c.x1, c.y1);
    EXPECT_TRUE(SamePoints(pixels_of(9), forward));
}

// The cases go from a single point to lines whose extents overflow an int. The clipped and huge
// ones start and end outside the screen, so the piece drawn has to keep the slope and phase of the
// full line, not of a line between rounded points on the edge.
INSTANTIATE_TEST_SUITE_P(
    Lines, LineTest,
    ::testing::Values(LineCase{"point", 10, 10, 10, 10}, LineCase{"horizontal", 5, 7, 300, 7},
                      LineCase{"horizontal_reversed", 300, 8, 5, 8}, LineCase{"vertical", 9, 2, 9, 400},
                      LineCase{"diagonal", 0, 0, 100, 100}, LineCase{"antidiagonal", 200, 10, 100, 110},
                      LineCase{"shallow", 3, 4, 611, 57}, LineCase{"steep", 40, 2, 63, 470},
                      LineCase{"steep_up", 500, 470, 490, 1}, LineCase{"tie_slope", 0, 0, 4, 2},
                      LineCase{"clipped_shallow", -1000, -300, 1500, 900},
                      LineCase{"clipped_steep", 320, -5000, 331, 5000},
                      LineCase{"clipped_left_right", -7, 100, 700, 140},
                      LineCase{"huge_diagonal", INT_MIN, INT_MIN, INT_MAX, INT_MAX},
                      LineCase{"huge_shallow", INT_MIN, 0, INT_MAX, 479},
                      LineCase{"huge_steep", 0, INT_MAX, 639, INT_MIN},
                      LineCase{"huge_vertical", 3, INT_MIN, 3, INT_MAX},
                      LineCase{"huge_horizontal", INT_MAX, 5, INT_MIN, 5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GraphicsTest, ClippedLineKeepsThePixelsOfTheSameLineOnScreen) {
    // The same slope, once wholly on screen and once reaching far outside:
    // where both are on screen they have the same pixels.
    setcolor(15);
    // The slope is 1/3, and moving the ends by 3000 and 1000 keeps both the slope and the phase.
    // The true line is then always 0, 1/3 or 2/3 of a pixel past a row, so there are no ties and
    // the nearest pixel is unique.
    line(100, 100, 400, 200);
    Points whole = pixels_of(15);
    clear_screen();
    line(100 - 3000, 100 - 1000, 400 + 3000, 200 + 1000);
    Points clipped = pixels_of(15);
    // Checked one way only: the long line rightly has further pixels to the left and right of the
    // short one.
    for (auto p : whole) EXPECT_TRUE(clipped.count(p)) << p.first << ", " << p.second;
}

TEST_F(GraphicsTest, RectangleIsItsFourEdges) {
    paint_busy_background();
    auto before = snapshot();
    setcolor(15);
    rectangle(200, 150, 100, 100);  // corners in either order
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x) {
            // Edges include their corners. Whatever is not edge must equal the earlier snapshot,
            // which shows that the inside is not filled and nothing outside is touched.
            bool edge = (x >= 100 && x <= 200 && (y == 100 || y == 150)) ||
                        (y >= 100 && y <= 150 && (x == 100 || x == 200));
            int want = edge ? 15 : before[y * kScreenWidth + x];
            ASSERT_EQ(int(getpixel(x, y)), want) << x << ", " << y;
        }
}

// --- circles and arcs ---------------------------------------------------------------------

// 4-connected walk from (x, y) over pixels not of `wall`; true when it
// reaches the screen's edge.
bool escapes(int x, int y, int wall) {
    // One byte per pixel in row order, y * 640 + x. The start has to be on the screen, since it
    // indexes this array unchecked; its own colour is not compared with the wall.
    std::vector<uint8_t> seen(kScreenWidth * kScreenHeight, 0);
    std::deque<Point> todo{{x, y}};
    seen[y * kScreenWidth + x] = 1;
    while (!todo.empty()) {
        auto [px, py] = todo.front();
        todo.pop_front();
        // Leaving at an edge pixel before looking at its neighbours is what keeps nx and ny in
        // range below. Moving this test after the loop would index outside the array.
        if (px == 0 || py == 0 || px == kScreenWidth - 1 || py == kScreenHeight - 1) return true;
        const int dx[] = {1, -1, 0, 0}, dy[] = {0, 0, 1, -1};
        for (int k = 0; k < 4; ++k) {
            int nx = px + dx[k], ny = py + dy[k];
            if (seen[ny * kScreenWidth + nx] || int(getpixel(nx, ny)) == wall) continue;
            // Marked when queued and not when taken out, so a pixel reached from several sides
            // enters the queue once.
            seen[ny * kScreenWidth + nx] = 1;
            todo.push_back({nx, ny});
        }
    }
    return false;
}

// Counts from 0 to 8, diagonals included and the point itself left out. The tests use it to find
// gaps in an outline.
int neighbours8(const Points& p, Point q) {
    int n = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if ((dx || dy) && p.count({q.first + dx, q.second + dy})) ++n;
    return n;
}

// The parameter is the radius.
class CircleTest : public GraphicsTest, public ::testing::WithParamInterface<int> {};

TEST_P(CircleTest, SpansExactlyItsRadiusIsSymmetricAndClosed) {
    const int r = GetParam(), cx = 320, cy = 240;
    setcolor(14);
    circle(cx, cy, r);
    // Offsets from the centre make the symmetry tests plain changes of sign and swaps of x and y.
    Points p = shifted(pixels_of(14), -cx, -cy);
    int minx = INT_MAX, maxx = INT_MIN, miny = INT_MAX, maxy = INT_MIN;
    for (auto [x, y] : p) {
        minx = std::min(minx, x), maxx = std::max(maxx, x);
        miny = std::min(miny, y), maxy = std::max(maxy, y);
        // Two mirrorings and the swap across the diagonal together give the eight-fold symmetry of
        // a circle. An ellipse lacks the swap, so its test leaves that part out.
        EXPECT_TRUE(p.count({-x, y}) && p.count({x, -y}) && p.count({y, x})) << x << ", " << y;
        // the midpoint rule keeps every pixel within half a pixel of the circle
        EXPECT_LE(std::abs(x * x + y * y - r * r), r) << x << ", " << y;
        // Radius 0 is a single pixel without neighbours. From radius 1 on, a closed ring gives
        // each pixel one neighbour on either side.
        if (r > 0) {
            EXPECT_GE(neighbours8(p, {x, y}), 2) << x << ", " << y;
        }
    }
    EXPECT_EQ(minx, -r);
    EXPECT_EQ(maxx, r);
    EXPECT_EQ(miny, -r);
    EXPECT_EQ(maxy, r);
    // At radius 0 the centre is the outline itself, so a walk from it would start on the ring and
    // get out.
    if (r >= 2) {
        EXPECT_FALSE(escapes(cx, cy, 14));
    }
}

// 239 is the largest radius that fits around (320, 240): its lowest row is 479, the last of the
// screen. A larger one would be clipped and fail the checks of its extent.
INSTANTIATE_TEST_SUITE_P(Radii, CircleTest, ::testing::Values(0, 1, 2, 3, 4, 5, 7, 10, 13, 20, 37, 50, 99, 150, 239));

// The first quadrant of small midpoint outlines (offsets right and up from
// the centre), worked out by hand: in the flat part the row whose midpoint
// (a, b - 1/2) is inside, in the steep part the column whose midpoint
// (a - 1/2, b) is inside.
struct SmallOutline {
    // Each quadrant point is (a, b) with a to the right and b upwards, both from 0. The test makes
    // the other three quadrants by mirroring.
    const char* name;
    int rx, ry;
    std::vector<Point> quadrant;
};

class SmallOutlineTest : public GraphicsTest, public ::testing::WithParamInterface<SmallOutline> {};

TEST_P(SmallOutlineTest, IsExactlyTheMidpointPixels) {
    const SmallOutline& c = GetParam();
    Points expected;
    // b is subtracted because y grows downwards on the screen. Points on an axis are produced
    // twice and the set merges them: the four points of circle2 give 12 pixels, not 16.
    for (auto [a, b] : c.quadrant)
        for (int sx : {1, -1})
            for (int sy : {1, -1}) expected.insert({100 + sx * a, 50 - sy * b});
    setcolor(15);
    // The fill must differ from 15, or the inside of a filled ellipse would be counted with its
    // outline. Black is also the background here.
    setfillstyle(SOLID_FILL, 0);
    // Equal radii test circle and unequal ones the outline of fillellipse, so both are held to the
    // same midpoint rule.
    if (c.rx == c.ry)
        circle(100, 50, c.rx);
    else
        fillellipse(100, 50, c.rx, c.ry);
    EXPECT_TRUE(SamePoints(pixels_of(15), expected));
}

// For circle5 at a = 2, the midpoint (2, 4.5) gives 4 + 20.25 = 24.25, within 25, so the row is 5.
// At a = 3, (3, 4.5) gives 29.25, which is outside, while (3, 3.5) gives 21.25, so the row drops
// to 4.
INSTANTIATE_TEST_SUITE_P(
    Outlines, SmallOutlineTest,
    ::testing::Values(SmallOutline{"circle1", 1, 1, {{0, 1}, {1, 0}}},
                      SmallOutline{"circle2", 2, 2, {{0, 2}, {1, 2}, {2, 1}, {2, 0}}},
                      SmallOutline{"circle3", 3, 3, {{0, 3}, {1, 3}, {2, 2}, {3, 1}, {3, 0}}},
                      SmallOutline{"circle5", 5, 5, {{0, 5}, {1, 5}, {2, 5}, {3, 4}, {4, 3}, {5, 2}, {5, 1}, {5, 0}}},
                      SmallOutline{"ellipse3x1", 3, 1, {{0, 1}, {1, 1}, {2, 1}, {3, 0}}},
                      SmallOutline{"ellipse1x3", 1, 3, {{0, 3}, {1, 2}, {1, 1}, {1, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GraphicsTest, CircleAcrossTheScreenEdgeKeepsItsOnScreenPixels) {
    setcolor(15);
    circle(320, 240, 100);
    Points whole = shifted(pixels_of(15), -320, -240);
    clear_screen();
    circle(30, 20, 100);
    Points clipped = pixels_of(15);
    Points expected;
    // Only the left and top edges need clipping: around (30, 20) a radius of 100 reaches x = 130
    // and y = 120 at the other sides.
    for (auto [x, y] : whole)
        if (x + 30 >= 0 && y + 20 >= 0) expected.insert({x + 30, y + 20});
    EXPECT_TRUE(SamePoints(clipped, expected));
}

// The angles are in degrees, counter-clockwise from the right. dy grows downwards, so the upper
// half has dy <= 0.
struct ArcCase {
    const char* name;
    int st, end;
    bool (*keep)(int dx, int dy);  // which pixels of the circle the arc holds
};

class ArcTest : public GraphicsTest, public ::testing::WithParamInterface<ArcCase> {};

TEST_P(ArcTest, HoldsThePixelsOfTheCircleInItsAngles) {
    const ArcCase& c = GetParam();
    const int r = 20, cx = 320, cy = 240;
    // Drawn before setcolor, in the starting colour 15, as the full set to choose from. The arc
    // uses 10 so that the two sets cannot be confused.
    circle(cx, cy, r);
    Points expected;
    for (auto [x, y] : pixels_of(15))
        if (c.keep(x - cx, y - cy)) expected.insert({x, y});
    clear_screen();
    setcolor(10);
    arc(cx, cy, c.st, c.end, r);
    EXPECT_TRUE(SamePoints(pixels_of(10), expected));
}

// Both end angles belong to the arc, so the pixels on an axis appear in both adjoining quadrants.
// The cases also fix how angles are read: -90 to 0 equals 270 to 360, an end below the start runs
// on through 0, 0 to 360 is the whole circle, and 0 to 0 is the one pixel at the right.
INSTANTIATE_TEST_SUITE_P(
    Angles, ArcTest,
    ::testing::Values(
        ArcCase{"first_quadrant", 0, 90, [](int dx, int dy) { return dx >= 0 && dy <= 0; }},
        ArcCase{"second_quadrant", 90, 180, [](int dx, int dy) { return dx <= 0 && dy <= 0; }},
        ArcCase{"third_quadrant", 180, 270, [](int dx, int dy) { return dx <= 0 && dy >= 0; }},
        ArcCase{"fourth_quadrant_negative", -90, 0, [](int dx, int dy) { return dx >= 0 && dy >= 0; }},
        ArcCase{"third_quadrant_negative", -180, -90, [](int dx, int dy) { return dx <= 0 && dy >= 0; }},
        ArcCase{"fourth_quadrant_to_360", 270, 360, [](int dx, int dy) { return dx >= 0 && dy >= 0; }},
        ArcCase{"upper_half", 0, 180, [](int, int dy) { return dy <= 0; }},
        ArcCase{"wraps_through_zero", 270, 90, [](int dx, int) { return dx >= 0; }},
        ArcCase{"top_octants", 45, 135, [](int dx, int dy) { return dy < 0 && std::abs(dx) <= -dy; }},
        ArcCase{"full_turn", 0, 360, [](int, int) { return true; }},
        ArcCase{"only_the_right_point", 0, 0, [](int dx, int dy) { return dy == 0 && dx > 0; }}),
    [](const auto& info) { return std::string(info.param.name); });

// The help panel's outline: four lines and four quarter arcs of radius 10.
void panel_outline(int x1, int y1, int x2, int y2) {
    // Each line stops 10 pixels short of the corner, where the quarter arc's centre is level with
    // it. The panel should be at least 20 pixels wide and high, or the shortened lines run
    // backwards.
    line(x1 + 10, y1, x2 - 10, y1);
    line(x1 + 10, y2, x2 - 10, y2);
    line(x1, y1 + 10, x1, y2 - 10);
    line(x2, y1 + 10, x2, y2 - 10);
    arc(x2 - 10, y2 - 10, -90, 0, 10);
    arc(x2 - 10, y1 + 10, 0, 90, 10);
    arc(x1 + 10, y1 + 10, 90, 180, 10);
    arc(x1 + 10, y2 - 10, -180, -90, 10);
}

TEST_F(GraphicsTest, PanelOutlineOfLinesAndArcsIsClosed) {
    setcolor(14);
    panel_outline(100, 100, 200, 150);
    // the arcs' end points meet the lines' end points
    for (Point p : {Point{110, 100}, Point{190, 100}, Point{110, 150}, Point{190, 150}, Point{100, 110},
                    Point{100, 140}, Point{200, 110}, Point{200, 140}})
        EXPECT_EQ(getpixel(p.first, p.second), 14u) << p.first << ", " << p.second;
    // A missing pixel where an arc joins a line would let a 4-connected fill out over the screen,
    // so this is checked before the fill relies on it.
    EXPECT_FALSE(escapes(110, 110, 14));
    setfillstyle(SOLID_FILL, 14);
    // Fill and border are both 14, so the panel becomes one even area.
    floodfill(110, 110, 14);
    EXPECT_EQ(getpixel(150, 125), 14u);
    EXPECT_EQ(getpixel(101, 125), 14u);
    // The four corner points lie outside the rounded corners, and the others are far away or one
    // pixel beyond an edge. They stay black only if the fill kept inside.
    for (Point p : {Point{100, 100}, Point{200, 100}, Point{100, 150}, Point{200, 150}, Point{0, 0},
                    Point{99, 125}, Point{150, 99}, Point{201, 125}, Point{150, 151}})
        EXPECT_EQ(getpixel(p.first, p.second), 0u) << p.first << ", " << p.second;
}

// --- bars and fill patterns -----------------------------------------------------------------

const char kGray20[8] = {char(0xAA), 0x55, char(0xAA), 0x55, char(0xAA), 0x55, char(0xAA), 0x55};

// The colour a tile gives at (x, y): bit 0x80 >> (x & 7) of row y & 7.
int tile_colour(const char* tile, int colour, int x, int y) {
    // The pattern depends on the screen position alone, never on where a shape starts. At (13, 7)
    // the row is 0x55 and the bit 0x80 >> 5 = 0x04, which is set, so the colour shows; at (14, 7)
    // the bit is 0x02, which is clear, and the result is 0.
    return (uint8_t(tile[y & 7]) & (0x80 >> (x & 7))) ? colour : 0;
}

TEST_F(GraphicsTest, BarFillsItsEdgesInTheTileAlignedToTheScreen) {
    paint_busy_background();
    auto before = snapshot();
    // The bar starts at x = 13, y = 7, neither a multiple of 8, so a tile counted from the bar's
    // own corner would come out displaced.
    setfillpattern(kGray20, 3);
    bar(50, 30, 13, 7);  // corners in either order, odd offsets
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 80; ++x) {
            bool inside = x >= 13 && x <= 50 && y >= 7 && y <= 30;
            // Clear bits of the tile are painted 0, not left transparent, so the busy background
            // must vanish inside the bar.
            int want = inside ? tile_colour(kGray20, 3, x, y) : before[y * kScreenWidth + x];
            ASSERT_EQ(int(getpixel(x, y)), want) << x << ", " << y;
        }
    // the checkerboard: the fill colour where x + y is even
    EXPECT_EQ(getpixel(13, 7), 3u);
    EXPECT_EQ(getpixel(14, 7), 0u);
}

TEST_F(GraphicsTest, SetFillPatternKeepsItsOwnCopy) {
    char tile[8] = {char(0xF0), 0, 0, 0, 0, 0, 0, 0};
    setfillpattern(tile, 5);
    // Overwrites the caller's array before drawing. If the library had kept only the pointer, the
    // bar would come out solid and the pixels at (4, 0) and (0, 1) would be 5.
    std::memset(tile, 0xFF, sizeof tile);
    bar(0, 0, 15, 7);
    EXPECT_TRUE(PixelsAre(0, 0, 3, 0, 5, "fillpattern-copy-a"));
    EXPECT_EQ(getpixel(4, 0), 0u);
    EXPECT_EQ(getpixel(0, 1), 0u);
    EXPECT_EQ(getpixel(8, 0), 5u);
}

struct StyleCase {
    int style;
    int set_pixels;  // set bits of the 8 x 8 tile
};

class FillStyleTest : public GraphicsTest, public ::testing::WithParamInterface<StyleCase> {};

TEST_P(FillStyleTest, TileIsEightByEightInTheFillColourOverTheBackground) {
    paint_busy_background();
    setfillstyle(GetParam().style, 6);
    // A 32 x 32 bar starting at a multiple of 8 holds exactly 4 x 4 whole tiles.
    bar(8, 8, 8 + 31, 8 + 31);
    int set = 0;
    for (int y = 8; y < 40; ++y)
        for (int x = 8; x < 40; ++x) {
            int c = getpixel(x, y);
            ASSERT_TRUE(c == 6 || c == 0) << x << ", " << y;
            // Compares with the matching pixel of the first tile, whose corner is (8, 8). For x =
            // 21, x & 7 is 5, so the reference column is 13.
            ASSERT_EQ(c, int(getpixel(8 + (x & 7), 8 + (y & 7)))) << "the tile repeats every 8 pixels";
            // Counts in the first tile only, so the sum can be compared directly with the set bits
            // of one 8 x 8 tile.
            if (y < 16 && x < 16 && c == 6) ++set;
        }
    EXPECT_EQ(set, GetParam().set_pixels);
}

INSTANTIATE_TEST_SUITE_P(Styles, FillStyleTest,
                         ::testing::Values(StyleCase{EMPTY_FILL, 0}, StyleCase{SOLID_FILL, 64}));

TEST_F(GraphicsTest, PatternedStylesAreDistinctDesigns) {
    std::set<Tile> seen;
    // Relies on the style constants from LINE_FILL to CLOSE_DOT_FILL being consecutive numbers.
    for (int style = LINE_FILL; style <= CLOSE_DOT_FILL; ++style) {
        // Colour 9 is neither the fill colour nor black, so a clear bit that left the screen as it
        // was would be noticed.
        clear_screen(9);
        setfillstyle(style, 15);
        bar(0, 0, 7, 7);
        Tile tile;
        int set = 0;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                tile[y * 8 + x] = uint8_t(getpixel(x, y));
                set += getpixel(x, y) == 15;
                EXPECT_TRUE(getpixel(x, y) == 15 || getpixel(x, y) == 0);
            }
        EXPECT_GT(set, 0) << style;
        EXPECT_LT(set, 64) << style;
        // insert reports false when an equal tile is already in the set, which is how a repeated
        // design is found.
        EXPECT_TRUE(seen.insert(tile).second) << "style " << style << " repeats another";
    }
}

// Choosing a built-in style in between must not lose the user's pattern, and USER_FILL takes its
// colour from its own argument: 7, not the 2 given with the pattern.
TEST_F(GraphicsTest, UserFillStyleUsesTheLastUserPattern) {
    setfillpattern(kGray20, 2);
    setfillstyle(SOLID_FILL, 4);
    setfillstyle(USER_FILL, 7);
    bar(0, 0, 7, 1);
    for (int x = 0; x < 8; ++x) {
        EXPECT_EQ(int(getpixel(x, 0)), tile_colour(kGray20, 7, x, 0));
        EXPECT_EQ(int(getpixel(x, 1)), tile_colour(kGray20, 7, x, 1));
    }
}

TEST_F(GraphicsTest, UnknownFillStyleIsAnErrorAndKeepsTheFill) {
    setfillstyle(SOLID_FILL, 4);
    // 99 names no style. The call must record an error and leave both the pattern and the colour
    // alone, so the bar below is still solid 4.
    setfillstyle(99, 7);
    EXPECT_EQ(graphresult(), grError);
    bar(0, 0, 3, 3);
    EXPECT_TRUE(PixelsAre(0, 0, 3, 3, 4, "unknown-style"));
}

// --- filled ellipses ---------------------------------------------------------------------

TEST_F(GraphicsTest, RadioButtonIsAWhiteDiscWithABlackOutline) {
    clear_screen(7);
    const int cx = 105, cy = 55;
    circle(cx, cy, 5);  // the circle's pixels in white, to know the outline
    Points outline = pixels_of(15);
    clear_screen(7);
    setcolor(0);
    setfillstyle(SOLID_FILL, 15);
    fillellipse(cx, cy, 5, 5);
    for (int y = cy - 8; y <= cy + 8; ++y) {
        // Rows without outline pixels keep these start values, so no x lies between left and right
        // and the whole row is expected in the background colour 7.
        int left = INT_MAX, right = INT_MIN;
        for (auto [x, oy] : outline)
            if (oy == y) left = std::min(left, x), right = std::max(right, x);
        for (int x = cx - 8; x <= cx + 8; ++x) {
            int want = outline.count({x, y}) ? 0 : (x > left && x < right) ? 15 : 7;
            ASSERT_EQ(int(getpixel(x, y)), want) << x << ", " << y;
        }
    }
    // the outline stays inside the widget's 11 x 11 square
    EXPECT_TRUE(PixelsAre(0, 0, 639, cy - 6, 7, "radio-above"));
    // the selected dot: radius 2, all black
    setfillstyle(SOLID_FILL, 0);
    // The drawing colour is still 0 from above, so outline and inside are both black. A white ring
    // remains between this dot and the button's outline, as the last two checks show.
    fillellipse(cx, cy, 2, 2);
    for (Point p : {Point{cx, cy}, Point{cx - 2, cy}, Point{cx + 2, cy}, Point{cx, cy - 2}, Point{cx, cy + 2},
                    Point{cx + 1, cy + 1}})
        EXPECT_EQ(getpixel(p.first, p.second), 0u) << p.first << ", " << p.second;
    EXPECT_EQ(getpixel(cx + 3, cy), 15u);
    EXPECT_EQ(getpixel(cx, cy - 3), 15u);
}

// Either radius may be 0, which gives a straight line, or a single pixel when both are.
struct EllipseCase {
    int rx, ry;
};

class EllipseTest : public GraphicsTest, public ::testing::WithParamInterface<EllipseCase> {};

TEST_P(EllipseTest, OutlineIsClosedAndTheInsideFillsEachRowBetweenIt) {
    const int rx = GetParam().rx, ry = GetParam().ry, cx = 320, cy = 240;
    setcolor(12);
    setfillstyle(SOLID_FILL, 1);
    fillellipse(cx, cy, rx, ry);
    Points outline = shifted(pixels_of(12), -cx, -cy);
    int minx = INT_MAX, maxx = INT_MIN, miny = INT_MAX, maxy = INT_MIN;
    for (auto [x, y] : outline) {
        minx = std::min(minx, x), maxx = std::max(maxx, x);
        miny = std::min(miny, y), maxy = std::max(maxy, y);
        EXPECT_TRUE(outline.count({-x, y}) && outline.count({x, -y})) << x << ", " << y;
        // One neighbour is enough here, unlike for the circle: with a radius of 0 the ellipse is a
        // line whose end pixels have just one. The single pixel of 0 x 0 has none and is skipped.
        if (outline.size() > 1) {
            EXPECT_GE(neighbours8(outline, {x, y}), 1);
        }
    }
    EXPECT_EQ(minx, -rx);
    EXPECT_EQ(maxx, rx);
    EXPECT_EQ(miny, -ry);
    EXPECT_EQ(maxy, ry);
    for (int y = 0; y < kScreenHeight; ++y) {
        // The inside is defined by the outline as drawn: what lies strictly between its first and
        // last pixel in a row must be 1. Any remaining pixel, including those in rows the ellipse
        // does not reach, must be 0.
        int left = INT_MAX, right = INT_MIN;
        for (int x = 0; x < kScreenWidth; ++x)
            if (getpixel(x, y) == 12u) left = std::min(left, x), right = std::max(right, x);
        for (int x = 0; x < kScreenWidth; ++x) {
            unsigned c = getpixel(x, y);
            if (c == 12u) continue;
            ASSERT_EQ(c, (x > left && x < right) ? 1u : 0u) << x << ", " << y;
        }
    }
    // closed: the fill does not reach the screen's edge around the outline
    if (rx >= 2 && ry >= 2) {
        EXPECT_FALSE(escapes(cx, cy, 12));
    }
}

INSTANTIATE_TEST_SUITE_P(Radii, EllipseTest,
                         ::testing::Values(EllipseCase{1, 1}, EllipseCase{5, 5}, EllipseCase{30, 8},
                                           EllipseCase{8, 30}, EllipseCase{1, 10}, EllipseCase{10, 1},
                                           EllipseCase{2, 7}, EllipseCase{100, 3}, EllipseCase{300, 200},
                                           EllipseCase{13, 14}, EllipseCase{10, 18},
                                           EllipseCase{15, 43}, EllipseCase{78, 27}, EllipseCase{0, 6}, EllipseCase{6, 0},
                                           EllipseCase{0, 0}));

TEST_F(GraphicsTest, FillEllipseOfEqualRadiiOutlinesTheCircle) {
    for (int r : {1, 2, 5, 9, 30, 77}) {
        clear_screen();
        circle(300, 200, r);
        Points circle_points = pixels_of(15);
        clear_screen();
        setcolor(15);
        // Colour 2 keeps the inside out of pixels_of(15), which leaves the outline alone for the
        // comparison.
        setfillstyle(SOLID_FILL, 2);
        fillellipse(300, 200, r, r);
        EXPECT_TRUE(SamePoints(pixels_of(15), circle_points)) << "radius " << r;
    }
}

// --- flood fill -----------------------------------------------------------------------------

TEST_F(GraphicsTest, FloodFillStopsAtItsBorderAndKeepsIslands) {
    setcolor(15);
    rectangle(100, 100, 200, 150);
    putpixel(150, 125, 15);             // an island of the border colour
    rectangle(120, 110, 130, 120);      // a closed box: its inside stays as it was
    // A pixel of another colour in the closed box shows that the fill neither enters the box nor
    // clears it.
    putpixel(125, 115, 6);
    setfillstyle(SOLID_FILL, 4);
    // Starts in a corner, so the fill has to go round both the island and the box to reach the
    // rest.
    floodfill(101, 101, 15);
    for (int y = 90; y <= 160; ++y)
        for (int x = 90; x <= 210; ++x) {
            bool border = ((x == 100 || x == 200) && y >= 100 && y <= 150) ||
                          ((y == 100 || y == 150) && x >= 100 && x <= 200) || (x == 150 && y == 125) ||
                          ((x == 120 || x == 130) && y >= 110 && y <= 120) ||
                          ((y == 110 || y == 120) && x >= 120 && x <= 130);
            bool boxed = x > 120 && x < 130 && y > 110 && y < 120;
            bool inside = x > 100 && x < 200 && y > 100 && y < 150;
            // The order of the tests matters: the box lies inside the rectangle, so it must be
            // asked for before the general inside, and border pixels before both.
            int want = border ? 15 : boxed ? (x == 125 && y == 115 ? 6 : 0) : inside ? 4 : 0;
            ASSERT_EQ(int(getpixel(x, y)), want) << x << ", " << y;
        }
}

TEST_F(GraphicsTest, FloodFillIsFourConnected) {
    setcolor(15);
    // a diamond of diagonal lines: closed for a 4-connected fill
    line(300, 200, 340, 240);
    // The sides touch only at their corners, pixel to pixel. That holds back a fill that moves
    // along rows and columns, but not one that also steps diagonally.
    line(340, 240, 300, 280);
    line(300, 280, 260, 240);
    line(260, 240, 300, 200);
    setfillstyle(SOLID_FILL, 2);
    floodfill(300, 240, 15);
    EXPECT_EQ(getpixel(300, 240), 2u);
    EXPECT_EQ(getpixel(300, 201), 2u);
    // Just outside the top of the diamond. From (300, 201) a diagonal step between the border
    // pixels (300, 200) and (301, 201) would land here, so black shows that no such step is taken.
    EXPECT_EQ(getpixel(301, 200), 0u);
    EXPECT_EQ(getpixel(0, 0), 0u);
}

TEST_F(GraphicsTest, FloodFillWithoutABorderFillsTheScreen) {
    setfillstyle(SOLID_FILL, 2);
    floodfill(5, 5, 15);
    EXPECT_TRUE(PixelsAre(0, 0, 639, 479, 2, "flood-unbounded"));
}

TEST_F(GraphicsTest, FloodFillInTheRegionsOwnColourEnds) {
    setcolor(15);
    rectangle(10, 10, 50, 50);
    auto before = snapshot();
    // The fill colour equals the colour already there, so painted and unpainted pixels look the
    // same. A fill that told them apart by colour alone might never finish; this one has to end
    // and change nothing.
    setfillstyle(SOLID_FILL, 0);
    floodfill(30, 30, 15);
    EXPECT_TRUE(SameScreen(before, "flood-same-colour"));
}

TEST_F(GraphicsTest, FloodFillPaintsTheTileAlignedToTheScreen) {
    setcolor(15);
    rectangle(10, 10, 50, 50);
    // Half of the tile is black like the region, so the fill has to go on past pixels whose colour
    // it does not change.
    setfillpattern(kGray20, 1);
    floodfill(30, 30, 15);
    for (int y = 11; y < 50; ++y)
        for (int x = 11; x < 50; ++x) ASSERT_EQ(int(getpixel(x, y)), tile_colour(kGray20, 1, x, y));
}

TEST_F(GraphicsTest, FloodFillFromTheBorderOrOffScreenDoesNothing) {
    setcolor(15);
    rectangle(10, 10, 50, 50);
    auto before = snapshot();
    setfillstyle(SOLID_FILL, 3);
    // The first seed is on the border itself. The others are off the screen, with (30, 480) just
    // one row below it and the last at the limits of int.
    floodfill(10, 30, 15);
    floodfill(-1, 30, 15);
    floodfill(30, 480, 15);
    floodfill(INT_MIN, INT_MAX, 15);
    EXPECT_TRUE(SameScreen(before, "flood-no-seed"));
}

// --- text -----------------------------------------------------------------------------------

bool printable(int code) { return (code >= 0x21 && code <= 0x7E) || (code >= 0x80 && code <= 0xA5); }

TEST_F(GraphicsTest, EveryGlyphDrawsOnlyItsOwnPixelsInsideItsCell) {
    // Neither coordinate is a multiple of 8, so drawing that only works on a grid of 8 x 8 cells
    // would fail.
    const int x0 = 203, y0 = 101;
    paint_busy_background();
    const auto busy_screen = snapshot();
    // Starts at 1 because code 0 ends the string. Codes from 128 up are stored in a char that may
    // be negative, so they also test how the library turns a char into a glyph number.
    for (int code = 1; code < 256; ++code) {
        char s[2] = {char(code), 0};
        clear_screen();
        setcolor(15);
        outtextxy(x0, y0, s);
        Points glyph = pixels_of(15);
        for (auto [x, y] : glyph) {
            // the cell's last column and last row stay blank
            EXPECT_TRUE(x >= x0 && x < x0 + 7 && y >= y0 && y < y0 + 7) << "code " << code << " at " << x << ", " << y;
        }
        if (printable(code)) {
            EXPECT_FALSE(glyph.empty()) << "code " << code << " has no glyph";
        } else {
            EXPECT_TRUE(glyph.empty()) << "code " << code << " should be blank";
        }
        // over a busy picture exactly the same pixels change, to the drawing colour
        std::memcpy(platform::framebuffer().pixels, busy_screen.data(), busy_screen.size());
        // The second drawing uses 8 in place of 15, which shows that the glyph follows the current
        // colour. The expected screen is the busy one with only the glyph's pixels replaced, so a
        // painted cell background would fail.
        setcolor(8);
        outtextxy(x0, y0, s);
        auto expected = busy_screen;
        for (auto [x, y] : glyph) expected[y * kScreenWidth + x] = 8;
        ASSERT_TRUE(snapshot() == expected) << "code " << code << " drew pixels that are not its glyph";
    }
}

TEST_F(GraphicsTest, GlyphsAreAllDifferent) {
    std::set<Tile> seen;
    // Blank codes are left out since they would all be equal. The 94 codes from 0x21 to 0x7E and
    // the 38 from 0x80 to 0xA5 must give 132 different cells.
    for (int code = 0x21; code <= 0xA5; ++code) {
        if (!printable(code)) continue;
        clear_screen();
        char s[2] = {char(code), 0};
        outtextxy(0, 0, s);
        Tile cell;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) cell[y * 8 + x] = uint8_t(getpixel(x, y));
        EXPECT_TRUE(seen.insert(cell).second) << "code " << code << " looks like another";
    }
}

TEST_F(GraphicsTest, TextAdvancesEightPixelsPerCharacterBlankOrNot) {
    outtextxy(0, 0, "A");
    Points a = pixels_of(15);
    clear_screen();
    // The space after \x01 is needed: written directly before the A, the escape would take it as a
    // further hex digit. The two blank characters advance 16 pixels, so the A lands at x = 116.
    outtextxy(100, 50, "\x01 A");
    EXPECT_TRUE(SamePoints(pixels_of(15), shifted(a, 116, 50)));
}

TEST_F(GraphicsTest, TextIsClippedAtTheEdgesWithoutWrapping) {
    outtextxy(0, 0, "W");
    Points w = pixels_of(15);
    clear_screen();
    // Leaves only the first four columns and rows of the cell on the screen, 636 to 639 and 476 to
    // 479.
    outtextxy(636, 476, "W");
    Points expected;
    for (auto [x, y] : shifted(w, 636, 476))
        if (x < kScreenWidth && y < kScreenHeight) expected.insert({x, y});
    // Guards against an empty comparison: if no glyph pixel fell on the screen, the next check
    // would pass without any text drawn.
    EXPECT_FALSE(expected.empty());
    EXPECT_TRUE(SamePoints(pixels_of(15), expected));
}

// --- saved areas ------------------------------------------------------------------------

struct SizeCase {
    // Corners are inclusive and may come in either order. A size of 0 means the area cannot be
    // saved.
    int left, top, right, bottom;
    unsigned bytes;
};

class ImageSizeTest : public GraphicsTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(ImageSizeTest, HeaderPlusHalfAByteAPixelRowsPadded) {
    const SizeCase& c = GetParam();
    EXPECT_EQ(imagesize(c.left, c.top, c.right, c.bottom), c.bytes);
}

// The size is 4 + rows * ((width + 1) / 2). Three pixels in one row take 4 + 2 = 6 bytes. 640 x
// 204 gives 65284, while one more row gives 65604, past 16 bits, so the answer is 0. A row of
// 65536 pixels would need only 32772 bytes but is refused too, as its width does not fit the
// two-byte header field.
INSTANTIATE_TEST_SUITE_P(
    Areas, ImageSizeTest,
    ::testing::Values(SizeCase{0, 0, 0, 0, 5}, SizeCase{0, 0, 1, 0, 5}, SizeCase{0, 0, 2, 0, 6},
                      SizeCase{0, 0, 9, 9, 54}, SizeCase{9, 9, 0, 0, 54}, SizeCase{10, 20, 140, 35, 4 + 16 * 66},
                      SizeCase{0, 0, 639, 203, 65284}, SizeCase{0, 0, 639, 204, 0}, SizeCase{0, 0, 639, 479, 0},
                      SizeCase{-5, -5, 5, 5, 4 + 11 * 6}, SizeCase{0, 0, 65534, 0, 4 + 32768},
                      SizeCase{0, 0, 65535, 0, 0}, SizeCase{INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0},
                      SizeCase{0, INT_MIN, 0, INT_MAX, 0}));

TEST_F(GraphicsTest, SavedAreaHasItsHeaderAndPixelsTwoToAByte) {
    putpixel(10, 20, 0xA);
    putpixel(11, 20, 0x5);
    putpixel(12, 20, 0xF);
    putpixel(10, 21, 0x3);
    uint8_t buf[16];
    std::memset(buf, 0xEE, sizeof buf);
    ASSERT_EQ(imagesize(10, 20, 12, 21), 8u);
    getimage(10, 20, 12, 21, buf);
    // Width 3 and height 2 come first, each in two bytes with the low one first. The left pixel of
    // a pair is the high half: 0xA and 0x5 make 0xA5. The third pixel has no partner, so its byte
    // is 0xF0.
    const uint8_t want[8] = {3, 0, 2, 0, 0xA5, 0xF0, 0x30, 0x00};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(buf[i], want[i]) << i;
    EXPECT_EQ(buf[8], 0xEE) << "written past the area's size";
}

TEST_F(GraphicsTest, TilesOfTheWholeScreenComeBackByteForByte) {
    paint_busy_background();
    auto original = snapshot();
    // odd widths and heights so that rows end on half bytes
    std::vector<std::vector<uint8_t>> saved;
    std::vector<Point> corners;
    // The steps give 4 columns and 5 rows of tiles. The last column is the single pixel column 639
    // and the last row is 92 high, so cut-off tiles are covered as well.
    for (int y = 0; y < kScreenHeight; y += 97)
        for (int x = 0; x < kScreenWidth; x += 213) {
            int right = std::min(x + 212, kScreenWidth - 1), bottom = std::min(y + 96, kScreenHeight - 1);
            uint16_t n = imagesize(x, y, right, bottom);
            // A size of 0 would give an empty buffer for getimage to write into, so the test stops
            // here in that case.
            ASSERT_GT(n, 0u);
            saved.emplace_back(n);
            getimage(x, y, right, bottom, saved.back().data());
            corners.push_back({x, y});
        }
    // Wipes the screen only after the last tile is saved, so what comes back can only be from the
    // buffers.
    clear_screen();
    for (size_t i = 0; i < saved.size(); ++i) putimage(corners[i].first, corners[i].second, saved[i].data(), COPY_PUT);
    EXPECT_TRUE(SameScreen(original, "tiles-round-trip"));
}

TEST_F(GraphicsTest, SavedAreaOffScreenReadsBlack) {
    clear_screen(9);
    // The area is 4 x 2 and reaches the screen only in its lower right: x = 0 and 1 at y = 0. Put
    // back at (10, 10), those two pixels land at (12, 11) and (13, 11).
    std::vector<uint8_t> buf(imagesize(-2, -1, 1, 0));
    getimage(-2, -1, 1, 0, buf.data());
    // Colour 5 differs from both expected colours, so black in the result was written by putimage
    // and not left over.
    clear_screen(5);
    putimage(10, 10, buf.data(), COPY_PUT);
    EXPECT_TRUE(PixelsAre(10, 10, 11, 11, 0, "offscreen-read-part"));
    EXPECT_TRUE(PixelsAre(12, 11, 13, 11, 9, "offscreen-read-screen"));
}

TEST_F(GraphicsTest, PutImageIsClippedAtEveryEdge) {
    // a 21 x 11 image of distinct colours
    for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 21; ++x) putpixel(x, y, 1 + (x + 2 * y) % 15);
    std::vector<uint8_t> img(imagesize(0, 0, 20, 10));
    getimage(0, 0, 20, 10, img.data());
    // Besides positions across the edges and corners there are three that just miss the screen:
    // -21 is the image's width to the left, and 640 and 480 are the first column and row outside.
    const Point places[] = {{-5, 100}, {630, 100}, {300, -4}, {300, 475}, {-10, -5},
                            {625, 472}, {-21, 0}, {640, 0}, {0, 480}, {INT_MIN, INT_MIN}, {INT_MAX, 0}};
    for (Point at : places) {
        clear_screen();
        putimage(at.first, at.second, img.data(), COPY_PUT);
        for (int y = 0; y < kScreenHeight; ++y)
            for (int x = 0; x < kScreenWidth; ++x) {
                // 64 bits because x - INT_MIN overflows an int. For the image put at (-5, 100),
                // the screen pixel (0, 100) gives ix = 5 and iy = 0, so colour 6 is expected.
                int64_t ix = int64_t{x} - at.first, iy = int64_t{y} - at.second;
                int want = (ix >= 0 && ix < 21 && iy >= 0 && iy < 11) ? 1 + int(ix + 2 * iy) % 15 : 0;
                ASSERT_EQ(int(getpixel(x, y)), want) << "put at " << at.first << ", " << at.second << ": " << x
                                                      << ", " << y;
            }
    }
}

// dst is the pixel already on the screen, src the one in the image, and result what is left after
// putimage.
struct OpCase {
    int op;
    int dst, src, result;
};

class PutOpTest : public GraphicsTest, public ::testing::WithParamInterface<OpCase> {};

TEST_P(PutOpTest, CombinesEachPixelWithTheScreen) {
    const OpCase& c = GetParam();
    putpixel(0, 0, c.src);
    // One pixel needs exactly 5 bytes: the header of 4 and one half-used byte.
    uint8_t img[5];
    getimage(0, 0, 0, 0, img);
    putpixel(50, 60, c.dst);
    putimage(50, 60, img, c.op);
    EXPECT_EQ(int(getpixel(50, 60)), c.result);
}

// The values are four bits wide. 0xC and 0x5 differ in two bits and share one, so XOR, OR and AND
// give 0x9, 0xD and 0x4. NOT_PUT inverts the image within four bits and ignores the screen: 0x5
// becomes 0xA.
INSTANTIATE_TEST_SUITE_P(Ops, PutOpTest,
                         ::testing::Values(OpCase{COPY_PUT, 0xC, 0x5, 0x5}, OpCase{XOR_PUT, 0xC, 0x5, 0x9},
                                           OpCase{OR_PUT, 0xC, 0x5, 0xD}, OpCase{AND_PUT, 0xC, 0x5, 0x4},
                                           OpCase{NOT_PUT, 0xC, 0x5, 0xA}, OpCase{NOT_PUT, 0x3, 0xF, 0x0},
                                           OpCase{XOR_PUT, 0xF, 0xF, 0x0}, OpCase{COPY_PUT, 0x7, 0x0, 0x0}));

TEST_F(GraphicsTest, AreaTooLargeIsSavedEmptyAndPutBackAsNothing) {
    paint_busy_background();
    auto before = snapshot();
    uint8_t buf[8];
    std::memset(buf, 0xEE, sizeof buf);
    // The whole screen has an imagesize of 0, so only the four header bytes may be written. The
    // small buffer depends on that.
    getimage(0, 0, 639, 479, buf);
    EXPECT_EQ(buf[0] | buf[1] | buf[2] | buf[3], 0) << "an empty image has width and height 0";
    EXPECT_EQ(buf[4], 0xEE) << "an empty image is its header alone";
    putimage(0, 0, buf, COPY_PUT);
    // Null buffers must be accepted by both calls without touching the screen.
    putimage(0, 0, nullptr, COPY_PUT);
    getimage(0, 0, 10, 10, nullptr);
    EXPECT_TRUE(SameScreen(before, "empty-image"));
}

// --- far off screen --------------------------------------------------------------------------

struct FarCase {
    // The name serves both as the test name and as the label of the screen comparison. draw is a
    // plain function pointer, so its lambdas cannot capture anything.
    const char* name;
    void (*draw)();
};

class FarOffScreenTest : public GraphicsTest, public ::testing::WithParamInterface<FarCase> {};

TEST_P(FarOffScreenTest, ChangesNothing) {
    paint_busy_background();
    auto before = snapshot();
    setcolor(15);
    // Both colours are white so that any outline or inside that strays onto the busy background
    // can show up in the comparison.
    setfillstyle(SOLID_FILL, 15);
    GetParam().draw();
    EXPECT_TRUE(SameScreen(before, GetParam().name));
}

// Many of these make simple int arithmetic overflow, such as a centre of 320 plus a radius of
// INT_MAX, which could wrap back onto the screen. Others miss by one pixel: the ellipse centred at
// -100 with radius 99 ends at x = -1. Shapes around the screen have their whole outline outside
// it.
INSTANTIATE_TEST_SUITE_P(
    Shapes, FarOffScreenTest,
    ::testing::Values(
        FarCase{"line_far_left", [] { line(INT_MIN, INT_MIN, INT_MIN, INT_MAX); }},
        FarCase{"line_far_right", [] { line(INT_MAX, INT_MIN, INT_MAX - 5, INT_MAX); }},
        FarCase{"line_above", [] { line(INT_MIN, -1, INT_MAX, INT_MIN); }},
        FarCase{"line_below", [] { line(INT_MIN, 480, INT_MAX, INT_MAX); }},
        FarCase{"rectangle_around", [] { rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX); }},
        FarCase{"circle_around", [] { circle(320, 240, INT_MAX); }},
        FarCase{"circle_far", [] { circle(INT_MIN, INT_MAX, INT_MAX); }},
        FarCase{"circle_negative_radius", [] { circle(320, 240, -5); }},
        FarCase{"arc_around", [] { arc(320, 240, 0, 360, INT_MAX); }},
        FarCase{"ellipse_far", [] { fillellipse(INT_MAX, INT_MIN, 10, 10); }},
        FarCase{"ellipse_beside", [] { fillellipse(-100, 240, 99, INT_MAX); }},
        FarCase{"bar_far", [] { bar(INT_MIN, INT_MIN, -1, INT_MAX); }},
        FarCase{"text_far_right", [] { outtextxy(INT_MAX, 0, "abc"); }},
        FarCase{"text_far_left", [] { outtextxy(INT_MIN, 100, "abc"); }},
        FarCase{"text_below", [] { outtextxy(0, INT_MAX, "abc"); }},
        FarCase{"text_above", [] { outtextxy(0, INT_MIN, "abc"); }},
        FarCase{"text_null", [] { outtextxy(0, 0, nullptr); }},
        FarCase{"pixel_outside", [] { putpixel(-1, 0, 1), putpixel(640, 0, 1), putpixel(0, 480, 1), putpixel(INT_MIN, INT_MAX, 1); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GraphicsTest, HugeShapesCoveringTheScreenStillDrawIt) {
    setfillstyle(SOLID_FILL, 4);
    // The outline is far outside, but the inside covers the screen, so skipping a shape because
    // its outline cannot be seen would be wrong here.
    fillellipse(320, 240, INT_MAX, INT_MAX);
    EXPECT_TRUE(PixelsAre(0, 0, 639, 479, 4, "huge-ellipse"));
    setfillstyle(SOLID_FILL, 5);
    bar(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    EXPECT_TRUE(PixelsAre(0, 0, 639, 479, 5, "huge-bar"));
    // a circle so large that its piece on screen is a straight row
    clear_screen();
    // The top of the circle is at y = 240. At x = 0, 320 pixels from the centre, the curve has
    // dropped by only 320 * 320 / (2 * 10^9), about 0.00005 of a pixel, so the row never changes.
    circle(320, 1000000000, 1000000000 - 240);
    EXPECT_TRUE(PixelsAre(0, 240, 639, 240, 15, "huge-circle-row"));
    EXPECT_EQ(pixels_of(15).size(), 640u);
}

TEST_F(GraphicsTest, PixelsOffScreenReadAsZero) {
    // A background other than 0 is needed, so that the zeros below come from being off the screen
    // and not from its contents.
    clear_screen(7);
    EXPECT_EQ(getpixel(-1, 0), 0u);
    EXPECT_EQ(getpixel(0, -1), 0u);
    EXPECT_EQ(getpixel(640, 0), 0u);
    EXPECT_EQ(getpixel(0, 480), 0u);
    EXPECT_EQ(getpixel(639, 479), 7u);
    EXPECT_EQ(getmaxx(), 639);
    EXPECT_EQ(getmaxy(), 479);
}

// --- start-up and errors ------------------------------------------------------------------

TEST_F(GraphicsTest, StartUpClearsTheScreenAndResetsTheState) {
    paint_busy_background();
    setcolor(3);
    setfillstyle(HATCH_FILL, 2);
    closegraph();
    // DETECT asks the library to choose; initgraph writes its choice back through both pointers,
    // as checked below.
    int driver = DETECT, mode = 0;
    initgraph(&driver, &mode, "");
    EXPECT_EQ(graphresult(), grOk);
    EXPECT_EQ(driver, VGA);
    EXPECT_EQ(mode, VGAHI);
    EXPECT_TRUE(PixelsAre(0, 0, 639, 479, 0, "startup-black"));
    EXPECT_EQ(getcolor(), 15);
    EXPECT_EQ(getbkcolor(), 0);
    // Drawn without setting a fill first: solid white shows that the hatch style and colour 2
    // chosen earlier are gone.
    bar(0, 0, 7, 7);
    EXPECT_TRUE(PixelsAre(0, 0, 7, 7, 15, "startup-fill"));
}

TEST_F(GraphicsTest, StartUpWithAnUnknownBackendFailsAndChangesNothing) {
    closegraph();
    setenv("JEUVIE_VIDEO", "no-such-backend", 1);
    paint_busy_background();
    setcolor(3);
    auto before = snapshot();
    // -7 is a mark to show that a failed start writes nothing back, neither to mode nor to driver.
    int driver = DETECT, mode = -7;
    initgraph(&driver, &mode, "");
    // The variable belongs to the whole process. It is set back at once because the second
    // initgraph below, and any later test in this process, would otherwise fail to start.
    setenv("JEUVIE_VIDEO", "none", 1);
    // graphresult clears the stored code as it returns it, so the failure has to be read before
    // anything else asks for the result.
    EXPECT_EQ(graphresult(), grNotDetected);
    EXPECT_EQ(graphresult(), grOk) << "reading the result clears it";
    EXPECT_EQ(driver, DETECT);
    EXPECT_EQ(mode, -7);
    EXPECT_EQ(getcolor(), 3);
    EXPECT_TRUE(SameScreen(before, "startup-failed"));
    // A failed start must not block the next one. driver still holds DETECT, so it can be passed
    // again as it is.
    initgraph(&driver, &mode, "");
    EXPECT_EQ(graphresult(), grOk);
    EXPECT_EQ(driver, VGA);
}

struct MessageCase {
    int code;
    const char* text;
};

// Built directly on TestWithParam and not on the graphics fixture, as the texts are looked up
// without a screen.
class ErrorMessageTest : public ::testing::TestWithParam<MessageCase> {};

TEST_P(ErrorMessageTest, TextOfTheCode) { EXPECT_STREQ(grapherrormsg(GetParam().code), GetParam().text); }

// Codes without a text of their own give the general message with the number in it: the gaps at
// -15 and -19, a positive code, and INT_MIN, whose sign cannot be removed within an int. -11 is
// the general error itself and shows no number.
INSTANTIATE_TEST_SUITE_P(
    Codes, ErrorMessageTest,
    ::testing::Values(MessageCase{0, "No error"}, MessageCase{-1, "(BGI) graphics not installed"},
                      MessageCase{-2, "Graphics hardware not detected"},
                      MessageCase{-3, "Device driver file not found (VGA.DRV)"},
                      MessageCase{-4, "Invalid device driver file (VGA.DRV)"},
                      MessageCase{-5, "Not enough memory to load driver"},
                      MessageCase{-6, "Out of memory in scan fill"}, MessageCase{-7, "Out of memory in flood fill"},
                      MessageCase{-8, "Font file not found (8X8.FNT)"},
                      MessageCase{-9, "Not enough memory to load font"},
                      MessageCase{-10, "Invalid graphics mode for selected driver"},
                      MessageCase{-11, "Graphics error"}, MessageCase{-12, "Graphics I/O error"},
                      MessageCase{-13, "Invalid font file (8X8.FNT)"}, MessageCase{-14, "Invalid font number"},
                      MessageCase{-15, "Graphics error (-15)"}, MessageCase{-16, "Invalid Printer Initialize"},
                      MessageCase{-17, "Printer Module Not Linked"}, MessageCase{-18, "Invalid File Version Number"},
                      MessageCase{-19, "Graphics error (-19)"}, MessageCase{7, "Graphics error (7)"},
                      MessageCase{INT_MIN, "Graphics error (-2147483648)"}));

}  // namespace
