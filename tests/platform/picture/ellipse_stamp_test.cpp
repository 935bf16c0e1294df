// ellipse_stamp_test: circles, arcs and filled ellipses drawn from kept
// stamps are, pixel by pixel over the whole screen, the midpoint outline as
// stated (worked out here by exhaustive search, without the library's
// square roots, windows or stamps), clipped by the screen's edges: for every
// radius from 0 to 64 (the game's 5, the radio button's 5 and 2, the help
// panel's 10 among them), radii about the largest stamp and beyond, and
// centres on both sides of every edge and corner of the screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/graphics.h"
#include "platform/picture/framebuffer.h"
#include "support/graphics_fixture.h"
#include "support/picture.h"

namespace {

using platform::kScreenHeight;
using platform::kScreenWidth;
using Offset = std::pair<int64_t, int64_t>;  // dx right, dy down from the centre
using Screen = std::vector<uint8_t>;

int64_t sq(int64_t v) { return v * v; }

// The highest d in 1..q whose midpoint (c, d - 1/2) lies inside the ellipse
// of radius p along c and q along d, or 0 when none does.
int64_t highest_inside(int64_t p, int64_t q, int64_t c) {
    for (int64_t d = q; d >= 1; --d)
        if (sq(2 * d - 1) * sq(p) < 4 * sq(q) * (sq(p) - sq(c))) return d;
    return 0;
}

// The first quadrant of the outline (b up from the centre): one pixel a
// column while the outline is flatter than 45 degrees (ry^2 a <= rx^2 top),
// then one pixel a row, each column and row running on to one past its
// neighbour's pixel.
std::set<Offset> stated_quadrant(int64_t rx, int64_t ry) {
    std::vector<int64_t> top(rx + 1);
    for (int64_t a = 0; a <= rx; ++a) top[a] = highest_inside(rx, ry, a);
    int64_t a_end = 0;
    while (a_end < rx && sq(ry) * (a_end + 1) <= sq(rx) * top[a_end + 1]) ++a_end;
    std::set<Offset> q;
    for (int64_t a = 0; a <= a_end; ++a) {
        int64_t lo = a == a_end ? top[a] : std::min(top[a], top[a + 1] + 1);
        for (int64_t b = lo; b <= top[a]; ++b) q.insert({a, b});
    }
    const int64_t b_end = top[a_end] - 1;
    for (int64_t b = 0; b <= b_end; ++b) {
        int64_t end = highest_inside(ry, rx, b);
        int64_t next = b == b_end ? a_end : highest_inside(ry, rx, b + 1);
        for (int64_t a = std::min(end, next + 1); a <= end; ++a) q.insert({a, b});
    }
    return q;
}

// The whole outline: the quadrant's four mirrors; a zero radius gives the
// segment through the centre, a negative one nothing.
std::vector<Offset> stated_outline(int64_t rx, int64_t ry) {
    std::set<Offset> all;
    if (rx < 0 || ry < 0) return {};
    if (rx == 0 || ry == 0) {
        for (int64_t dy = -ry; dy <= ry; ++dy)
            for (int64_t dx = -rx; dx <= rx; ++dx) all.insert({dx, dy});
    } else {
        for (auto [a, b] : stated_quadrant(rx, ry))
            for (int sx : {1, -1})
                for (int sy : {1, -1}) all.insert({sx * a, sy * b});
    }
    return {all.begin(), all.end()};
}

bool on_screen(int64_t x, int64_t y) { return x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight; }

void put(Screen& s, int64_t x, int64_t y, int colour) {
    if (on_screen(x, y)) s[static_cast<size_t>(y * kScreenWidth + x)] = static_cast<uint8_t>(colour);
}

// Centres on both sides of the left and right edges (up to one radius
// beyond), and one in the middle; the same along y.
std::vector<int> crossings(int r, int last, bool many) {
    if (!many) return {-r, -r + 1, 0, r, last / 2, last - r + 1, last + r};
    return {-r - 1, -r, -r + 1, -1, 0, r - 1, r, last / 2, last - r, last - r + 1, last, last + 1, last + r,
            last + r + 1};
}

struct Centre {
    int x, y;
};

std::vector<Centre> centres(int rx, int ry, bool many) {
    std::vector<Centre> out;
    for (int x : crossings(rx, kScreenWidth - 1, many))
        for (int y : crossings(ry, kScreenHeight - 1, many)) out.push_back({x, y});
    return out;
}

std::string where(const char* shape, int rx, int ry, Centre c) {
    return std::string(shape) + " rx " + std::to_string(rx) + " ry " + std::to_string(ry) + " at (" +
           std::to_string(c.x) + ", " + std::to_string(c.y) + ")";
}

class EllipseStampTest : public GraphicsFixture {
  protected:
    static constexpr int kOutline = 12, kFill = 9;

    // A busy background in none of the colours drawn here, so that every
    // pixel written shows.
    void SetUp() override {
        GraphicsFixture::SetUp();
        std::vector<uint8_t> colours;
        for (int c = 1; c < 16; ++c)
            if (c != kOutline && c != kFill) colours.push_back(static_cast<uint8_t>(c));
        background_.resize(sizeof platform::framebuffer().pixels);
        for (int y = 0; y < kScreenHeight; ++y)
            for (int x = 0; x < kScreenWidth; ++x)
                background_[y * kScreenWidth + x] = colours[busy(x, y) % colours.size()];
    }

    void start() { std::memcpy(platform::framebuffer().pixels, background_.data(), background_.size()); }

    Screen with_outline(const std::vector<Offset>& outline, Centre c) const {
        Screen s = background_;
        for (auto [dx, dy] : outline) put(s, c.x + dx, c.y + dy, kOutline);
        return s;
    }

    // The whole screen as expected; the pictures are written only on a failure.
    static ::testing::AssertionResult Same(const Screen& expected, const std::string& name) {
        if (std::memcmp(platform::framebuffer().pixels, expected.data(), expected.size()) == 0)
            return ::testing::AssertionSuccess();
        return SameScreen(expected, name.c_str());
    }

    Screen background_;
};

TEST_F(EllipseStampTest, CircleIsTheStatedOutlineClippedByEveryEdge) {
    setcolor(kOutline);
    std::vector<int> radii;
    for (int r = 0; r <= 64; ++r) radii.push_back(r);
    for (int r : {100, 239, 510, 511, 512, 700}) radii.push_back(r);
    for (int r : radii) {
        const std::vector<Offset> outline = stated_outline(r, r);
        for (Centre c : centres(r, r, r <= 64)) {
            start();
            circle(c.x, c.y, r);
            ASSERT_TRUE(Same(with_outline(outline, c), "stamp-circle")) << where("circle", r, r, c);
        }
    }
}

// Radii taken in turn, more of them than are kept: a stamp found again, made
// again or just made draws the same.
TEST_F(EllipseStampTest, CirclesOfRadiiTakenInTurnStayTheStatedOutline) {
    setcolor(kOutline);
    const Centre c{320, 240};
    for (int round = 0; round < 3; ++round)
        for (int r = 1; r <= 40; ++r)
            for (int radius : {5, r}) {
                start();
                circle(c.x, c.y, radius);
                ASSERT_TRUE(Same(with_outline(stated_outline(radius, radius), c), "stamp-turns"))
                    << where("circle", radius, radius, c) << " round " << round;
            }
}

TEST_F(EllipseStampTest, NegativeRadiusDrawsNothing) {
    setcolor(kOutline);
    setfillstyle(SOLID_FILL, kFill);
    for (Centre c : centres(3, 3, true)) {
        start();
        circle(c.x, c.y, -3);
        arc(c.x, c.y, 0, 360, -3);
        fillellipse(c.x, c.y, -3, 3);
        fillellipse(c.x, c.y, 3, -3);
        ASSERT_TRUE(Same(background_, "stamp-negative")) << where("negative", -3, -3, c);
    }
}

// The help panel's quarter corners and a few longer arcs, each the circle's
// pixels in its quadrants, both axes' end points included.
struct ArcCase {
    const char* name;
    int st, end;
    bool (*keep)(int64_t dx, int64_t dy);  // screen y down
};

const ArcCase kArcs[] = {
    {"bottom_right", -90, 0, [](int64_t dx, int64_t dy) { return dx >= 0 && dy >= 0; }},
    {"top_right", 0, 90, [](int64_t dx, int64_t dy) { return dx >= 0 && dy <= 0; }},
    {"top_left", 90, 180, [](int64_t dx, int64_t dy) { return dx <= 0 && dy <= 0; }},
    {"bottom_left", -180, -90, [](int64_t dx, int64_t dy) { return dx <= 0 && dy >= 0; }},
    {"right_half", 270, 90, [](int64_t dx, int64_t) { return dx >= 0; }},
    {"full_turn", 0, 360, [](int64_t, int64_t) { return true; }},
};

TEST_F(EllipseStampTest, ArcIsTheStatedOutlineInItsQuadrantsClippedByEveryEdge) {
    setcolor(kOutline);
    for (int r = 0; r <= 64; ++r) {
        const std::vector<Offset> outline = stated_outline(r, r);
        for (const ArcCase& a : kArcs) {
            std::vector<Offset> kept;
            for (auto [dx, dy] : outline)
                if (a.keep(dx, dy)) kept.push_back({dx, dy});
            for (Centre c : centres(r, r, false)) {
                start();
                arc(c.x, c.y, a.st, a.end, r);
                ASSERT_TRUE(Same(with_outline(kept, c), "stamp-arc")) << where(a.name, r, r, c);
            }
        }
    }
}

// Filled: each row strictly between the outline's outermost pixels of that
// row in the fill (here the checkerboard: the fill colour where x + y is
// even, black elsewhere), then the outline over it. A flat ellipse (a zero
// radius) is its outline alone.
TEST_F(EllipseStampTest, FilledEllipseIsTheStatedInsideAndOutlineClippedByEveryEdge) {
    const char checker[8] = {char(0xAA), 0x55, char(0xAA), 0x55, char(0xAA), 0x55, char(0xAA), 0x55};
    setcolor(kOutline);
    setfillpattern(checker, kFill);
    std::vector<std::pair<int, int>> radii;
    for (int rx = 0; rx <= 20; ++rx)
        for (int ry = 0; ry <= 20; ++ry) radii.push_back({rx, ry});
    for (int r = 21; r <= 64; ++r) radii.push_back({r, r});
    for (int r : {200, 511, 512}) radii.push_back({r, r - 150});
    for (auto [rx, ry] : radii) {
        const std::vector<Offset> outline = stated_outline(rx, ry);
        std::vector<int64_t> rightmost(ry + 1, 0);
        for (auto [dx, dy] : outline) rightmost[std::abs(dy)] = std::max(rightmost[std::abs(dy)], dx);
        for (Centre c : centres(rx, ry, false)) {
            Screen expected = background_;
            for (int64_t dy = -ry; rx > 0 && ry > 0 && dy <= ry; ++dy)
                for (int64_t x = c.x - rightmost[std::abs(dy)] + 1; x <= c.x + rightmost[std::abs(dy)] - 1; ++x)
                    put(expected, x, c.y + dy, (x + c.y + dy) % 2 == 0 ? kFill : 0);
            for (auto [dx, dy] : outline) put(expected, c.x + dx, c.y + dy, kOutline);
            start();
            fillellipse(c.x, c.y, rx, ry);
            ASSERT_TRUE(Same(expected, "stamp-fillellipse")) << where("fillellipse", rx, ry, c);
        }
    }
}

}  // namespace
