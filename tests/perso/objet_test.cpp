// objet_test: the base widget over a busy background: showing, hiding,
// redrawing and moving checked pixel by pixel against what must be on the
// screen; tracer calls counted; hit tests and their mouse readings; the show
// level kept balanced; the two refused operations; rectangles too large for a
// saved area.
#include "perso/gui_v2/objet.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "perso/mouse_v2.h"
#include "platform/graphics.h"
#include "platform/testing.h"
#include "support/widget_fixture.h"

namespace {

// A widget whose drawing is a two-colour checkerboard of its rectangle, the
// first colour chosen by the test, and which counts its drawings.
class Damier : public objet {
public:
    // Lets a test tell a real redraw from a saved picture put back, which looks the same on the
    // screen.
    int traces = 0;
    // Changing it between two views shows which picture is on the screen: a restored one keeps the
    // old colour, a redrawn one has the new.
    int teinte = 12;

    // Static and free of drawing, so that the expected screen can be computed from the same rule:
    // for teinte 12, (10, 20) has an even sum and gives 12, while (11, 20) gives 14.
    static int colour(int teinte, int x, int y) { return (x + y) % 2 == 0 ? teinte : 14; }

    void tracer() override {
        ++traces;
        // Both ends are included: a width is the right edge minus the left one, so 100 covers the
        // 101 columns from 10 to 110.
        for (int y = obtenir_y(); y <= obtenir_y() + obtenir_hauteur(); ++y)
            for (int x = obtenir_x(); x <= obtenir_x() + obtenir_largeur(); ++x)
                putpixel(x, y, colour(teinte, x, y));
    }

    // Uses the same inclusive edges as tracer; if the two differed, the border pixels would fail
    // in each comparison with the model.
    bool contains(int x, int y) const {
        return x >= obtenir_x() && x <= obtenir_x() + obtenir_largeur() && y >= obtenir_y() &&
               y <= obtenir_y() + obtenir_hauteur();
    }
};

class Objet : public WidgetFixture {
protected:
    // The background is painted before the widget can be shown, because view saves what lies under
    // it and hide puts that back.
    void SetUp() override {
        WidgetFixture::SetUp();
        paint_busy_background();
        w.init(10, 20, 110, 35, 0, 1);
    }

    // Releases whatever the test left saved; the widget has no destructor.
    void TearDown() override {
        // The test of the refused view leaves this flag at 1 in the parent process, where the
        // program does not end, so it is cleared before the cleanup calls.
        w.mettre_actif(0);
        w.effacer();
        w.maj();
        WidgetFixture::TearDown();
    }

    // The busy background, with the widget's drawing in its rectangle.
    Model shown(int teinte) const {
        // The lambda holds the fixture, not a copy of the rectangle, so a model made after a move
        // checks the widget at its new place.
        return [this, teinte](int x, int y) {
            return w.contains(x, y) ? Damier::colour(teinte, x, y) : busy(x, y);
        };
    }

    Damier w;
};

// --- rectangle and flags -----------------------------------------------------------

TEST_F(Objet, InitSetsTheRectangleAndHideDoesNothingBeforeAView) {
    EXPECT_EQ(w.obtenir_x(), 10);
    EXPECT_EQ(w.obtenir_y(), 20);
    EXPECT_EQ(w.obtenir_largeur(), 100);
    EXPECT_EQ(w.obtenir_hauteur(), 15);
    EXPECT_EQ(w.est_visible(), 0);
    // From here to the show level, hide on a widget never shown must do nothing at all: no pixel,
    // no drawing, no mouse query.
    Screen before = screen();
    long queries = sim_mouse_queries();
    w.hide();
    EXPECT_TRUE(screen_equals(before));
    EXPECT_EQ(w.traces, 0);
    EXPECT_EQ(sim_mouse_queries(), queries);
    EXPECT_EQ(sim_mouse_show_level(), 0);

    // mettre_x moves the left edge and leaves the right one at 110, so the width falls from 100 to
    // 60. mettre_largeur then moves the right edge and leaves x at 50. Vertically it is the same:
    // 35 - 30 gives 5.
    w.mettre_x(50);
    EXPECT_EQ(w.obtenir_largeur(), 60);
    w.mettre_largeur(0);
    EXPECT_EQ(w.obtenir_largeur(), 0);
    EXPECT_EQ(w.obtenir_x(), 50);
    w.mettre_y(30);
    EXPECT_EQ(w.obtenir_hauteur(), 5);
    // A negative size is kept as given and not raised to 0.
    w.mettre_hauteur(-2);
    EXPECT_EQ(w.obtenir_hauteur(), -2);
}

// --- showing and hiding ------------------------------------------------------------

TEST_F(Objet, ViewDrawsAndHideLeavesTheScreenAsItWas) {
    Screen before = screen();
    w.view();
    EXPECT_EQ(w.est_visible(), 1);
    EXPECT_EQ(w.traces, 1);
    EXPECT_TRUE(screen_matches(shown(12)));
    w.hide();
    EXPECT_EQ(w.est_visible(), 0);
    EXPECT_TRUE(screen_equals(before));
}

TEST_F(Objet, ASecondViewPutsThePictureBackWithoutTracer) {
    w.view();
    w.hide();
    w.teinte = 9;  // a redraw would show this colour
    w.view();
    EXPECT_EQ(w.traces, 1);
    EXPECT_TRUE(screen_matches(shown(12)));
}

TEST_F(Objet, MajThenViewDrawsTheCurrentPicture) {
    w.view();
    w.maj();
    EXPECT_TRUE(screen_matches(busy)) << "maj puts the background back";
    // The flag still says visible although the picture has gone from the screen, so est_visible
    // alone does not tell what is drawn.
    EXPECT_EQ(w.est_visible(), 1);
    w.teinte = 9;
    w.view();
    // maj dropped the saved picture, so this view had to call tracer again and shows the new
    // colour.
    EXPECT_EQ(w.traces, 2);
    EXPECT_TRUE(screen_matches(shown(9)));
}

TEST_F(Objet, ViewOnAShownWidgetMakesItsPictureTheBackground) {
    w.view();
    // This second view saves the area under the widget once more, and that area now holds the
    // widget itself. The later hide therefore puts back the checkerboard and not the busy
    // background.
    w.view();
    EXPECT_EQ(w.traces, 1);
    w.hide();
    EXPECT_TRUE(screen_matches(shown(12)));
}

TEST_F(Objet, EffacerPaintsExactlyTheRectangleInTheBackgroundColour) {
    w.view();
    w.effacer();
    EXPECT_TRUE(screen_matches([this](int x, int y) { return w.contains(x, y) ? 0 : busy(x, y); }));
    w.hide();  // no background any more: the rectangle is painted again
    EXPECT_TRUE(screen_matches([this](int x, int y) { return w.contains(x, y) ? 0 : busy(x, y); }));
    EXPECT_EQ(w.est_visible(), 0);
}

// --- moving --------------------------------------------------------------------------

TEST_F(Objet, DeplacerRestoresTheOldPlaceAndDrawsAtTheNewOne) {
    w.view();
    // The left edge goes from 10 to 15 and the top from 20 to 17 while the size stays. The old
    // place gets its background back before tracer runs at the new one, which is the second
    // drawing.
    w.deplacer(5, -3);
    EXPECT_EQ(w.obtenir_x(), 15);
    EXPECT_EQ(w.obtenir_y(), 17);
    EXPECT_EQ(w.obtenir_largeur(), 100);
    EXPECT_EQ(w.obtenir_hauteur(), 15);
    EXPECT_EQ(w.traces, 2);
    EXPECT_EQ(w.est_visible(), 1);
    EXPECT_TRUE(screen_matches(shown(12)));

    // plan1 still holds the pixels of the old place: hiding puts them at the new one.
    w.hide();
    // A pixel at (x, y) now shows what was saved from (x - 5, y + 3): the corner (15, 17) gets the
    // background of (10, 20).
    EXPECT_TRUE(screen_matches(
        [this](int x, int y) { return w.contains(x, y) ? busy(x - 5, y + 3) : busy(x, y); }));
}

TEST_F(Objet, DeplacerOfAHiddenWidgetDrawsIt) {
    w.view();
    w.hide();
    w.deplacer(-10, 100);
    EXPECT_EQ(w.obtenir_x(), 0);
    EXPECT_EQ(w.obtenir_y(), 120);
    // The move draws the widget but leaves the flag at 0, so it is on the screen while est_visible
    // answers 0.
    EXPECT_EQ(w.est_visible(), 0);
    EXPECT_TRUE(screen_matches(shown(12)));
}

// --- hit tests -----------------------------------------------------------------------

enum Essai { Curseur, Gauche, Droit, Clic };

struct HitCase {
    // The fields up to sensitive set up the widget and the mouse; the last two are the answer and
    // the number of mouse readings it may cost.
    Essai test;
    int16_t x, y, buttons, sensitive;
    int16_t expected;
    long queries;
};

int16_t run(objet& o, Essai t) {
    switch (t) {
        case Curseur: return o.curseur();
        case Gauche: return o.clicgauche();
        case Droit: return o.clicdroit();
        case Clic: return o.clic();
    }
    // No listed test gets here; -1 is an answer no case expects, so a forgotten enumerator would
    // fail.
    return -1;
}

TEST_F(Objet, HitTestsReadTheMouseThenLookAtSensitive) {
    // The rectangle is (10, 20)-(110, 35).
    const HitCase cases[] = {
        {Curseur, 10, 20, 0, 1, 1, 1},   {Curseur, 110, 35, 7, 0, 1, 1},
        {Curseur, 111, 35, 0, 1, 0, 1},  {Curseur, 50, 19, 0, 1, 0, 1},
        {Gauche, 10, 35, 1, 1, 1, 1},    {Gauche, 10, 35, 1, 0, 0, 1},
        {Gauche, 10, 35, 3, 1, 0, 1},    {Gauche, 10, 35, 5, 1, 0, 1},
        {Gauche, 9, 35, 1, 1, 0, 1},     {Gauche, 10, 35, 2, 1, 0, 1},
        {Droit, 110, 20, 2, 1, 1, 1},    {Droit, 110, 20, 2, 0, 0, 1},
        {Droit, 110, 20, 3, 1, 0, 1},    {Droit, 110, 20, 1, 1, 0, 1},
        {Droit, 110, 36, 2, 1, 0, 1},    {Clic, 60, 30, 1, 1, 1, 1},
        {Clic, 60, 30, 2, 1, 1, 2},      {Clic, 60, 30, 3, 1, 0, 2},
        {Clic, 60, 30, 4, 1, 0, 2},      {Clic, 60, 30, 1, 0, 0, 1},
        {Clic, 60, 30, 2, 0, 0, 2},      {Clic, 0, 0, 1, 1, 0, 2},
    };
    // curseur ignores both the buttons and the sensitive flag. clic tries the left button first
    // and the right one only if that misses, hence one query for word 1 and two for word 2. An
    // insensitive widget still costs the same readings and answers 0: the flag is looked at after
    // the mouse.
    for (const auto& c : cases) {
        w.init(10, 20, 110, 35, 0, c.sensitive);
        sim_mouse(c.x, c.y, c.buttons);
        long before = sim_mouse_queries();
        SCOPED_TRACE("test " + std::to_string(c.test) + " at (" + std::to_string(c.x) + ", " +
                     std::to_string(c.y) + ") buttons " + std::to_string(c.buttons) +
                     " sensitive " + std::to_string(c.sensitive));
        EXPECT_EQ(run(w, c.test), c.expected);
        EXPECT_EQ(sim_mouse_queries() - before, c.queries);
        // The globals must hold the reading for misses too.
        EXPECT_EQ(position_x, c.x);
        EXPECT_EQ(position_y, c.y);
        EXPECT_EQ(bouton, c.buttons);
    }
}

TEST_F(Objet, DisablThenEnabl) {
    sim_mouse(50, 25, 1);
    w.disabl();
    EXPECT_EQ(w.est_sensitive(), 0);
    EXPECT_EQ(w.clicgauche(), 0);
    // Disabling stops the clicks only: the pointer is still reported over the widget.
    EXPECT_EQ(w.curseur(), 1);
    w.enabl();
    EXPECT_EQ(w.est_sensitive(), 1);
    EXPECT_EQ(w.clicgauche(), 1);
}

// --- show level --------------------------------------------------------------------

TEST_F(Objet, EveryOperationLeavesTheShowLevelAsItWas) {
    struct Step {
        const char* name;
        std::function<void()> run;
    };
    // The steps run in order on one widget, each in the state left by the one before: the last
    // hide and maj have no background to restore because effacer came first. The block memoriser
    // returns belongs to the caller, which is why it is freed here.
    const Step steps[] = {
        {"view", [&] { w.view(); }},          {"view again", [&] { w.view(); }},
        {"hide", [&] { w.hide(); }},          {"hide hidden", [&] { w.hide(); }},
        {"view hidden", [&] { w.view(); }},   {"maj", [&] { w.maj(); }},
        {"view after maj", [&] { w.view(); }}, {"deplacer", [&] { w.deplacer(3, 4); }},
        {"restaurer", [&] { w.restaurer(); }}, {"memoriser", [&] { std::free(w.memoriser(7)); }},
        {"effacer", [&] { w.effacer(); }},    {"hide without background", [&] { w.hide(); }},
        {"maj without background", [&] { w.maj(); }},
        {"clic", [&] { w.clic(); }},
    };
    // A hidden pointer, a visible one and a level above it: an operation that forced a fixed level
    // would pass for one start and fail for another.
    for (int start : {0, -1, 2}) {
        InitMouse();
        // InitMouse leaves the counter at -1, so reaching start takes start + 1 calls: none for
        // -1, one for 0, three for 2.
        for (int k = -1; k < start; ++k) AfficheMouse();
        w.init(10, 20, 110, 35, 0, 1);
        int level = sim_mouse_show_level();
        for (const auto& step : steps) {
            step.run();
            EXPECT_EQ(sim_mouse_show_level(), level) << step.name;
            EXPECT_EQ(CACHE_MOUSE, start) << step.name;
        }
    }
}

// --- refused operations --------------------------------------------------------------

using ObjetDeathTest = Objet;

TEST_F(ObjetDeathTest, ViewOfAnActiveWidgetEndsTheProgramWithStatus1) {
    // In this style the child process runs the test binary anew up to the statement, instead of
    // going on from a fork in the middle of the test.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    w.mettre_actif(1);
    // The refusal is reported under memoriser's name, although the caller asked for view.
    EXPECT_EXIT(w.view(), ::testing::ExitedWithCode(1), "objet::memoriser : .+");
}

TEST_F(ObjetDeathTest, DeplacerOfAWidgetNeverShownEndsTheProgramWithStatus1) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Only init has run, with no view before it; the move is refused and not turned into a first
    // drawing.
    EXPECT_EXIT(w.deplacer(5, -3), ::testing::ExitedWithCode(1), "objet::deplacer : .+");
}

// --- rectangles too large for a saved area -----------------------------------------

TEST_F(Objet, AWholeScreenWidgetIsShownHiddenAndMovedWithoutSavedAreas) {
    // The rest of the test rests on this 0. With a rectangle that could be saved, the expectations
    // on hide and the drawing counts would be different.
    ASSERT_EQ(imagesize(0, 0, 639, 479), 0) << "the whole screen must not fit a saved area";
    w.init(0, 0, 639, 479, 0, 1);
    w.view();
    EXPECT_EQ(w.traces, 1);
    EXPECT_TRUE(screen_matches(shown(12)));
    w.hide();
    EXPECT_TRUE(screen_matches([](int, int) { return 0; })) << "erased where it cannot be restored";
    w.view();
    EXPECT_EQ(w.traces, 2) << "drawn again where its picture was not saved";
    EXPECT_TRUE(screen_matches(shown(12)));
    // The widget now runs from (100, 50) past the right and bottom edges of the screen. Its
    // visible part must show the checkerboard, and the strip it left must be colour 0, as there
    // was no background to restore.
    w.deplacer(100, 50);
    EXPECT_EQ(w.traces, 3);
    EXPECT_TRUE(screen_matches([this](int x, int y) {
        return w.contains(x, y) ? Damier::colour(12, x, y) : 0;
    }));
    w.maj();
    w.view();
    EXPECT_EQ(w.traces, 4);
    EXPECT_EQ(sim_mouse_show_level(), 0);
    EXPECT_EQ(CACHE_MOUSE, 0);
}

}  // namespace
