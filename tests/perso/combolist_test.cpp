// combolist_test: the drop-down list over a busy background. The field and
// the open box pixel by pixel for 0, 1 and 10 entries (white box outlined in
// black, the entries' texts, the arrow button pressed or raised with its
// black triangle); the row hit tests at their bounds; choosing with the left
// button and the screen under the box put back byte for byte; tracer while
// open; the one saved-area pair held by one open list at a time; the pointer
// leaving the rows between the readings; the entries' bounds and cuts.
#include "perso/gui_v2/combolist.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "perso/gui_v2/combolist_zone.h"
#include "perso/mouse_v2.h"
#include "platform/picture/framebuffer.h"
#include "platform/graphics.h"
#include "platform/testing.h"
#include "support/glyphs.h"
#include "support/widget_fixture.h"

namespace {

using perso::arrow;
using perso::size;

// With this corner the field covers x 100..230 and y 50..65, and an open box starts at y 68; with
// ten entries it ends at y 168.
constexpr int X = 100, Y = 50;  // the first list's corner

// Rows are 20 bytes wide, so an entry holds at most 19 characters and its zero. Tests pass the
// first n rows; "trois" is both the third entry and the default choice of make.
const char kEntries[10][20] = {"un",  "deux", "trois", "quatre", "cinq",
                               "six", "sept", "huit",  "neuf",   "dix"};

using Model = std::function<int(int x, int y)>;  // the colour a pixel must have

// The field of a list at (x1, y1) showing `choix` with its arrow button
// raised or pressed; `under` elsewhere.
Model field(int x1, int y1, const std::string& choix, bool pressed, Model under) {
    // The returned lambda captures by value, so it keeps its own copy of the glyphs and of `under`
    // after this function returns.
    Glyphs g(choix);
    // 130 and 15 are distances between inclusive edges: the field is 131 pixels wide and 16 high.
    int x2 = x1 + 130, y2 = y1 + 15;
    int bx1 = x2 - 14, by1 = y1 + 2, bx2 = x2 - 2, by2 = y2 - 2;
    return [=](int x, int y) {
        if (x < x1 || x > x2 || y < y1 || y > y2) return under(x, y);
        // The order of the tests decides which colour wins. Text comes first, then the outline,
        // then the white ground, and only what remains belongs to the arrow button.
        if (g.lit(x - (x1 + 2), y - (y1 + 4))) return 0;
        if (x == x1 || x == x2 || y == y1 || y == y2) return 0;
        if (x < bx1 || x > bx2 || y < by1 || y > by2) return 15;
        // The right and bottom edges are black in both states and are tested before the left and
        // top ones, so the corners they share stay black when the button is raised.
        if (x == bx2 || y == by2) return 0;
        if (x == bx1 || y == by1) return pressed ? 0 : 15;
        // For the list at (100, 50), row 0 is y 56 with x 219..225, and row 3 is y 59 with x 222
        // alone.
        int row = y - (y1 + 6);  // the triangle: 7, 5, 3 and 1 pixels wide
        if (row >= 0 && row <= 3 && x >= x2 - 11 + row && x <= x2 - 5 - row) return 0;
        return 7;
    };
}

// The open box of n entries under a field at (x1, y1); `under` elsewhere.
Model box(int x1, int y1, int n, Model under) {
    // Only the first n rows of kEntries are read, so n must not exceed ten.
    std::vector<Glyphs> rows;
    for (int i = 0; i < n; ++i) rows.emplace_back(kEntries[i]);
    int x2 = x1 + 130, top = y1 + 18, bottom = top + 10 * n;
    return [=](int x, int y) {
        if (x < x1 || x > x2 || y < top || y > bottom) return under(x, y);
        if (x == x1 || x == x2 || y == top || y == bottom) return 0;
        // Texts start two pixels below the box's top and follow every ten pixels. For a field at y
        // 50, y 98 gives (98 - 70) / 10 = 2, the third entry. The test on y below is needed
        // because the division truncates toward zero: y 69 would also give entry 0, with a
        // negative offset into its glyphs.
        int i = (y - (y1 + 20)) / 10;
        if (y >= y1 + 20 && i < n && rows[i].lit(x - (x1 + 2), y - (y1 + 20) - 10 * i)) return 0;
        return 15;
    };
}

class Combo : public WidgetFixture {
protected:
    // Both lists are initialised closed and empty, even for tests that use only one, because
    // TearDown asks each of them for its state.
    void SetUp() override {
        WidgetFixture::SetUp();
        paint_busy_background();
        make(a, 0);
        make(b, 0);
    }

    // The pair (size, arrow) outlives a test: close whatever is still open.
    void TearDown() override {
        // actif toggles, so it is called only on a list that says it is open; on a closed one it
        // would open the box. This happens before the base class tears down what the drawing
        // relies on.
        for (combolist* c : {&a, &b})
            if (c->obtenir_actif() != 0) c->actif();
        WidgetFixture::TearDown();
    }

    // Initialises a list again in place, by default closed, sensitive and at (X, Y). It draws
    // nothing by itself, so tests call tracer next.
    void make(combolist& c, int n, int16_t x = X, int16_t y = Y, const char* choix = "trois",
              int16_t act = 0, int16_t sensitive = 1) {
        c.init(kEntries, int16_t(n), x, y, choix, act, sensitive);
    }

    static Model background() { return busy; }

    // Two lists are needed to check that they share the single pair (size, arrow).
    combolist a, b;
};

// --- the field and the open box ---------------------------------------------------------

TEST_F(Combo, TracerDrawsTheFieldWithARaisedArrowButton) {
    make(a, 3);
    a.tracer();
    EXPECT_TRUE(screen_matches(field(X, Y, "trois", false, background())));
    EXPECT_EQ(a.obtenir_largeur(), 130);
    EXPECT_EQ(a.obtenir_hauteur(), 15);
}

class ComboBox : public Combo, public ::testing::WithParamInterface<int> {};

TEST_P(ComboBox, OpensWhiteOutlinedWithItsEntriesAndThePressedButton) {
    int n = GetParam();
    make(a, n);
    a.tracer();
    a.actif();
    EXPECT_EQ(a.obtenir_actif(), 1);
    // The models are layered: a pixel outside the box is looked up in the field, and one outside
    // the field in the busy background. One comparison thus also proves that nothing else on the
    // screen changed.
    EXPECT_TRUE(screen_matches(box(X, Y, n, field(X, Y, "trois", true, background()))));
    // The saved area must cover the box with both its outlines: for ten entries, (100, 68) to
    // (230, 168).
    EXPECT_EQ(size, imagesize(X, Y + 18, X + 130, Y + 18 + 10 * n));
    EXPECT_NE(arrow, nullptr);
    EXPECT_EQ(sim_mouse_show_level(), 0);
}

// The second actif closes what the first opened. The expected picture has no box layer, so a
// background pixel not put back fails the test.
TEST_P(ComboBox, ClosesPuttingTheScreenBackAndRaisingTheButton) {
    int n = GetParam();
    make(a, n);
    a.tracer();
    a.actif();
    a.actif();
    EXPECT_EQ(a.obtenir_actif(), 0);
    EXPECT_TRUE(screen_matches(field(X, Y, "trois", false, background())));
    EXPECT_EQ(sim_mouse_show_level(), 0);
}

// No entry at all, the smallest box with a row, and the largest number of entries a list keeps.
INSTANTIATE_TEST_SUITE_P(Entries, ComboBox, ::testing::Values(0, 1, 10));

// tracer draws the raised button whatever the state, so an open list then shows its box beside a
// raised button. The saved area must survive this, as the closing actif still has to put the
// background back.
TEST_F(Combo, TracerWhileOpenRaisesTheButtonAndLeavesTheBox) {
    make(a, 4);
    a.tracer();
    a.actif();
    a.tracer();
    EXPECT_TRUE(screen_matches(box(X, Y, 4, field(X, Y, "trois", false, background()))));
    a.actif();
    EXPECT_TRUE(screen_matches(field(X, Y, "trois", false, background())));
}

// --- row hit tests --------------------------------------------------------------------------

struct Probe {
    const char* name;
    int dx, dy;    // from the field's corner
    int position;  // what a hit test with its button gives there
};
// GoogleTest finds this through the argument's type and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const Probe& c, std::ostream* os) {
    *os << c.name;
}

class ComboRows : public Combo, public ::testing::WithParamInterface<Probe> {};

// The readings go from the harmless to the one that changes the state. curseur answers with no
// button down, clic with any of the three, clicdroit with the right one alone. clicgauche comes
// last because a hit closes the box, after which no row can be hit.
TEST_P(ComboRows, ReportThePositionUnderThePointer) {
    const Probe& p = GetParam();
    make(a, 3);
    a.tracer();
    a.actif();
    int16_t x = int16_t(X + p.dx), y = int16_t(Y + p.dy);
    sim_mouse(x, y, 0);
    EXPECT_EQ(a.curseur(), p.position);
    sim_mouse(x, y, 2);
    EXPECT_EQ(a.clicdroit(), p.position);
    EXPECT_EQ(a.clic(), p.position);
    sim_mouse(x, y, 4);
    EXPECT_EQ(a.clic(), p.position) << "the middle button";
    EXPECT_EQ(a.clicdroit(), 0);
    sim_mouse(x, y, 1);
    EXPECT_EQ(a.clic(), p.position);
    EXPECT_EQ(a.clicdroit(), 0);
    EXPECT_EQ(a.clicgauche(), p.position);
    EXPECT_EQ(a.obtenir_actif(), p.position == 0 ? 1 : 0) << "a choice closes the box";
}

// Rows are ten pixels high from dy 18, and positions count from 1: dy 47 gives (47 - 18) / 10 + 1
// = 3, while dy 48, the box's bottom outline, is already a miss. The top outline at dy 18 counts
// as the first row, and both side edges, 0 and 130, are hits.
const Probe kProbes[] = {
    {"FirstRowTop", 50, 18, 1},
    {"FirstRowBottom", 50, 27, 1},
    {"SecondRowTop", 50, 28, 2},
    {"LastRowBottom", 50, 17 + 30, 3},
    {"BelowTheLastRow", 50, 18 + 30, 0},
    {"JustAboveTheRows", 50, 17, 0},
    {"LeftEdge", 0, 40, 3},
    {"RightEdge", 130, 40, 3},
    {"LeftOfTheRows", -1, 40, 0},
    {"RightOfTheRows", 131, 40, 0},
};

// The names become part of the test names, so they must be unique and made of letters and digits
// only.
INSTANTIATE_TEST_SUITE_P(Bounds, ComboRows, ::testing::ValuesIn(kProbes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Combo, NoRowIsHitWhileClosed) {
    make(a, 3);
    a.tracer();
    Screen before = screen();
    for (int16_t buttons : {0, 1, 2}) {
        // Were the box open, this point would lie on the first row.
        sim_mouse(X + 50, Y + 25, buttons);
        EXPECT_EQ(a.curseur(), 0);
        EXPECT_EQ(a.clic(), 0);
        EXPECT_EQ(a.clicdroit(), 0);
        EXPECT_EQ(a.clicgauche(), 0);
    }
    EXPECT_TRUE(screen_equals(before));
}

TEST_F(Combo, NoRowIsHitWithNoEntries) {
    make(a, 0);
    a.tracer();
    a.actif();
    // The empty box is a single line at dy 18: the line itself and the pixels just above and below
    // it must all miss, and the click must leave the list open.
    for (int dy : {17, 18, 19}) {
        sim_mouse(X + 50, int16_t(Y + dy), 1);
        EXPECT_EQ(a.curseur(), 0);
        EXPECT_EQ(a.clic(), 0);
        EXPECT_EQ(a.clicgauche(), 0);
    }
    EXPECT_EQ(a.obtenir_actif(), 1);
}

// Sensitivity blocks the three click tests but neither actif nor curseur: the list still opens,
// and dy 35 still reports row 2.
TEST_F(Combo, OnlyCurseurAnswersWhenNotSensitive) {
    make(a, 3, X, Y, "trois", 0, 0);
    a.tracer();
    a.actif();
    Screen open = screen();
    sim_mouse(X + 50, Y + 35, 1);
    EXPECT_EQ(a.curseur(), 2);
    EXPECT_EQ(a.clic(), 0);
    EXPECT_EQ(a.clicgauche(), 0);
    sim_mouse(X + 50, Y + 35, 2);
    EXPECT_EQ(a.clicdroit(), 0);
    EXPECT_EQ(a.obtenir_actif(), 1);
    EXPECT_TRUE(screen_equals(open));
}

// --- choosing -------------------------------------------------------------------------------

TEST_F(Combo, LeftClickChoosesTheRowAndPutsTheScreenBack) {
    make(a, 5);
    a.tracer();
    a.actif();
    // dy is 52, in the middle of the fourth row, which covers 48..57.
    sim_mouse(X + 60, Y + 18 + 10 * 3 + 4, 1);
    EXPECT_EQ(a.clicgauche(), 4);
    char chosen[20];
    a.obtenir_choix(chosen);
    EXPECT_STREQ(chosen, "quatre");
    EXPECT_EQ(a.obtenir_actif(), 0);
    EXPECT_TRUE(screen_matches(field(X, Y, "quatre", false, background())));
    EXPECT_EQ(sim_mouse_show_level(), 0);
}

TEST_F(Combo, RightClickChoosesNothing) {
    make(a, 5);
    a.tracer();
    a.actif();
    Screen open = screen();
    sim_mouse(X + 60, Y + 40, 2);
    EXPECT_EQ(a.clicgauche(), 0);
    EXPECT_EQ(a.obtenir_actif(), 1);
    EXPECT_TRUE(screen_equals(open));
}

// One call of clicgauche reads the mouse three times, and each reading may find the pointer
// elsewhere.
struct Readings {
    const char* name;
    int hit, again,
        after;  // y of the hit test, of the choosing reading and of the result's reading
    const char* chosen;
    int position;
};
void PrintTo(const Readings& c, std::ostream* os) {
    *os << c.name;
}

class ComboPointerMoves : public Combo, public ::testing::WithParamInterface<Readings> {};

TEST_P(ComboPointerMoves, TheRowStaysAnEntry) {
    const Readings& r = GetParam();
    make(a, 4);
    a.tracer();
    a.actif();
    long queries = sim_mouse_queries();
    // Each queued state serves one reading. The count of three checked below ensures that the
    // states meet the readings they are meant for.
    sim_mouse_queue({{X + 60, int16_t(Y + r.hit), 1},
                     {X + 60, int16_t(Y + r.again), 1},
                     {X + 60, int16_t(Y + r.after), 1}});
    EXPECT_EQ(a.clicgauche(), r.position);
    EXPECT_EQ(sim_mouse_queries() - queries, 3);
    char chosen[20];
    a.obtenir_choix(chosen);
    EXPECT_STREQ(chosen, r.chosen);
    EXPECT_TRUE(screen_matches(field(X, Y, r.chosen, false, background())));
}

// The second reading picks the entry if it lies on a row; otherwise the entry of the first one
// stands. The position returned follows the third reading in the same way. In the last case 25
// hits row 1, 100 is off the rows, so "un" is chosen, yet 45 makes the result 3.
const Readings kReadings[] = {
    {"StayedOnTheRow", 40, 40, 40, "trois", 3},   {"MovedToAnotherRow", 40, 50, 50, "quatre", 4},
    {"LeftBelowTheRows", 40, 58, 58, "trois", 3}, {"LeftAboveTheRows", 45, 10, 10, "trois", 3},
    {"LeftFarAway", 55, 400, 0, "quatre", 4},     {"CameBackForTheResult", 25, 100, 45, "un", 3},
};

INSTANTIATE_TEST_SUITE_P(Readings, ComboPointerMoves, ::testing::ValuesIn(kReadings),
                         [](const auto& info) { return std::string(info.param.name); });

// --- long texts ----------------------------------------------------------------------------

// Texts wider than the list are drawn cut at its edges: the choice stops
// before the arrow button (14 characters), an entry inside the box's outline
// (16); so the screen outside the field and the box stays the background,
// and once closed the list leaves nothing of its box behind.
TEST_F(Combo, LongTextsAreDrawnInsideTheListAndLeaveNothingBehind) {
    // Nineteen characters fill a row up to its zero. The two entries use different letters, and
    // the choice starts as the second, so choosing the first shows in the field.
    const char tb[2][20] = {"WWWWWWWWWWWWWWWWWWW", "MMMMMMMMMMMMMMMMMMM"};
    a.init(tb, 2, X, Y, "MMMMMMMMMMMMMMMMMMM", 0, 1);
    a.tracer();
    EXPECT_TRUE(screen_matches(field(X, Y, std::string(14, 'M'), false, background())));
    a.actif();
    Glyphs w(std::string(16, 'W')), m(std::string(16, 'M'));
    Model presse = field(X, Y, std::string(14, 'M'), true, background());
    // Capturing by reference is enough here, as the model is used only while the locals it names
    // are alive.
    Model ouvert = [&](int x, int y) {
        int top = Y + 18, bottom = top + 20;
        if (x < X || x > X + 130 || y < top || y > bottom) return presse(x, y);
        if (x == X || x == X + 130 || y == top || y == bottom) return 0;
        // The first text starts at Y + 20 and the second at Y + 30, so this line separates the
        // rows and the second one's offset is reduced by ten.
        const Glyphs& g = y < Y + 30 ? w : m;
        return g.lit(x - (X + 2), y - (Y + 20) - (y < Y + 30 ? 0 : 10)) ? 0 : 15;
    };
    EXPECT_TRUE(screen_matches(ouvert));
    sim_mouse(X + 60, Y + 18 + 4, 1);
    EXPECT_EQ(a.clicgauche(), 1);
    EXPECT_TRUE(screen_matches(field(X, Y, std::string(14, 'W'), false, background())));
    char chosen[20];
    a.obtenir_choix(chosen);
    EXPECT_STREQ(chosen, tb[0]) << "what is kept is the whole entry";
}

// --- one open list at a time -----------------------------------------------------------

TEST_F(Combo, ASecondListDoesNotOpenWhileOneIsOpen) {
    make(a, 3);
    make(b, 3, 300, 200);
    a.tracer();
    b.tracer();
    // The second list lies clear of the first one's box, so both closed fields can be layered in
    // one model.
    Model closed = field(300, 200, "trois", false, field(X, Y, "trois", false, background()));
    a.actif();
    Screen one_open = screen();
    // A refused opening must leave this pointer alone: replacing it would lose the background that
    // the first list has yet to put back.
    void* saved = arrow;
    b.actif();
    EXPECT_EQ(b.obtenir_actif(), 0);
    EXPECT_EQ(arrow, saved);
    EXPECT_TRUE(screen_equals(one_open));
    a.actif();
    EXPECT_TRUE(screen_matches(closed));
    b.actif();
    EXPECT_EQ(b.obtenir_actif(), 1) << "free to open once the first one closed";
    b.actif();
    EXPECT_TRUE(screen_matches(closed));
}

TEST_F(Combo, AListMadeOpenClosesWithoutPuttingAnythingBack) {
    make(a, 3);
    // This list is declared open through init without having opened a box, so it owns no saved
    // area. Its actif takes the closing path and must not touch the area that the other list
    // holds.
    make(b, 3, 300, 200, "trois", 1);
    a.tracer();
    b.tracer();
    a.actif();
    Screen before = screen();
    b.actif();
    EXPECT_EQ(b.obtenir_actif(), 0);
    EXPECT_NE(arrow, nullptr) << "the open list's area is not released";
    EXPECT_TRUE(screen_equals(before))
        << "only the raised button is drawn, and it was raised already";
    a.actif();
    EXPECT_TRUE(
        screen_matches(field(300, 200, "trois", false, field(X, Y, "trois", false, background()))));
}

// --- entries and choice --------------------------------------------------------------------

TEST_F(Combo, IndexOfAnEntryIsItsLastPosition) {
    // "b" stands at 2 and 5, and the later position wins. The comparison covers the whole text and
    // its case, and 0 means not found.
    const char tb[6][20] = {"a", "b", "c", "d", "b", "B"};
    a.init(tb, 6, X, Y, "", 0, 1);
    EXPECT_EQ(a.obtenir_indice_elem("b"), 5);
    EXPECT_EQ(a.obtenir_indice_elem("a"), 1);
    EXPECT_EQ(a.obtenir_indice_elem("B"), 6);
    EXPECT_EQ(a.obtenir_indice_elem("e"), 0);
    EXPECT_EQ(a.obtenir_indice_elem(""), 0);
    EXPECT_EQ(a.obtenir_indice_elem("bb"), 0);
}

TEST_F(Combo, PositionsOutsideTheEntriesChangeNothing) {
    make(a, 3);
    // Positions run from 1 to the count, not to the capacity: 10 would fit in a full list but is
    // refused here, where there are only three entries.
    for (int16_t pos : {-1, 0, 4, 10}) {
        char got[20] = "untouched";
        EXPECT_EQ(a.obtenir_elem_pos(got, pos), 0) << pos;
        EXPECT_STREQ(got, "untouched");
        EXPECT_EQ(a.mettre_elem_pos("x", pos), 0) << pos;
    }
    char got[20];
    ASSERT_EQ(a.obtenir_elem_pos(got, 3), 1);
    EXPECT_STREQ(got, "trois");
    ASSERT_EQ(a.mettre_elem_pos("tres", 1), 1);
    ASSERT_EQ(a.obtenir_elem_pos(got, 1), 1);
    EXPECT_STREQ(got, "tres");
}

TEST_F(Combo, AjoutStopsAtTen) {
    make(a, 8);
    EXPECT_EQ(a.ajout("onze"), 1);
    EXPECT_EQ(a.ajout("douze"), 1);
    EXPECT_EQ(a.obtenir_nbelem(), 10);
    EXPECT_EQ(a.ajout("treize"), 0);
    EXPECT_EQ(a.obtenir_nbelem(), 10);
    char got[20];
    ASSERT_EQ(a.obtenir_elem_pos(got, 10), 1);
    EXPECT_STREQ(got, "douze");
}

TEST_F(Combo, RetraitGivesTheLastEntryAndKeepsOne) {
    make(a, 3);
    char got[20] = "";
    EXPECT_EQ(a.retrait(got), 1);
    EXPECT_STREQ(got, "trois");
    EXPECT_EQ(a.obtenir_nbelem(), 2);
    EXPECT_EQ(a.retrait(got), 1);
    EXPECT_STREQ(got, "deux");
    // Filling the buffer with a marker shows that a refused removal writes nothing to it.
    std::strcpy(got, "kept");
    EXPECT_EQ(a.retrait(got), 0);
    EXPECT_STREQ(got, "kept");
    EXPECT_EQ(a.obtenir_nbelem(), 1);
    make(b, 0);
    EXPECT_EQ(b.retrait(got), 0);
    EXPECT_EQ(b.obtenir_nbelem(), 0);
}

TEST_F(Combo, CountsOutsideZeroToTenAreKeptInside) {
    const char tb[12][20] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};
    // The count is brought into range on the way in: 12 becomes 10 and -3 becomes 0.
    a.init(tb, 12, X, Y, "", 0, 1);
    EXPECT_EQ(a.obtenir_nbelem(), 10);
    b.init(tb, -3, X, Y, "", 0, 1);
    EXPECT_EQ(b.obtenir_nbelem(), 0);
}

TEST_F(Combo, TextsOverNineteenCharactersAreCut) {
    const std::string longer(30, 'L'), cut(19, 'L');
    char tb[2][20];
    // Copying this row as an ordinary string would run on into "deux", so init must stop at 19
    // characters by itself.
    std::memset(tb[0], 'T', 20);  // no terminating zero in the row
    std::strcpy(tb[1], "deux");
    a.init(tb, 2, X, Y, longer.c_str(), 0, 1);
    char got[20];
    a.obtenir_choix(got);
    EXPECT_EQ(std::string(got), cut);
    ASSERT_EQ(a.obtenir_elem_pos(got, 1), 1);
    EXPECT_EQ(std::string(got), std::string(19, 'T'));
    ASSERT_EQ(a.mettre_elem_pos(longer.c_str(), 1), 1);
    ASSERT_EQ(a.obtenir_elem_pos(got, 2), 1);
    EXPECT_STREQ(got, "deux") << "the next row is untouched";
    // The two entries given to init make this the third.
    ASSERT_EQ(a.ajout(longer.c_str()), 1);
    ASSERT_EQ(a.obtenir_elem_pos(got, 3), 1);
    EXPECT_EQ(std::string(got), cut);
    a.mettre_choix(longer.c_str());
    a.obtenir_choix(got);
    EXPECT_EQ(std::string(got), cut);
}

}  // namespace
