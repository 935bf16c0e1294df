// radio_test: the radio button's square and its disc, outline and dot checked
// pixel by pixel over a busy background, drawn and wiped; clicks through the
// simulated mouse; the group: its current button, the click results counted
// from 1, clicks that change nothing, overlapping buttons, mettre_eltcourant,
// and counts and current indices outside the buttons in use, which must
// never reach a button the group does not use.
#include "perso/gui_v2/radio.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "perso/mouse_v2.h"
#include "platform/graphics.h"
#include "platform/testing.h"
#include "support/widget_fixture.h"

namespace {

// The 11 x 11 square of a button round its centre: '#' black, '.' white,
// ' ' the background left as it was.
const std::vector<std::string> kDisc = {
    "   #####   ",
    "  #.....#  ",
    " #.......# ",
    "#.........#",
    "#.........#",
    "#.........#",
    "#.........#",
    "#.........#",
    " #.......# ",
    "  #.....#  ",
    "   #####   ",
};
// Apart from the dot this must equal kDisc pixel for pixel, since wiping the dot has to give kDisc
// back. The dot takes 21 pixels inside rows and columns 3 to 7.
const std::vector<std::string> kDiscWithDot = {
    "   #####   ",
    "  #.....#  ",
    " #.......# ",
    "#...###...#",
    "#..#####..#",
    "#..#####..#",
    "#..#####..#",
    "#...###...#",
    " #.......# ",
    "  #.....#  ",
    "   #####   ",
};

// The look expected of one button: its centre, and whether the dot shows.
struct Bouton {
    int cx, cy;
    bool dot;
};

using Model = std::function<int(int x, int y)>;

// The buttons drawn in order over `under`; a later one covers an earlier one.
Model buttons_over(const std::vector<Bouton>& boutons, Model under) {
    // Captures by copy, so the model stays valid after the list passed in is gone, as it is when a
    // caller writes the list in place.
    return [=](int x, int y) {
        // Going from the last button to the first, the first painted pixel found is the one on
        // top. A blank of the picture does not end the search, so an earlier button can show
        // through a later one's corner.
        for (auto b = boutons.rbegin(); b != boutons.rend(); ++b) {
            // Turns a screen pixel into a row and column of the picture: for the centre (100, 80),
            // the pixel (95, 75) gives 0, 0 and the centre itself 5, 5.
            int dx = x - b->cx + 5, dy = y - b->cy + 5;
            if (dx < 0 || dx > 10 || dy < 0 || dy > 10) continue;
            char c = (b->dot ? kDiscWithDot : kDisc)[dy][dx];
            // The casts give each return the type int, which a lambda without a declared return
            // type requires.
            if (c == '#') return int(BLACK);
            if (c == '.') return int(WHITE);
        }
        return under(x, y);
    };
}

class Radio : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        paint_busy_background();
    }

    // Compares the whole screen, so a stray pixel far from the buttons fails as well.
    static ::testing::AssertionResult shows(const std::vector<Bouton>& boutons) {
        return screen_matches(buttons_over(boutons, busy));
    }
};

// --- radio -----------------------------------------------------------------------

TEST_F(Radio, InitPlacesTheSquareRoundTheCentreAndDrawsNothing) {
    Screen before = screen();
    radio r;
    r.init(100, 80, 1, 0);
    // The centre minus 5. The width of 10 counts from edge to edge, so the square covers the 11
    // columns 95 to 105.
    EXPECT_EQ(r.obtenir_x(), 95);
    EXPECT_EQ(r.obtenir_y(), 75);
    EXPECT_EQ(r.obtenir_largeur(), 10);
    EXPECT_EQ(r.obtenir_hauteur(), 10);
    EXPECT_EQ(r.obtenir_actif(), 1);
    EXPECT_EQ(r.est_sensitive(), 0);
    EXPECT_TRUE(screen_equals(before));
}

TEST_F(Radio, TracerDrawsTheDiscAndTheDotForTheState) {
    // Any state but 0 draws the dot, 2 included.
    const struct {
        int16_t state;
        bool dot;
    } cases[] = {{0, false}, {1, true}, {2, true}};
    for (const auto& k : cases) {
        SCOPED_TRACE("state " + std::to_string(k.state));
        // Wipes the button of the previous case, whose dot would otherwise be part of this one's
        // background.
        paint_busy_background();
        radio r;
        r.init(100, 80, k.state, 1);
        r.tracer();
        EXPECT_TRUE(shows({{100, 80, k.dot}}));
        EXPECT_EQ(sim_mouse_show_level(), 0);
    }
}

TEST_F(Radio, ActifFlipsTheStateAndDrawsOrWipesTheDot) {
    const struct {
        // Only 1 goes to 0. State 2 already shows a dot and becomes 1, so its dot has to stay.
        int16_t before, after;
    } cases[] = {{0, 1}, {1, 0}, {2, 1}};
    for (const auto& k : cases) {
        SCOPED_TRACE("state " + std::to_string(k.before));
        paint_busy_background();
        radio r;
        r.init(100, 80, k.before, 1);
        r.tracer();
        r.actif();
        EXPECT_EQ(r.obtenir_actif(), k.after);
        EXPECT_TRUE(shows({{100, 80, k.after == 1}}));
        EXPECT_EQ(sim_mouse_show_level(), 0);
    }
}

struct Click {
    // The expected result serves twice: as the answer of clicgauche and as the state the button is
    // left in.
    int16_t x, y, buttons;
    int16_t result;
};

TEST_F(Radio, ALeftClickOnTheSquareSelectsAButtonNotSelected) {
    // The sensitive area is the whole square, 95..105 by 75..85, and not just the disc drawn in
    // it.
    const Click clicks[] = {
        // the square's corners, which lie outside the disc
        {95, 75, 1, 1}, {105, 85, 1, 1}, {95, 85, 1, 1}, {105, 75, 1, 1},
        // the centre and the edges' middles, then one pixel further out
        {100, 80, 1, 1}, {95, 80, 1, 1}, {105, 80, 1, 1}, {100, 75, 1, 1}, {100, 85, 1, 1},
        {94, 80, 1, 0}, {106, 80, 1, 0}, {100, 74, 1, 0}, {100, 86, 1, 0},
        // right, both, no button
        {100, 80, 2, 0}, {100, 80, 3, 0}, {100, 80, 0, 0},
    };
    for (const auto& k : clicks) {
        SCOPED_TRACE(testing::Message() << "(" << k.x << ", " << k.y << ") buttons " << k.buttons);
        paint_busy_background();
        // A new button for each click, so that it starts unselected; one that is already selected
        // would answer 0.
        radio r;
        r.init(100, 80, 0, 1);
        r.tracer();
        sim_mouse(k.x, k.y, k.buttons);
        EXPECT_EQ(r.clicgauche(), k.result);
        EXPECT_EQ(r.obtenir_actif(), k.result);
        EXPECT_TRUE(shows({{100, 80, k.result == 1}}));
        EXPECT_EQ(sim_mouse_show_level(), 0);
    }
}

TEST_F(Radio, AClickNeverClearsASelectedButtonNorReachesAnInsensitiveOne) {
    const struct {
        // A selected button in both its forms, 1 and 2, then an unselected one that is
        // insensitive: each must keep its state and its pixels.
        int16_t state, sensitif;
    } cases[] = {{1, 1}, {2, 1}, {0, 0}};
    for (const auto& k : cases) {
        SCOPED_TRACE("state " + std::to_string(k.state) + ", sensitive " +
                     std::to_string(k.sensitif));
        radio r;
        r.init(100, 80, k.state, k.sensitif);
        r.tracer();
        Screen before = screen();
        sim_mouse(100, 80, 1);
        long queries = sim_mouse_queries();
        EXPECT_EQ(r.clicgauche(), 0);
        // The mouse is read once even when the button's state or its flag already rules out a
        // click.
        EXPECT_EQ(sim_mouse_queries(), queries + 1);
        EXPECT_EQ(r.obtenir_actif(), k.state);
        EXPECT_TRUE(screen_equals(before));
    }
}

// --- radioset --------------------------------------------------------------------

const int16_t kXs[12] = {100, 130, 160, 190, 220, 250, 280, 310, 340, 370, 400, 430};
// Two places more than the ten buttons a group keeps, so that counts of 11 and 12 can be asked for
// with real coordinates behind them. The centres are 30 apart and the squares 11 wide, so these
// buttons do not overlap.
const int16_t kYs[12] = {100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100};

// Buttons 0 to n - 1 of the table above, the one of index `dot` selected.
std::vector<Bouton> row(int n, int dot) {
    // An index no button has, such as -1, gives a row without a dot.
    std::vector<Bouton> v;
    for (int i = 0; i < n; ++i) v.push_back({kXs[i], kYs[i], i == dot});
    return v;
}

class Radioset : public Radio {
protected:
    // A group of three with the second current, drawn.
    void three(int16_t sensitiv = 1) {
        // Setting up the group again also undoes an earlier click, which is why some tests call
        // this once per case.
        g.init(kXs, kYs, 3, 1, sensitiv);
        g.tracer();
    }

    radioset g;
};

TEST_F(Radioset, AGroupOfThreeShowsItsCurrentButtonOnly) {
    three();
    EXPECT_EQ(g.obtenir_nbelem(), 3);
    EXPECT_EQ(g.obtenir_eltcourant(), 1);
    EXPECT_TRUE(shows(row(3, 1)));
    EXPECT_EQ(sim_mouse_show_level(), 0);
}

TEST_F(Radioset, AClickOnTheThirdMakesItCurrentAndAnswers3) {
    three();
    sim_mouse(160, 100, 1);
    // The answer counts from 1 and the index from 0: the third button answers 3 and becomes
    // current as 2. This leaves 0 free to mean that nothing changed.
    EXPECT_EQ(g.clicgauche(), 3);
    EXPECT_EQ(g.obtenir_eltcourant(), 2);
    // The group clears the former current button itself; a radio on its own never clears another.
    EXPECT_EQ(g.rad[1].obtenir_actif(), 0);
    EXPECT_EQ(g.rad[2].obtenir_actif(), 1);
    EXPECT_TRUE(shows(row(3, 2)));
    EXPECT_EQ(sim_mouse_show_level(), 0);
    EXPECT_EQ(g.clicgauche(), 0) << "the button held down on the new current one";
    EXPECT_EQ(g.obtenir_eltcourant(), 2);
}

TEST_F(Radioset, ClicksThatChangeNothingAnswer0) {
    const Click clicks[] = {
        {130, 100, 1, 0},  // on the current button
        {115, 100, 1, 0},  // between two buttons
        {160, 100, 2, 0},  // right button
        {160, 100, 3, 0},  // both buttons
        {160, 100, 0, 0},  // no button down
    };
    for (const auto& k : clicks) {
        SCOPED_TRACE(testing::Message() << "(" << k.x << ", " << k.y << ") buttons " << k.buttons);
        paint_busy_background();
        three();
        sim_mouse(k.x, k.y, k.buttons);
        long queries = sim_mouse_queries();
        EXPECT_EQ(g.clicgauche(), k.result);
        // The group asks each of its three buttons in turn, and each makes its own reading.
        EXPECT_EQ(sim_mouse_queries(), queries + 3) << "every button reads the mouse";
        EXPECT_EQ(g.obtenir_eltcourant(), 1);
        EXPECT_TRUE(shows(row(3, 1)));
    }
}

TEST_F(Radioset, AnInsensitiveGroupIgnoresClicksButNotMettreEltcourant) {
    three(0);
    sim_mouse(160, 100, 1);
    EXPECT_EQ(g.clicgauche(), 0);
    EXPECT_EQ(g.obtenir_eltcourant(), 1);
    EXPECT_TRUE(shows(row(3, 1)));
    // The sensitive flag holds back the mouse only: a change made by the program still moves the
    // dot.
    g.mettre_eltcourant(2);
    EXPECT_EQ(g.obtenir_eltcourant(), 2);
    EXPECT_TRUE(shows(row(3, 2)));
}

TEST_F(Radioset, MettreEltcourantMovesTheDot) {
    three();
    // Starts with the button already current and ends by asking for 2 twice: choosing the current
    // one again must keep its dot, not flip it off.
    const int16_t moves[] = {1, 0, 2, 2};
    for (int16_t m : moves) {
        SCOPED_TRACE("to " + std::to_string(m));
        g.mettre_eltcourant(m);
        EXPECT_EQ(g.obtenir_eltcourant(), m);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(g.rad[i].obtenir_actif(), i == m ? 1 : 0);
        EXPECT_TRUE(shows(row(3, m)));
        EXPECT_EQ(sim_mouse_show_level(), 0);
    }
}

TEST_F(Radioset, AnEmptyGroupAnswers0AndDrawsNothing) {
    Screen before = screen();
    // The current index is 0 and the click falls where button 0 would be, but with a count of 0
    // there is no button to draw or to answer.
    g.init(kXs, kYs, 0, 0, 1);
    g.tracer();
    sim_mouse(100, 100, 1);
    EXPECT_EQ(g.clicgauche(), 0);
    EXPECT_TRUE(screen_equals(before));
}

TEST_F(Radioset, OverlappingButtonsBothTakeTheClickAndTheHigherBecomesCurrent) {
    const int16_t xs[3] = {100, 106, 200};
    const int16_t ys[3] = {100, 100, 100};
    g.init(xs, ys, 3, 2, 1);
    g.tracer();
    // Both buttons were unselected, so both take the click. The higher one is handled last and
    // becomes current, which gives index 1 and the answer 2. Only the former current button, the
    // third, is cleared.
    sim_mouse(103, 100, 1);  // inside both squares, 95..105 and 101..111
    EXPECT_EQ(g.clicgauche(), 2);
    EXPECT_EQ(g.obtenir_eltcourant(), 1);
    EXPECT_EQ(g.rad[0].obtenir_actif(), 1) << "the lower one keeps its dot";
    EXPECT_EQ(g.rad[1].obtenir_actif(), 1);
    EXPECT_EQ(g.rad[2].obtenir_actif(), 0);
    // The second button lies on top in the shared columns 101 to 105, in keeping with the order of
    // this list.
    EXPECT_TRUE(shows({{100, 100, true}, {106, 100, true}, {200, 100, false}}));
}

TEST_F(Radioset, ACountAbove10Keeps10AndBelow0Keeps0) {
    const struct {
        // The count asked for and the count kept, which is limited to 0..10; the last case is the
        // lowest 16-bit value.
        int16_t nb, kept;
    } cases[] = {{12, 10}, {10, 10}, {11, 10}, {-3, 0}, {-32768, 0}};
    for (const auto& k : cases) {
        SCOPED_TRACE("nb " + std::to_string(k.nb));
        paint_busy_background();
        g.init(kXs, kYs, k.nb, 0, 1);
        g.tracer();
        EXPECT_EQ(g.obtenir_nbelem(), k.kept);
        EXPECT_TRUE(shows(row(k.kept, 0)));
    }
}

// Button 3, beyond a group of three, set up by the test itself: the group
// must neither change its state nor draw it.
class Outside : public Radioset {
protected:
    void SetUp() override {
        Radioset::SetUp();
        // State 7 is neither of the values that selecting or clearing would leave, so any write by
        // the group shows. init draws nothing, so the square round (300, 300) must stay
        // background.
        g.rad[3].init(300, 300, 7, 1);
    }

    void expect_untouched() {
        EXPECT_EQ(g.rad[3].obtenir_actif(), 7);
        // The 11 x 11 square of that button, so drawing any part of its disc would be noticed.
        for (int y = 295; y <= 305; ++y)
            for (int x = 295; x <= 305; ++x)
                ASSERT_EQ(int(getpixel(x, y)), busy(x, y)) << x << ", " << y;
    }
};

TEST_F(Outside, AnInitialIndexOutsideTheGroupSelectsNone) {
    // Just below the group, just above it, the last of the ten places, one past them, and the two
    // ends of the 16-bit range.
    const int16_t indices[] = {-1, 3, 9, 10, 32767, -32768};
    for (int16_t eltc : indices) {
        SCOPED_TRACE("eltc " + std::to_string(eltc));
        paint_busy_background();
        g.init(kXs, kYs, 3, eltc, 1);
        g.tracer();
        // The index is kept as given and not corrected; the group merely shows no dot for it.
        EXPECT_EQ(g.obtenir_eltcourant(), eltc);
        EXPECT_TRUE(shows(row(3, -1)));
        // A click must work from such an index too: there is no former button to clear, and button
        // 0 becomes current with the answer 1.
        sim_mouse(100, 100, 1);
        EXPECT_EQ(g.clicgauche(), 1);
        EXPECT_EQ(g.obtenir_eltcourant(), 0);
        EXPECT_TRUE(shows(row(3, 0)));
        expect_untouched();
        EXPECT_EQ(sim_mouse_show_level(), 0);
    }
}

TEST_F(Outside, MettreEltcourantOutsideTheGroupClearsTheCurrentAndSelectsNone) {
    const int16_t indices[] = {3, -1, 10, 32767};
    for (int16_t eltc : indices) {
        SCOPED_TRACE("eltc " + std::to_string(eltc));
        paint_busy_background();
        three();
        g.mettre_eltcourant(eltc);
        EXPECT_EQ(g.obtenir_eltcourant(), eltc);
        EXPECT_TRUE(shows(row(3, -1)));
        // The second call starts from an index that is already outside, so there is no current
        // button to clear and nothing may be touched.
        g.mettre_eltcourant(eltc);
        EXPECT_TRUE(shows(row(3, -1)));
        // From outside back into the group: the new button gets its dot although there was none to
        // take away.
        g.mettre_eltcourant(2);
        EXPECT_EQ(g.obtenir_eltcourant(), 2);
        EXPECT_TRUE(shows(row(3, 2)));
        expect_untouched();
        EXPECT_EQ(sim_mouse_show_level(), 0);
    }
}

}  // namespace
