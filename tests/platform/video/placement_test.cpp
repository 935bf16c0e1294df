// placement_test: the picture's place in windows of many sizes, the screen
// pixel each window pixel shows, and the mouse mapped back through it.
#include "platform/video/desktop/placement.h"

#include <gtest/gtest.h>

namespace {

using platform::video::place_picture;
using platform::video::Placement;
using platform::video::Rect;

struct PlaceCase {
    int w, h;
    Rect area;
};

TEST(Placement, LargestWholeFactorCentredElseScaledDownWhole) {
    const PlaceCase cases[] = {
        {640, 480, {0, 0, 640, 480}},       {1280, 960, {0, 0, 1280, 960}},
        {1400, 1000, {60, 20, 1280, 960}},  {1279, 2000, {319, 760, 640, 480}},
        {1920, 1080, {320, 60, 1280, 960}}, {320, 240, {0, 0, 320, 240}},
        {320, 480, {0, 120, 320, 240}},     {800, 300, {200, 0, 400, 300}},
        {639, 480, {0, 0, 639, 479}},       {1, 1, {0, 0, 1, 1}},
    };
    for (const PlaceCase& c : cases)
        EXPECT_EQ(place_picture(c.w, c.h).area, c.area) << c.w << " x " << c.h;
}

TEST(Placement, AWholeFactorShowsEachScreenPixelAsABlock) {
    Placement p = place_picture(1920, 1440);  // x 3
    for (int c : {0, 1, 2, 3, 1917, 1919}) EXPECT_EQ(p.source_x(c), c / 3) << c;
    for (int x : {0, 1, 100, 639, 640}) EXPECT_EQ(p.first_column(x), 3 * x) << x;
    EXPECT_EQ(p.window_rect({8, 16, 8, 16}), (Rect{24, 48, 24, 48}));
}

// Half the size: the pixel under each window pixel's centre, the odd ones,
// so that the grid's line at y = 7 still shows.
TEST(Placement, HalfTheSizeShowsThePixelsUnderTheCentres) {
    Placement p = place_picture(320, 240);
    for (int c : {0, 3, 159, 319}) EXPECT_EQ(p.source_x(c), 2 * c + 1) << c;
    EXPECT_EQ(p.source_y(3), 7);
    EXPECT_EQ(p.source_y(235), 471);
    // Screen columns 8..15 are shown by window columns 4..7 (sources 9, 11, 13, 15).
    EXPECT_EQ(p.window_rect({8, 0, 8, 16}), (Rect{4, 0, 4, 8}));
    // One even column alone shows nowhere.
    EXPECT_EQ(p.window_rect({8, 0, 1, 1}).w, 0);
}

// Every window column shows a source inside the screen, in order, and the
// first column of each screen column is where that column starts showing.
TEST(Placement, FirstColumnsAgreeWithTheSources) {
    for (int w : {100, 320, 639, 640, 1000, 1280}) {
        Placement p = place_picture(w, w);
        int shown = p.area.w;
        for (int c = 0; c < shown; ++c) {
            int x = p.source_x(c);
            ASSERT_GE(x, 0);
            ASSERT_LT(x, 640);
            ASSERT_LE(p.first_column(x), c) << "w " << w << " c " << c;
            ASSERT_GT(p.first_column(x + 1), c) << "w " << w << " c " << c;
        }
        EXPECT_EQ(p.first_column(640), shown);
    }
}

struct MouseCase {
    int w, h, wx, wy, sx, sy;
};

TEST(Placement, TheMouseMapsBackToTheScreenPixelShownThereClamped) {
    const MouseCase cases[] = {
        {1280, 960, 0, 0, 0, 0},       {1280, 960, 1279, 959, 639, 479},
        {1280, 960, 201, 101, 100, 50},
        {1400, 1000, 60, 20, 0, 0},     {1400, 1000, 59, 19, 0, 0},       // in the border
        {1400, 1000, 1399, 999, 639, 479}, {1400, 1000, -5, 5000, 0, 479},  // outside the window
        {320, 240, 100, 50, 201, 101},  {320, 240, 319, 239, 639, 479},
    };
    for (const MouseCase& c : cases) {
        Placement p = place_picture(c.w, c.h);
        EXPECT_EQ(p.screen_x(c.wx), c.sx) << c.w << " x " << c.h << " at " << c.wx;
        EXPECT_EQ(p.screen_y(c.wy), c.sy) << c.w << " x " << c.h << " at " << c.wy;
    }
}

}  // namespace
