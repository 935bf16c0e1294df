// checkbox_test: the box's 11 x 11 square, its picture with and without the
// cross checked pixel by pixel over a busy background, the cross wiped in
// white, and clicks through the simulated mouse: the edges hit and one pixel
// out misses, only the left button alone counts, the state flips on every
// call while the button stays down, and an insensitive box never flips.
#include "perso/gui_v2/checkbox.h"

#include <gtest/gtest.h>

#include <string>

#include "perso/mouse_v2.h"
#include "platform/graphics.h"
#include "platform/testing.h"
#include "support/widget_fixture.h"

namespace {

constexpr int16_t kX = 200, kY = 150;  // the box spans 200..210 and 150..160

class Checkbox : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        paint_busy_background();
    }

    // The box at (kX, kY) over the busy background, with or without its cross.
    static Model drawn(bool cross) {
        return [=](int x, int y) {
            int dx = x - kX, dy = y - kY;
            if (dx < 0 || dx > 10 || dy < 0 || dy > 10) return busy(x, y);
            if (dx == 0 || dx == 10 || dy == 0 || dy == 10) return int(BLACK);
            if (cross && (dx == dy || dx == 10 - dy)) return int(BLACK);
            return int(WHITE);
        };
    }

    checkbox c;
};

TEST_F(Checkbox, InitPlacesAnElevenPixelSquareAndDrawsNothing) {
    Screen before = screen();
    c.init(kX, kY, 1, 0);
    EXPECT_EQ(c.obtenir_x(), kX);
    EXPECT_EQ(c.obtenir_y(), kY);
    EXPECT_EQ(c.obtenir_largeur(), 10);
    EXPECT_EQ(c.obtenir_hauteur(), 10);
    EXPECT_EQ(c.obtenir_actif(), 1);
    EXPECT_EQ(c.est_sensitive(), 0);
    EXPECT_TRUE(screen_equals(before));
}

// --- pictures --------------------------------------------------------------------

TEST_F(Checkbox, TracerDrawsTheCrossForTheState) {
    const struct {
        int16_t state;
        bool cross;
    } cases[] = {{0, false}, {1, true}, {2, true}};
    for (const auto& k : cases) {
        SCOPED_TRACE("state " + std::to_string(k.state));
        paint_busy_background();
        c.init(kX, kY, k.state, 1);
        c.tracer();
        EXPECT_TRUE(screen_matches(drawn(k.cross)));
        EXPECT_EQ(sim_mouse_show_level(), 0);
    }
}

TEST_F(Checkbox, ActifDrawsAndWipesTheCrossWithoutChangingTheState) {
    c.init(kX, kY, 0, 1);
    c.tracer();
    c.mettre_actif(1);
    c.actif();
    EXPECT_TRUE(screen_matches(drawn(true)));
    c.mettre_actif(0);
    c.actif();
    EXPECT_TRUE(screen_matches(drawn(false)));
    EXPECT_EQ(c.obtenir_actif(), 0);
    EXPECT_EQ(sim_mouse_show_level(), 0);
}

// --- clicks ----------------------------------------------------------------------

struct Click {
    int16_t x, y, buttons;
    int16_t result;
};

TEST_F(Checkbox, OnlyTheLeftButtonAloneOnTheSquareFlipsIt) {
    const Click clicks[] = {
        {200, 150, 1, 1}, {210, 150, 1, 1}, {200, 160, 1, 1}, {210, 160, 1, 1}, {205, 155, 1, 1},
        {199, 155, 1, 0}, {211, 155, 1, 0}, {205, 149, 1, 0}, {205, 161, 1, 0},
        {205, 155, 2, 0}, {205, 155, 3, 0}, {205, 155, 4, 0}, {205, 155, 5, 0}, {205, 155, 0, 0},
    };
    for (const auto& k : clicks) {
        SCOPED_TRACE(testing::Message() << "(" << k.x << ", " << k.y << ") buttons " << k.buttons);
        paint_busy_background();
        c.init(kX, kY, 0, 1);
        c.tracer();
        sim_mouse(k.x, k.y, k.buttons);
        long queries = sim_mouse_queries();
        EXPECT_EQ(c.clicgauche(), k.result);
        EXPECT_EQ(sim_mouse_queries(), queries + 1);
        EXPECT_EQ(c.obtenir_actif(), k.result);
        EXPECT_TRUE(screen_matches(drawn(k.result == 1)));
        EXPECT_EQ(sim_mouse_show_level(), 0);
    }
}

TEST_F(Checkbox, AClickSetsAnyStateButOneAndClearsOne) {
    const struct {
        int16_t before, after;
    } cases[] = {{0, 1}, {1, 0}, {2, 1}, {-1, 1}};
    for (const auto& k : cases) {
        SCOPED_TRACE("state " + std::to_string(k.before));
        c.init(kX, kY, k.before, 1);
        c.tracer();
        sim_mouse(205, 155, 1);
        EXPECT_EQ(c.clicgauche(), 1);
        EXPECT_EQ(c.obtenir_actif(), k.after);
        EXPECT_TRUE(screen_matches(drawn(k.after != 0)));
    }
}

TEST_F(Checkbox, HoldingTheButtonDownFlipsOnEveryCall) {
    c.init(kX, kY, 0, 1);
    c.tracer();
    sim_mouse(205, 155, 1);
    EXPECT_EQ(c.clicgauche(), 1);
    EXPECT_EQ(c.obtenir_actif(), 1);
    EXPECT_EQ(c.clicgauche(), 1);
    EXPECT_EQ(c.obtenir_actif(), 0);
    EXPECT_TRUE(screen_matches(drawn(false)));
}

TEST_F(Checkbox, AnInsensitiveBoxNeverFlipsButMettreActifStillSetsIt) {
    c.init(kX, kY, 0, 0);
    c.tracer();
    Screen before = screen();
    sim_mouse(205, 155, 1);
    long queries = sim_mouse_queries();
    EXPECT_EQ(c.clicgauche(), 0);
    EXPECT_EQ(sim_mouse_queries(), queries + 1);  // the mouse is read all the same
    EXPECT_EQ(c.obtenir_actif(), 0);
    c.mettre_actif(1);
    EXPECT_EQ(c.obtenir_actif(), 1);
    EXPECT_TRUE(screen_equals(before));
}

}  // namespace
