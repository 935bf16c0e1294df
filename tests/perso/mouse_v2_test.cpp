// mouse_v2_test: the mouse access functions against the emulated driver:
// rectangle bounds, button words, the globals, the show counter and the
// driver's own show level, the registers each function writes, and exactly
// one query per reading function.
#include "perso/mouse_v2.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>
#include <string_view>

#include "perso/mouse_v2_registres.h"
#include "platform/dos.h"
#include "platform/testing.h"
#include "platform/events/mouse_driver.h"
#include "support/files.h"
#include "support/program.h"

namespace {

using perso::reg;

// Every test begins from a reset driver with no button down, because the functions under test keep
// their results in globals that outlive a single test.
class Mouse : public ::testing::Test {
protected:
    // InitMouse leaves the show counter at -1, as the first step of the counter test checks, so a
    // test that wants a visible pointer has to show it itself.
    void SetUp() override {
        InitMouse();
        sim_mouse(0, 0, 0);
    }
};

using Rect = std::function<int16_t(int16_t, int16_t, int16_t, int16_t)>;

// The name is more than a label for messages: wanted_buttons compares it to pick the button word,
// so its spelling must match the one tested there.
struct Named {
    const char* name;
    Rect test;
};

// An entry added here runs through three tests: the bounds, the reversed rectangles and the stored
// globals. It must answer 1 inside its rectangle for the word that wanted_buttons gives it.
const Named kRectTests[] = {
    {"BoutonGaucheXY", BoutonGaucheXY},
    {"BoutonDroiteXY", BoutonDroiteXY},
    {"BoutonXY", BoutonXY},
    {"CurseurXY", CurseurXY},
};

// The button word each rectangle test wants, so that only the rectangle decides.
int16_t wanted_buttons(const std::string& name) {
    // The right-button test needs the word to be exactly 2. Word 1 suits the other three:
    // BoutonGaucheXY wants exactly 1, BoutonXY takes any word but 0, and CurseurXY does not look
    // at it.
    if (name == "BoutonDroiteXY") return 2;
    return 1;
}

// --- rectangles --------------------------------------------------------------------

struct EdgeCase {
    // The pointer's place, and below it the answer expected for the rectangle (10, 10)-(20, 20).
    int16_t x, y;
    int16_t inside;
};

TEST_F(Mouse, EveryBoundOfTheRectangleIsIncluded) {
    // The four corners and the centre are inside. The next four points each lie one pixel beyond a
    // single side: (21, 15) fails on the right bound alone, since 15 is within 10..20 vertically.
    // The last two are outside on both axes.
    const EdgeCase cases[] = {
        {10, 20, 1}, {20, 10, 1}, {10, 10, 1}, {20, 20, 1}, {15, 15, 1},
        {21, 15, 0}, {9, 15, 0},  {15, 9, 0},  {15, 21, 0}, {21, 21, 0}, {9, 9, 0},
    };
    for (const auto& rect : kRectTests)
        for (const auto& c : cases) {
            // The simulated state is set before the call, because the function takes its own
            // reading. With a button word that suits the function, a 0 can only come from the
            // position.
            sim_mouse(c.x, c.y, wanted_buttons(rect.name));
            EXPECT_EQ(rect.test(10, 10, 20, 20), c.inside)
                << rect.name << " at (" << c.x << ", " << c.y << ")";
        }
}

// The corners must not be swapped into order: with left 20 and right 10, no x is both at least 20
// and at most 10. A function that sorted them would answer 1 at (15, 15). The sweep runs from 5 to
// 25 so that it also covers five pixels beyond each side.
TEST_F(Mouse, AReversedRectangleHoldsNoPoint) {
    for (const auto& rect : kRectTests)
        for (int16_t y = 5; y <= 25; ++y)
            for (int16_t x = 5; x <= 25; ++x) {
                sim_mouse(x, y, wanted_buttons(rect.name));
                SCOPED_TRACE(std::string(rect.name) + " at " + std::to_string(x) + ", " +
                             std::to_string(y));
                EXPECT_EQ(rect.test(20, 10, 10, 20), 0) << "x reversed";
                EXPECT_EQ(rect.test(10, 20, 20, 10), 0) << "y reversed";
                EXPECT_EQ(rect.test(20, 20, 10, 10), 0) << "both reversed";
            }
}

TEST_F(Mouse, BoundsAreComparedAsSignedNumbers) {
    // The driver clamps positions to its range, so the range has to reach below zero before a
    // negative position can be read back.
    FenetreMouseXY(-100, -100, 639, 479);
    sim_mouse(-20, -30, 1);
    // -20 and -30 both lie in -50..5. Compared as unsigned 16-bit words, -50 would be 65486 and
    // the upper bound still 5, so no point could be inside.
    EXPECT_EQ(CurseurXY(-50, -50, 5, 5), 1);
    EXPECT_EQ(position_x, -20);
    EXPECT_EQ(position_y, -30);
    // Now -20 is left of the bound -10, while y still fits: a miss on one axis is enough.
    EXPECT_EQ(CurseurXY(-10, -50, 5, 5), 0);
    sim_mouse(5, 5, 1);
    EXPECT_EQ(BoutonGaucheXY(-1, -1, 5, 5), 1);
    // The left bound 6 is one pixel past the pointer's x of 5, and also past the right bound.
    // Button 1 is down, so the 0 comes from the position.
    EXPECT_EQ(BoutonXY(6, -1, 5, 5), 0);
}

// --- button words --------------------------------------------------------------------

struct ButtonCase {
    // The word given to the driver, followed by the answer expected from each function; the ones
    // ending in xy are asked with the pointer inside their rectangle.
    int16_t word;
    int16_t gauche, droite, double_, gauche_xy, droite_xy, bouton_xy, curseur_xy;
};

TEST_F(Mouse, TheWholeButtonWordDecides) {
    // The left, right and double tests compare the whole word with 1, 2 and 3 and do not look at
    // single bits. Word 3 is therefore neither a left nor a right click, and word 5 is not a left
    // click although its lowest bit is set. BoutonXY accepts any word but 0, and CurseurXY answers
    // 1 even for 0.
    const ButtonCase cases[] = {
        {0, 0, 0, 0, 0, 0, 0, 1}, {1, 1, 0, 0, 1, 0, 1, 1}, {2, 0, 1, 0, 0, 1, 1, 1},
        {3, 0, 0, 1, 0, 0, 1, 1}, {4, 0, 0, 0, 0, 0, 1, 1}, {5, 0, 0, 0, 0, 0, 1, 1},
        {7, 0, 0, 0, 0, 0, 1, 1},
    };
    for (const auto& c : cases) {
        sim_mouse(100, 100, c.word);
        SCOPED_TRACE("buttons " + std::to_string(c.word));
        EXPECT_EQ(MouseBouton(), c.word);
        EXPECT_EQ(BoutonGauche(), c.gauche);
        EXPECT_EQ(BoutonDroite(), c.droite);
        EXPECT_EQ(DoubleBouton(), c.double_);
        EXPECT_EQ(BoutonGaucheXY(50, 50, 150, 150), c.gauche_xy);
        EXPECT_EQ(BoutonDroiteXY(50, 50, 150, 150), c.droite_xy);
        EXPECT_EQ(BoutonXY(50, 50, 150, 150), c.bouton_xy);
        EXPECT_EQ(CurseurXY(50, 50, 150, 150), c.curseur_xy);
        // The last reading was made by CurseurXY, which stores the button word although its answer
        // does not depend on it.
        EXPECT_EQ(bouton, c.word);
    }
}

// --- globals ---------------------------------------------------------------------------

TEST_F(Mouse, OutsideTheRectangleTheGlobalsStillHoldTheReading) {
    for (const auto& rect : kRectTests) {
        sim_mouse(300, 200, wanted_buttons(rect.name));
        // -7 is a value none of these readings gives, so a global that was not written can be told
        // from one that was.
        position_x = position_y = bouton = -7;
        // (300, 200) is far outside 0..10, yet both coordinates and the button word must be
        // stored: storing happens for a miss as well as for a hit.
        EXPECT_EQ(rect.test(0, 0, 10, 10), 0) << rect.name;
        EXPECT_EQ(position_x, 300) << rect.name;
        EXPECT_EQ(position_y, 200) << rect.name;
        EXPECT_EQ(bouton, wanted_buttons(rect.name)) << rect.name;
    }
}

TEST_F(Mouse, EachReadingStoresOnlyItsOwnGlobals) {
    sim_mouse(123, 45, 2);
    position_x = position_y = bouton = -7;
    // After MouseX the other two globals must still hold the marker -7; after MouseY only the
    // button word does.
    EXPECT_EQ(MouseX(), 123);
    EXPECT_EQ(position_x, 123);
    EXPECT_EQ(position_y, -7);
    EXPECT_EQ(bouton, -7);
    EXPECT_EQ(MouseY(), 45);
    EXPECT_EQ(position_y, 45);
    EXPECT_EQ(bouton, -7);
    // The calls above filled both positions, so the marker is put back before the button functions
    // are checked for leaving them alone. The word itself is marked again on each pass, since each
    // of the four stores it.
    position_x = position_y = -7;
    // The list's element type is deduced from its entries, so only functions of the same signature
    // can join it. Word 2 must be stored whatever the answer, and BoutonGauche answers 0 to it.
    for (auto button_test : {BoutonGauche, BoutonDroite, DoubleBouton, MouseBouton}) {
        bouton = -7;
        button_test();
        EXPECT_EQ(bouton, 2);
        EXPECT_EQ(position_x, -7);
        EXPECT_EQ(position_y, -7);
    }
    sim_mouse(7, 8, 4);
    // A single call fills the three globals, unlike the narrower readings above.
    EtatMouse();
    EXPECT_EQ(position_x, 7);
    EXPECT_EQ(position_y, 8);
    EXPECT_EQ(bouton, 4);
}

TEST_F(Mouse, PositionMouseStoresTheRequestedPlaceAndTheDriverClampsIt) {
    FenetreMouseXY(0, 0, 639, 479);
    // The request is stored as given, 700 and -5, although the range is 0..639 by 0..479. The
    // driver keeps the clamped place, so the globals and the driver differ until the next reading
    // stores 639 and 0.
    PositionMouse(700, -5);
    EXPECT_EQ(position_x, 700);
    EXPECT_EQ(position_y, -5);
    EXPECT_EQ(MouseX(), 639);
    EXPECT_EQ(MouseY(), 0);
    PositionMouse(320, 240);
    EXPECT_EQ(MouseX(), 320);
    EXPECT_EQ(MouseY(), 240);
}

// --- show counter -----------------------------------------------------------------------

// The driver's level rises with every show request, as the counter does, so
// the two always agree and AfficheMouseAll always brings the pointer back.
TEST_F(Mouse, TheCounterAndTheDriversLevelAlwaysAgree) {
    struct Step {
        const char* name;
        void (*call)();
        int16_t counter;
    };
    // The steps form one chain: each starts from the counter left by the one before, so their
    // order matters. CacheMouseAll from 1 has to bring the level down by two to reach -1, and
    // AfficheMouseAll from -2 has to raise it by two to reach 0.
    const Step steps[] = {
        {"InitMouse", InitMouse, -1},           {"AfficheMouse", AfficheMouse, 0},
        {"AfficheMouse", AfficheMouse, 1},      {"CacheMouseAll", CacheMouseAll, -1},
        {"AfficheMouseAll", AfficheMouseAll, 0}, {"AfficheMouse", AfficheMouse, 1},
        {"AfficheMouse", AfficheMouse, 2},      {"CacheMouse", CacheMouse, 1},
        {"CacheMouseAll", CacheMouseAll, -1},   {"CacheMouse", CacheMouse, -2},
        {"AfficheMouseAll", AfficheMouseAll, 0},
    };
    // A value InitMouse has to replace, so that the -1 of the first step is due to that call and
    // not to SetUp.
    CACHE_MOUSE = 5;
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        steps[i].call();
        EXPECT_EQ(CACHE_MOUSE, steps[i].counter) << "step " << i << ", " << steps[i].name;
        EXPECT_EQ(sim_mouse_show_level(), steps[i].counter) << "step " << i << ", " << steps[i].name;
        // The pointer is expected on the screen at level 0 alone: at 1 or 2, as at -1 or -2,
        // visible must be false.
        EXPECT_EQ(platform::mouse_driver_pointer().visible, steps[i].counter == 0)
            << "step " << i << ", " << steps[i].name;
    }
}

TEST_F(Mouse, ShowAndHideAllMakeNoCallWhenThereIsNothingToDo) {
    struct Case {
        const char* name;
        void (*all)();
        int16_t counter;
    };
    // AfficheMouseAll has nothing to do from 0 upwards, CacheMouseAll from -1 downwards. Each is
    // tried at its limit and further on.
    const Case cases[] = {
        {"AfficheMouseAll", AfficheMouseAll, 0},  {"AfficheMouseAll", AfficheMouseAll, 3},
        {"CacheMouseAll", CacheMouseAll, -1},     {"CacheMouseAll", CacheMouseAll, -4},
    };
    for (const auto& c : cases) {
        // The counter is written directly, without the driver hearing of it, so here the two need
        // not agree. What counts is that neither of them moves.
        CACHE_MOUSE = c.counter;
        reg.r_ax = 0x1234;  // a call would overwrite it with its service
        int level = sim_mouse_show_level();
        c.all();
        EXPECT_EQ(reg.r_ax, 0x1234) << c.name << " from " << c.counter;
        EXPECT_EQ(CACHE_MOUSE, c.counter) << c.name;
        EXPECT_EQ(sim_mouse_show_level(), level) << c.name;
    }
    // The opposite case: from 2 there is work to do, so the counter ends at -1 and r_ax holds the
    // hide service, 2. It also shows that a call does leave its mark in r_ax.
    CACHE_MOUSE = 2;
    CacheMouseAll();
    EXPECT_EQ(CACHE_MOUSE, -1);
    EXPECT_EQ(reg.r_ax, 2);
}

// --- registers --------------------------------------------------------------------------

TEST_F(Mouse, FenetreMouseXYSetsTheHorizontalThenTheVerticalRange) {
    // The arguments are left, top, right, bottom. Service 7 takes the pair 100 and 200, then
    // service 8 takes 50 and 150, and that second pair is what remains in r_cx and r_dx.
    FenetreMouseXY(100, 50, 200, 150);
    EXPECT_EQ(reg.r_ax, 8) << "service 8 comes last";
    EXPECT_EQ(reg.r_cx, 50);
    EXPECT_EQ(reg.r_dx, 150);
    // Positions outside the range come back clamped, so the screen's two corners read as the
    // window's corners: (0, 0) gives (100, 50) and (639, 479) gives (200, 150).
    sim_mouse(0, 0, 0);
    EXPECT_EQ(MouseX(), 100);
    EXPECT_EQ(MouseY(), 50);
    sim_mouse(639, 479, 0);
    EXPECT_EQ(MouseX(), 200);
    EXPECT_EQ(MouseY(), 150);

    // A wider range must replace the narrow one completely; otherwise the last reading would stay
    // at (200, 150).
    FenetreMouseXY(0, 0, 639, 479);
    EXPECT_EQ(reg.r_ax, 8);
    EXPECT_EQ(reg.r_cx, 0);
    EXPECT_EQ(reg.r_dx, 479);
    sim_mouse(639, 479, 0);
    EXPECT_EQ(MouseX(), 639);
    EXPECT_EQ(MouseY(), 479);
}

// Each function writes r_ax and its own inputs only; the other words keep
// what was there.
TEST_F(Mouse, OnlyTheServiceAndItsInputsAreWritten) {
    struct Case {
        const char* name;
        std::function<void()> call;
        uint16_t ax;
        int cx, dx, si, di;  // -1: left as it was
    };
    // The argument -2 goes into a 16-bit register and reads back as 0xFFFE, that is 65534. The
    // expected words are held as int, so such a value is not mistaken for the -1 that means
    // untouched.
    const Case cases[] = {
        {"FenetreMouseX", [] { FenetreMouseX(3, 600); }, 7, 3, 600, -1, -1},
        {"FenetreMouseY", [] { FenetreMouseY(4, 400); }, 8, 4, 400, -1, -1},
        {"BlackFenetreMouseXY", [] { BlackFenetreMouseXY(1, 2, 3, 4); }, 0x10, 1, 2, 3, 4},
        {"VitesseMouse", [] { VitesseMouse(-2, 30); }, 0x0F, 0xFFFE, 30, -1, -1},
        {"InitVitesseMouse", [] { InitVitesseMouse(); }, 0x0F, 8, 16, -1, -1},
        {"AfficheMouse", [] { AfficheMouse(); }, 1, -1, -1, -1, -1},
        {"CacheMouse", [] { CacheMouse(); }, 2, -1, -1, -1, -1},
        {"PositionMouse", [] { PositionMouse(30, 40); }, 4, 30, 40, -1, -1},
    };
    for (const auto& c : cases) {
        // Each register gets a different marker, in the order of the structure's fields, so that a
        // value written to the wrong register shows up. It is refilled for each case because the
        // previous call changed some words.
        reg = REGPACK{0xA1, 0xB2, 0xC3, 0xD4, 0xE5, 0xF6, 0x17, 0x28, 0x39, 0x4A};
        c.call();
        SCOPED_TRACE(c.name);
        EXPECT_EQ(reg.r_ax, c.ax);
        EXPECT_EQ(reg.r_bx, 0xB2);
        EXPECT_EQ(reg.r_cx, c.cx < 0 ? 0xC3 : c.cx);
        EXPECT_EQ(reg.r_dx, c.dx < 0 ? 0xD4 : c.dx);
        EXPECT_EQ(reg.r_bp, 0xE5);
        EXPECT_EQ(reg.r_si, c.si < 0 ? 0xF6 : c.si);
        EXPECT_EQ(reg.r_di, c.di < 0 ? 0x17 : c.di);
        EXPECT_EQ(reg.r_ds, 0x28);
        EXPECT_EQ(reg.r_es, 0x39);
    }
}

// --- one query a reading -----------------------------------------------------------------

TEST_F(Mouse, EveryReadingIsOneQueryAndTheOthersNone) {
    struct Case {
        const char* name;
        std::function<void()> call;
        long queries;
    };
    // A rectangle test needs x, y and the buttons, and must take them from one reading. Built from
    // separate calls it would count up to three queries and could combine the place of one moment
    // with the buttons of another.
    const Case cases[] = {
        {"MouseX", [] { MouseX(); }, 1},
        {"MouseY", [] { MouseY(); }, 1},
        {"MouseBouton", [] { MouseBouton(); }, 1},
        {"EtatMouse", [] { EtatMouse(); }, 1},
        {"BoutonGauche", [] { BoutonGauche(); }, 1},
        {"BoutonDroite", [] { BoutonDroite(); }, 1},
        {"DoubleBouton", [] { DoubleBouton(); }, 1},
        {"BoutonGaucheXY", [] { BoutonGaucheXY(0, 0, 639, 479); }, 1},
        {"BoutonDroiteXY", [] { BoutonDroiteXY(0, 0, 639, 479); }, 1},
        {"BoutonXY", [] { BoutonXY(0, 0, 639, 479); }, 1},
        {"CurseurXY", [] { CurseurXY(0, 0, 639, 479); }, 1},
        {"InitMouse", [] { InitMouse(); }, 0},
        {"FenetreMouseXY", [] { FenetreMouseXY(0, 0, 639, 479); }, 0},
        {"BlackFenetreMouseXY", [] { BlackFenetreMouseXY(0, 0, 10, 10); }, 0},
        {"VitesseMouse", [] { VitesseMouse(8, 16); }, 0},
        {"InitVitesseMouse", [] { InitVitesseMouse(); }, 0},
        {"AfficheMouse", [] { AfficheMouse(); }, 0},
        {"CacheMouse", [] { CacheMouse(); }, 0},
        {"PositionMouse", [] { PositionMouse(1, 1); }, 0},
    };
    for (const auto& c : cases) {
        // The count runs on from case to case, so the difference is what belongs to this call.
        long before = sim_mouse_queries();
        c.call();
        EXPECT_EQ(sim_mouse_queries() - before, c.queries) << c.name;
    }
}

// Two readings are two moments: MouseX and MouseY do not share a query.
TEST_F(Mouse, SuccessiveReadingsSeeSuccessiveStates) {
    // Each query uses up one queued state: MouseX takes 10 from the first, MouseY takes 21 from
    // the second, and BoutonDroite finds word 2 in the third. The fourth reading finds the queue
    // used up and still gets (30, 31) with word 2, which a rectangle of one pixel confirms.
    sim_mouse_queue({{10, 11, 0}, {20, 21, 1}, {30, 31, 2}});
    EXPECT_EQ(MouseX(), 10);
    EXPECT_EQ(MouseY(), 21);
    EXPECT_EQ(BoutonDroite(), 1);
    EXPECT_EQ(BoutonDroiteXY(30, 31, 30, 31), 1) << "the last state stays";
}

// --- a start where no input can come ----------------------------------------------------

// The program tests/tools/souris_demarrage, standard input a file and no
// display named: no window opens and no terminal gives keys, so only the
// simulation seam can bring input, and only if it does so before InitMouse.
// Without it InitMouse ends the program, status 1, before anything is drawn.
struct Start {
    const char* video;       // JEUVIE_VIDEO ("" the automatic choice, which takes none here)
    const char* simulation;  // the seam's input before InitMouse: "" none, souris, file, touche
    // Decides the three expectations together: exit status, error text and output.
    bool runs;
};

// Without the seam neither video choice helps; with it, each of its three inputs is enough on its
// own.
constexpr Start kStarts[] = {
    {"none", "", false},      {"", "", false},          {"none", "souris", true},
    {"none", "file", true},   {"none", "touche", true},
};

// The child's whole error output is compared with this text, final newline included, so a change
// of the program's wording has to be made here too.
constexpr std::string_view kNoInput =
    "Ce programme a besoin d'une fenetre ou d'un terminal : aucun affichage ne s'ouvre et "
    "l'entree standard n'est pas un terminal (une fenetre : JEUVIE_VIDEO=sdl et DISPLAY ou "
    "WAYLAND_DISPLAY ; le terminal : JEUVIE_VIDEO=terminal, lance depuis un terminal).\n";

TEST(MouseStart, WithNoInputToComeSaysSoAndEndsWithStatus1UnlessTheSeamDrivesIt) {
    TempFolder folder("jeuvie_souris_");
    ASSERT_FALSE(folder.path().empty());
    for (const Start& s : kStarts) {
        // Taken afresh for each case, so that SIMULATION set for one start does not carry over to
        // the next.
        Environment env = current_environment();
        // Cleared so that a display or a simulation set up on the machine running the tests cannot
        // change the outcome.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "SIMULATION"})
            env.erase(name);
        env["JEUVIE_VIDEO"] = s.video;
        // For "" the variable stays unset, whereas JEUVIE_VIDEO is set even when its value is
        // empty.
        if (*s.simulation) env["SIMULATION"] = s.simulation;
        // The text x waits on standard input, yet the first two starts must still end for want of
        // input: only a terminal counts as a source of keys.
        ChildRun r = run_program(folder.path(), "x\n", env, JEUVIE_SOURIS_DEMARRAGE_BINARY);
        std::string where = std::string("JEUVIE_VIDEO=") + s.video + " SIMULATION=" + s.simulation;
        EXPECT_EQ(r.status, s.runs ? 0 : 1) << where;
        EXPECT_EQ(r.errors, s.runs ? "" : kNoInput) << where;
        EXPECT_EQ(r.output, s.runs ? "dessine 15\n" : "") << where << ": the line's white end";
    }
}

}  // namespace
