// aide_test: the help panel's minimum size, and its picture over a busy
// background checked pixel by pixel: yellow inside, a white outline made of
// four straight edges and four quarter circles of radius 10 round the corner
// centres, nothing changed outside the outline, the black separator and the
// title; a title wider than the panel runs past it and a long one is cut to
// 29 characters. The drawing makes no mouse driver call.
#include "perso/gui_v2/aide.h"

#include <gtest/gtest.h>

#include <string>

#include "perso/mouse_v2.h"
#include "perso/mouse_v2_registres.h"
#include "platform/graphics.h"
#include "platform/testing.h"
#include "support/glyphs.h"
#include "support/widget_fixture.h"

namespace {

using perso::reg;

// --- size ------------------------------------------------------------------------

struct Size {
    int16_t l, h;
    int16_t largeur, hauteur;
};

TEST(AideSize, InitRaisesWidthTo50AndHeightTo40) {
    const Size cases[] = {
        {30, 20, 50, 40}, {50, 40, 50, 40}, {49, 39, 50, 40},     {51, 41, 51, 41},
        {-5, -100, 50, 40}, {120, 70, 120, 70}, {-32768, 0, 50, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("width " + std::to_string(c.l) + ", height " + std::to_string(c.h));
        aide a;
        a.init("Aide", 100, 80, c.l, c.h, 1);
        EXPECT_EQ(a.obtenir_x(), 100);
        EXPECT_EQ(a.obtenir_y(), 80);
        EXPECT_EQ(a.obtenir_largeur(), c.largeur);
        EXPECT_EQ(a.obtenir_hauteur(), c.hauteur);
        EXPECT_EQ(a.obtenir_actif(), 0);
    }
}

TEST(AideSize, SensitivityIsStoredAsGiven) {
    for (int16_t s : {0, 1, 5}) {
        aide a;
        a.init("", 0, 0, 60, 60, s);
        EXPECT_EQ(a.est_sensitive(), s);
    }
}

// --- picture ---------------------------------------------------------------------

struct Panel {
    std::string title;
    int16_t x, y, l, h;
    std::string shown;  // the title as drawn
};

const std::string k29(29, 'a');

class Aide : public WidgetFixture {
protected:
    // Distances from a corner centre: the quarter circle of radius 10 lies
    // within half a pixel of 10; nearer is inside, farther is outside.
    static constexpr double kInner = 9.5 * 9.5;
    static constexpr double kOuter = 10.5 * 10.5;

    enum Zone { kOutside, kOutline, kInside, kRing };

    // Where (x, y) lies against the rounded outline of (x1, y1)-(x2, y2).
    static Zone zone(int x1, int y1, int x2, int y2, int x, int y) {
        if (x < x1 || x > x2 || y < y1 || y > y2) return kOutside;
        int cx = x < x1 + 10 ? x1 + 10 : x > x2 - 10 ? x2 - 10 : x;
        int cy = y < y1 + 10 ? y1 + 10 : y > y2 - 10 ? y2 - 10 : y;
        if (cx != x && cy != y) {
            double d2 = double(x - cx) * (x - cx) + double(y - cy) * (y - cy);
            if (d2 < kInner) return kInside;
            if (d2 > kOuter) return kOutside;
            return kRing;
        }
        if (x == x1 || x == x2 || y == y1 || y == y2) return kOutline;
        return kInside;
    }

    // The panel over the busy background; a pixel of the corners' ring may
    // be outline, inside or outside, nothing else.
    static ::testing::AssertionResult panel_matches(const Panel& p) {
        int x1 = p.x, y1 = p.y, x2 = p.x + p.l, y2 = p.y + p.h;
        return screen_matches([=](int x, int y) {
            if (glyph_pixel(p.shown, x1 + 5, y1 + 5, x, y)) return int(BLACK);
            switch (zone(x1, y1, x2, y2, x, y)) {
            case kOutside: return busy(x, y);
            case kOutline: return int(WHITE);
            case kRing: {
                int c = getpixel(x, y);
                return c == WHITE || c == YELLOW || c == busy(x, y) ? c : -1;
            }
            case kInside: break;
            }
            if (y == y1 + 15) return int(BLACK);
            return int(YELLOW);
        });
    }
};

TEST_F(Aide, PanelPictures) {
    const Panel cases[] = {
        {"Aide", 100, 100, 100, 50, "Aide"},    // the figure: corners round (110, 110)..(190, 140)
        {"", 300, 200, 50, 40, ""},             // the smallest panel
        {"Raised", 20, 300, 30, 20, "Raised"},  // raised to 50 x 40; the title runs past the edge
        {k29 + "0123456789", 50, 250, 300, 60, k29},
    };
    for (const auto& p : cases) {
        SCOPED_TRACE("panel at (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")");
        paint_busy_background();
        aide a;
        a.init(p.title.c_str(), p.x, p.y, p.l, p.h, 1);
        Panel drawn = p;
        drawn.l = a.obtenir_largeur();
        drawn.h = a.obtenir_hauteur();
        ASSERT_NE(busy(p.x + 10, p.y + 10), YELLOW) << "the seed must not lie on a border pixel";
        a.tracer();
        EXPECT_TRUE(panel_matches(drawn));
    }
}

struct Probe {
    int x, y, colour;
};

TEST_F(Aide, TheFiguresCornersSeparatorAndTitle) {
    paint_busy_background();
    aide a;
    a.init("Aide", 100, 100, 100, 50, 1);
    a.tracer();
    const Probe probes[] = {
        // the quarter circles' ends and their middles, 10 from the centres
        {110, 100, WHITE}, {100, 110, WHITE}, {103, 103, WHITE},   // (110, 110)
        {190, 100, WHITE}, {200, 110, WHITE}, {197, 103, WHITE},   // (190, 110)
        {100, 140, WHITE}, {110, 150, WHITE}, {103, 147, WHITE},   // (110, 140)
        {200, 140, WHITE}, {190, 150, WHITE}, {197, 147, WHITE},   // (190, 140)
        // the centres but (110, 110), which the title covers
        {190, 110, YELLOW}, {110, 140, YELLOW}, {190, 140, YELLOW},
        // the separator across the inside, between the white side edges
        {100, 115, WHITE}, {101, 115, BLACK}, {150, 115, BLACK},
        {199, 115, BLACK}, {200, 115, WHITE},
        {150, 114, YELLOW}, {150, 116, YELLOW},
    };
    for (const auto& p : probes)
        EXPECT_EQ(int(getpixel(p.x, p.y)), p.colour) << "at (" << p.x << ", " << p.y << ")";
}

TEST_F(Aide, TracerMakesNoMouseDriverCall) {
    aide a;
    a.init("Aide", 100, 100, 100, 50, 1);
    reg.r_ax = 0xBEEF;
    int level = sim_mouse_show_level();
    int16_t counter = CACHE_MOUSE;
    a.tracer();
    EXPECT_EQ(reg.r_ax, 0xBEEF);
    EXPECT_EQ(sim_mouse_show_level(), level);
    EXPECT_EQ(CACHE_MOUSE, counter);
}

}  // namespace
