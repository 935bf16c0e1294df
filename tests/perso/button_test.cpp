// button_test: the push button's rectangle and caption for the caption form
// of init and for mettre_libelle, captions cut to 29 characters, the raised
// and pressed pictures checked pixel by pixel over a busy background, the
// frame drawn through the virtual actif, and the pointer's show level.
#include "perso/gui_v2/button.h"

#include <gtest/gtest.h>

#include <string>

#include "perso/mouse_v2.h"
#include "platform/graphics.h"
#include "platform/testing.h"
#include "support/caption.h"
#include "support/glyphs.h"
#include "support/widget_fixture.h"

namespace {

// Longest caption the button keeps whole. k40 adds ten digits after these 29, so a cut in the
// wrong place would show either a digit or too few letters.
const std::string k29(29, 'm');
const std::string k40 = k29 + "0123456789";

class Button : public WidgetFixture {
protected:
    // The button at (x1, y1)-(x2, y2) with its left and top edges in lt and
    // the caption at (x1 + 7, y1 + 5), over the busy background.
    static Model drawn(int x1, int y1, int x2, int y2, int lt, const std::string& caption) {
        // The order of the tests matters: caption pixels come before the frame and body they lie
        // on.
        return [=](int x, int y) {
            if (x < x1 || x > x2 || y < y1 || y > y2) return busy(x, y);
            if (glyph_pixel(caption, x1 + 7, y1 + 5, x, y)) return int(BLACK);
            // Right and bottom go before left and top, so the shared corners (x2, y1) and (x1, y2)
            // are black even when lt is WHITE.
            if (x == x2 || y == y2) return int(BLACK);
            if (x == x1 || y == y1) return lt;
            return int(LIGHTGRAY);
        };
    }

    button b;
};

// --- geometry --------------------------------------------------------------------

struct FromCaption {
    int16_t x, y;
    std::string caption;
    int16_t x2, y2;
    std::string kept;
};

// The width is 15 plus 8 per kept character and the height is 15: "OK" at (100, 50) ends at 100 +
// 15 + 16 = 131 and 50 + 15 = 65. With 29 characters kept, 15 + 232 gives 247.
TEST_F(Button, TheCaptionFormSizesTheButtonToItsCaption) {
    const FromCaption cases[] = {
        {100, 50, "OK", 131, 65, "OK"},
        {10, 20, "", 25, 35, ""},
        {200, 0, "abcde", 255, 15, "abcde"},
        {0, 400, k29, 247, 415, k29},
        {0, 400, k40, 247, 415, k29},  // cut to 29, and the width follows what is kept
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("caption of " + std::to_string(c.caption.size()) + " characters");
        b.init(c.x, c.y, c.caption.c_str(), 0, 1);
        EXPECT_EQ(b.obtenir_x(), c.x);
        EXPECT_EQ(b.obtenir_y(), c.y);
        // obtenir_largeur is the distance between the edges, one less than the number of columns
        // covered, so adding it to x gives the right edge itself.
        EXPECT_EQ(b.obtenir_x() + b.obtenir_largeur(), c.x2);
        EXPECT_EQ(b.obtenir_y() + b.obtenir_hauteur(), c.y2);
        Caption lu = caption_of(b);
        EXPECT_EQ(lu.text, c.kept);
        EXPECT_TRUE(lu.guard_intact);
    }
}

// The starting right edge, 300, differs from every expected one, so an edge left alone fails. The
// height is 30 rather than the caption form's 15, which would reveal a bottom edge computed
// afresh.
TEST_F(Button, MettreLibelleMovesOnlyTheRightEdge) {
    const FromCaption cases[] = {
        {200, 40, "abcde", 255, 70, "abcde"},
        {200, 40, "", 215, 70, ""},
        {200, 40, k40, 447, 70, k29},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("caption of " + std::to_string(c.caption.size()) + " characters");
        b.init(c.x, c.y, 300, c.y2, 0, 1);
        b.mettre_libelle(c.caption.c_str());
        EXPECT_EQ(b.obtenir_x(), c.x);
        EXPECT_EQ(b.obtenir_y(), c.y);
        EXPECT_EQ(b.obtenir_x() + b.obtenir_largeur(), c.x2);
        EXPECT_EQ(b.obtenir_y() + b.obtenir_hauteur(), c.y2);
        EXPECT_EQ(caption_of(b).text, c.kept);
    }
}

TEST_F(Button, TheSixValueInitLeavesTheCaptionEmpty) {
    // Leaves a caption behind, so that the empty one below proves the second init cleared it.
    b.init(10, 10, "old", 0, 1);
    b.init(20, 30, 120, 45, 1, 0);
    EXPECT_EQ(caption_of(b).text, "");
    EXPECT_EQ(b.obtenir_largeur(), 100);
    EXPECT_EQ(b.obtenir_hauteur(), 15);
    EXPECT_EQ(b.obtenir_actif(), 1);
    EXPECT_EQ(b.est_sensitive(), 0);
}

// --- pictures --------------------------------------------------------------------

struct Look {
    int16_t est_actif;
    int left_and_top;
};

// Only the value 1 gives the pressed look. 2 and -1 draw the raised one, so a plain nonzero test
// in the drawing would fail here.
TEST_F(Button, RaisedAndPressedPictures) {
    const Look looks[] = {{0, WHITE}, {1, BLACK}, {2, WHITE}, {-1, WHITE}};
    for (const auto& look : looks) {
        SCOPED_TRACE("est_actif " + std::to_string(look.est_actif));
        // Repainted for each look, so a pixel the button leaves undrawn shows the background and
        // not the previous picture.
        paint_busy_background();
        b.init(100, 50, "OK", look.est_actif, 1);
        b.tracer();
        EXPECT_TRUE(screen_matches(drawn(100, 50, 131, 65, look.left_and_top, "OK")));
        EXPECT_EQ(sim_mouse_show_level(), 0);
    }
}

TEST_F(Button, AButtonWithoutCaptionIsBodyAndFrameOnly) {
    paint_busy_background();
    b.init(300, 200, 340, 230, 0, 1);
    b.tracer();
    EXPECT_TRUE(screen_matches(drawn(300, 200, 340, 230, WHITE, "")));
}

// mettre_actif only stores the state and actif draws it. The whole screen is compared, so body and
// caption must survive from the earlier tracer while the left and top edges change colour.
TEST_F(Button, ActifRedrawsOnlyTheFrame) {
    paint_busy_background();
    b.init(100, 50, "OK", 0, 1);
    b.tracer();
    b.mettre_actif(1);
    b.actif();
    EXPECT_TRUE(screen_matches(drawn(100, 50, 131, 65, BLACK, "OK")));
    b.mettre_actif(0);
    b.actif();
    EXPECT_TRUE(screen_matches(drawn(100, 50, 131, 65, WHITE, "OK")));
    EXPECT_EQ(sim_mouse_show_level(), 0);
}

TEST_F(Button, ChangingCaptionOrLookDrawsNothing) {
    paint_busy_background();
    b.init(100, 50, "OK", 0, 1);
    b.tracer();
    Screen before = screen();
    // The longer caption moves the right edge from 131 to 100 + 15 + 56 = 171, so a premature
    // redraw would also touch columns outside the old button.
    b.mettre_libelle("Annuler");
    b.mettre_actif(1);
    EXPECT_TRUE(screen_equals(before));
}

// A button whose frame drawing records the show level it ran at.
class Sonde : public button {
public:
    int appels = 0;
    // Starts at an impossible hidden level, so the test for a negative value fails if actif is
    // never run.
    int niveau = 99;
    void actif() override {
        ++appels;
        niveau = sim_mouse_show_level();
    }
};

// A call bound to button's own actif would leave appels at 0. The level must be negative during
// the frame and back at 0 afterwards, so hiding and showing have to balance.
TEST_F(Button, TracerDrawsTheFrameThroughTheVirtualActifWithThePointerHidden) {
    Sonde s;
    s.init(100, 50, "OK", 0, 1);
    s.tracer();
    EXPECT_EQ(s.appels, 1);
    EXPECT_LT(s.niveau, 0);
    EXPECT_EQ(sim_mouse_show_level(), 0);
}

}  // namespace
