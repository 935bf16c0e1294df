// gallery_test: the gallery driven headless through the simulation seam, one
// turn of its loop at a time. A click on each widget changes its state and
// the pixels its drawing places; dialogs and the help panel put the screen
// back byte for byte when hidden; the dragged window leaves no trace.
// Every test ends with the pointer shown: the show counter must be balanced.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "accueil.h"
#include "barre_etat.h"
#include "disposition.h"
#include "galerie.h"
#include "perso/gui_v2/combolist_zone.h"
#include "perso/mouse_v2.h"
#include "platform/console.h"
#include "platform/picture/framebuffer.h"
#include "platform/graphics.h"
#include "platform/testing.h"
#include "platform/events/input.h"
#include "platform/events/keyboard.h"
#include "support/files.h"
#include "support/mouse_clock.h"
#include "support/program.h"
#include "support/widget_fixture.h"
#include "textes.h"

namespace {

namespace d = disposition;
constexpr int W = platform::kScreenWidth;
constexpr int H = platform::kScreenHeight;
constexpr d::Point kRepos{300, 420};  // bare screen: nothing answers a click here

// --- models -------------------------------------------------------------------------

bool inside(d::Rect r, int x, int y) { return x >= r.x1 && x <= r.x2 && y >= r.y1 && y <= r.y2; }
// Both corners belong to the rectangle, as in `inside`, so the outline is the four lines x1, x2,
// y1 and y2 themselves. The `inside` test comes first because x == x1 alone would also hold for
// points far above or below the box.
bool on_edge(d::Rect r, int x, int y) {
    return inside(r, x, y) && (x == r.x1 || x == r.x2 || y == r.y1 || y == r.y2);
}

// The glyph pixels of a text as the graphics library's font sets them, taken
// from a scratch drawing that leaves the screen as it was.
class Glyphes {
public:
    // Each character takes an 8 by 8 cell, so a text of n characters needs n * 64 flags;
    // "Mercredi" gives 8 * 64 = 512. The text is drawn in the top left corner of the real
    // framebuffer and read back, so it has to fit in one screen width.
    explicit Glyphes(const char* texte) : n_(int(std::strlen(texte))), on_(size_t(n_) * 64) {
        auto& fb = platform::framebuffer();
        // Keeps the eight full rows the scratch text will use. The copy treats the rows as one
        // continuous block of 8 * W bytes, and the memcpy at the end of the constructor relies on
        // the same layout.
        std::vector<uint8_t> keep(&fb.pixels[0][0], &fb.pixels[0][0] + 8 * W);
        for (int y = 0; y < 8; ++y) std::memset(fb.pixels[y], 0, W);
        // Any colour other than 0 would do, since the read-back only asks whether a pixel is
        // nonzero on the cleared rows. Only the pixels are restored afterwards; the current
        // drawing colour stays at 15.
        setcolor(15);
        outtextxy(0, 0, texte);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8 * n_; ++x) on_[size_t(y) * 8 * n_ + x] = fb.pixels[y][x] != 0;
        std::memcpy(&fb.pixels[0][0], keep.data(), keep.size());
    }
    // Is (x, y) a glyph pixel of the text drawn with its corner at (ox, oy)?
    bool at(int ox, int oy, int x, int y) const {
        // Turns the screen point into an offset within the text. The bounds test must precede the
        // lookup: for a point one column left of the text dx is -1, which would index outside
        // `on_`. Points beyond the text simply count as background, so callers can scan a zone
        // larger than the text.
        int dx = x - ox, dy = y - oy;
        if (dx < 0 || dy < 0 || dx >= 8 * n_ || dy >= 8) return false;
        return on_[size_t(dy) * 8 * n_ + dx];
    }
    // Tells a text with visible pixels from a blank one. Comparing the screen with a blank mask
    // would prove nothing about the text having been drawn.
    bool any() const {
        for (bool b : on_)
            if (b) return true;
        return false;
    }

private:
    // Must stay declared before `on_`: members are initialised in declaration order, and the size
    // of `on_` is computed from `n_`.
    int n_;
    std::vector<bool> on_;
};

// The field's size follows from its mask, not from its contents: a mask of 8 characters gives x2 =
// x + 74. The text starts at x1 + 5 and covers 64 pixels, up to x1 + 68, which leaves white
// columns before the outline at x1 + 74.
d::Rect champ_rect(d::Point p, const char* masque) {
    return {p.x, p.y, int16_t(p.x + 8 * std::strlen(masque) + 10), int16_t(p.y + 17)};
}
// Size of a push button from its caption: 7 letters give x2 = x + 71, and x2 is itself the last
// column of the button. The tests aim their clicks and read the edges from this rectangle, so it
// has to agree with what the widget draws.
d::Rect bouton_rect(d::Point p, const char* libelle) {
    return {p.x, p.y, int16_t(p.x + 8 * std::strlen(libelle) + 15), int16_t(p.y + 15)};
}
d::Rect liste_rect() { return {d::liste.x, d::liste.y, int16_t(d::liste.x + 130), int16_t(d::liste.y + 15)}; }
// Halves are cut by integer division, so the result stays on a whole pixel within the rectangle.
d::Point centre(d::Rect r) { return {int16_t((r.x1 + r.x2) / 2), int16_t((r.y1 + r.y2) / 2)}; }

// --- fixture --------------------------------------------------------------------------

class GalerieTest : public WidgetFixture {
protected:
    // The order matters: the base fixture comes first, then stale keys are dropped so that no
    // earlier keystroke reaches the gallery, then the widgets are initialised and drawn. The last
    // turn puts the pointer on bare screen, so the status line has a known content that a later
    // aller(kRepos) brings back.
    void SetUp() override {
        WidgetFixture::SetUp();
        platform::key_clear();
        galerie_init(g);
        galerie_tracer(g);
        aller(kRepos);
    }

    // The pointer counters are read before anything is released, so they describe what the test
    // itself left behind. The combo list's saved area is checked after `galerie_liberer` and
    // before the base fixture closes down. This also covers tests that end with the list or a
    // dialog still open.
    void TearDown() override {
        EXPECT_EQ(CACHE_MOUSE, 0) << "the gallery left the pointer hidden";
        EXPECT_EQ(sim_mouse_show_level(), 0);
        galerie_liberer(g);
        EXPECT_EQ(perso::arrow, nullptr) << "the combo list's saved area is still held";
        WidgetFixture::TearDown();
    }

    // Sets the mouse state, then runs exactly one turn, so the gallery sees each position and
    // button word once. In the tests 1 is the left button and 2 the right. The result is that
    // turn's own answer, which is how the dialog tests tell `continuer` from `fin`.
    Etape aller(d::Point p, int16_t boutons = 0) {
        sim_mouse(p.x, p.y, boutons);
        return galerie_pas(g);
    }
    // A click takes two turns, one with the button down and one with it up, since some widgets act
    // on the press and others on the release. The result comes from the release turn.
    Etape cliquer(d::Point p) {
        aller(p, 1);
        return aller(p, 0);
    }
    // Four turns: press, halfway, arrival with the button still down, release. The halfway stop
    // makes the window pass through an intermediate place, so traces left on the way would be
    // seen.
    void glisser_droit(d::Point depuis, d::Point vers) {
        aller(depuis, 2);
        aller({int16_t((depuis.x + vers.x) / 2), int16_t((depuis.y + vers.y) / 2)}, 2);
        aller(vers, 2);
        aller(vers, 0);
    }
    // Queues the keys and a final Enter without running a turn. It has to be called before the
    // click, because the click's turn runs the whole edit and reads these keys until Enter. The
    // cast keeps characters above 127 from becoming negative codes. An empty string still queues
    // the Enter.
    static void taper(const char* touches) {
        for (const char* c = touches; *c; ++c) sim_key(static_cast<unsigned char>(*c));
        sim_key(13);
    }

    // Reads the live screen, not a snapshot. A model that returns px(x, y) for a point therefore
    // accepts whatever is there and leaves that point unchecked.
    static int px(int x, int y) { return platform::framebuffer().pixels[y][x]; }


    // A text field in its normal look: white box, black outline, the display
    // string in black with its corner at (x1 + 5, y1 + 5).
    static Model champ_normal(d::Rect r, const char* affiche, const Screen& autour) {
        // The mask is built once, before any comparison, and shared by the copies of the model.
        // The lambda captures by value, so the model also keeps its own copy of `autour` and can
        // outlive the caller's variables.
        auto glyphes = std::make_shared<Glyphes>(affiche);
        return [=](int x, int y) {
            if (!inside(r, x, y)) return int(autour[size_t(y) * W + x]);
            if (on_edge(r, x, y) || glyphes->at(r.x1 + 5, r.y1 + 5, x, y)) return 0;
            return 15;
        };
    }

    Galerie g{};
};

// --- check boxes and radio buttons --------------------------------------------

d::Point case_centre(int i) { return {int16_t(d::cases[i].x + 5), int16_t(d::cases[i].y + 5)}; }

// The cross is two diagonals from offset 1 to 9, which meet at (5, 5). In row 2 they pass at
// columns 2 and 8, so the probe at (5, 2) must stay white whether the box is crossed or not. A box
// filled solid would fail there.
void expect_croix(int i, bool posee) {
    int16_t x = d::cases[i].x, y = d::cases[i].y;
    int want = posee ? 0 : 15;
    auto& fb = platform::framebuffer();
    for (int k = 1; k <= 9; ++k) {
        EXPECT_EQ(fb.pixels[y + k][x + k], want) << "box " << i << " diagonal at " << k;
        EXPECT_EQ(fb.pixels[y + k][x + 10 - k], want) << "box " << i << " anti-diagonal at " << k;
    }
    EXPECT_EQ(fb.pixels[y][x], 0) << "box " << i << " edge";
    EXPECT_EQ(fb.pixels[y + 2][x + 5], 15) << "box " << i << " inside, off the cross";
}

TEST_F(GalerieTest, ClickOnEachCheckBoxFlipsItsCrossOnce) {
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // The boxes don't all have to start in the same state, so each expectation is built from
        // the box's own starting value. The second click brings it back to that value.
        bool depart = d::cases_depart[i] == 1;
        expect_croix(i, depart);
        aller(case_centre(i), 1);
        aller(case_centre(i), 1);  // held for a second turn: still one flip for one press
        aller(case_centre(i), 0);
        EXPECT_EQ(g.cases[i].obtenir_actif(), depart ? 0 : 1);
        expect_croix(i, !depart);
        cliquer(case_centre(i));
        EXPECT_EQ(g.cases[i].obtenir_actif(), depart ? 1 : 0);
        expect_croix(i, depart);
    }
}

TEST_F(GalerieTest, ClickOnARadioButtonMovesTheDot) {
    // The centre pixel tells the state of a button: 0 when the dot is there, 15 when it is empty.
    auto dot = [](int i) { return px(d::radios_x[i], d::radios_y[i]); };
    EXPECT_EQ(dot(d::radios_depart), 0);
    cliquer({d::radios_x[2], d::radios_y[2]});
    EXPECT_EQ(g.vitesses.obtenir_eltcourant(), 2);
    // All three are checked after each click, since choosing one button must also wipe the dot of
    // the one chosen before.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(dot(i), i == 2 ? 0 : 15) << "radio " << i;
    cliquer({d::radios_x[0], d::radios_y[0]});
    EXPECT_EQ(g.vitesses.obtenir_eltcourant(), 0);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(dot(i), i == 0 ? 0 : 15) << "radio " << i;
}

// --- text fields ------------------------------------------------------------------------

struct CasChamp {
    const char* nom;
    // A pointer to member lets one table serve several fields; the test applies it to its own `g`,
    // which doesn't exist yet when the table is built.
    text Galerie::*champ;
    d::Point coin;
    const char* masque;
    const char* touches;  // typed after the click, Enter follows
    const char* attendu;  // the contents afterwards
    const char* affiche;  // what the field shows
};

// In the number cases typing overwrites from the first position and a refused key doesn't advance.
// "+1a2" writes +, 1 and 2 over the first three characters and leaves "12.50", giving "+1212.50".
// In "1.2" the point is refused at the second place, so only "12" is written before "012.50". The
// password keeps its tail the same way: "abc" before "depasse" makes ten characters, shown as ten
// stars.
const CasChamp kChamps[] = {
    {"letters_refuse_a_digit", &Galerie::lettres, d::lettres, d::masque_lettres, "Ab3cd", "Abcd", "Abcd"},
    {"letters_take_a_space", &Galerie::lettres, d::lettres, d::masque_lettres, "le jeu", "le jeu", "le jeu"},
    {"number_sign_digits_no_letter", &Galerie::nombre, d::nombre, d::masque_nombre, "+1a2", "+1212.50", "+1212.50"},
    {"number_point_only_at_its_place", &Galerie::nombre, d::nombre, d::masque_nombre, "1.2", "12012.50",
     "12012.50"},
    {"number_whole_mask", &Galerie::nombre, d::nombre, d::masque_nombre, "-9876.54", "-9876.54", "-9876.54"},
    {"password_shows_stars", &Galerie::secret, d::secret, d::masque_secret, "abc", "abcdepasse", "**********"},
};

class GalerieChamp : public GalerieTest, public ::testing::WithParamInterface<CasChamp> {};

TEST_P(GalerieChamp, ClickTypeAndEnterChangeTheContentsAndTheField) {
    const CasChamp& c = GetParam();
    // Taken with the pointer at `kRepos`, so the pixels around the field, status line included,
    // can be compared once the pointer is back there.
    Screen avant = screen();
    d::Rect r = champ_rect(c.coin, c.masque);
    // The keys go in before the click because the edit runs inside the click's turn; nothing could
    // be typed between the two.
    taper(c.touches);
    cliquer(centre(r));
    EXPECT_STREQ((g.*c.champ).txt, c.attendu);
    EXPECT_FALSE(platform::key_waiting()) << "the edit ends at Enter, having read every key";
    aller(kRepos);  // the status line back to what it showed before
    EXPECT_TRUE(screen_matches(champ_normal(r, c.affiche, avant)));
}

// The case's `nom` becomes part of the test name, so it must be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cas, GalerieChamp, ::testing::ValuesIn(kChamps),
                         [](const auto& info) { return std::string(info.param.nom); });

TEST_F(GalerieTest, FieldsStartWithTheirContentsShown) {
    d::Rect n = champ_rect(d::nombre, d::masque_nombre), s = champ_rect(d::secret, d::masque_secret);
    d::Rect l = champ_rect(d::lettres, d::masque_lettres);
    // Outside the three fields the model answers with this same screen, so only the fields
    // themselves are really tested here.
    Screen ici = screen();
    Model nombre = champ_normal(n, d::depart_nombre, ici), secret = champ_normal(s, "**********", ici);
    Model lettres = champ_normal(l, d::depart_lettres, ici);
    EXPECT_TRUE(screen_matches([&](int x, int y) {
        if (inside(n, x, y)) return nombre(x, y);
        if (inside(s, x, y)) return secret(x, y);
        if (inside(l, x, y)) return lettres(x, y);
        return int(ici[size_t(y) * W + x]);
    }));
}

// --- combo list ---------------------------------------------------------------------------

TEST_F(GalerieTest, ComboOpensOnItsFieldAndAClickOnAnEntryChoosesIt) {
    d::Rect f = liste_rect();
    d::Rect boite{f.x1, int16_t(f.y2 + 3), f.x2, int16_t(f.y2 + 3 + 70)};
    d::Rect fleche{int16_t(f.x2 - 14), int16_t(f.y1 + 2), int16_t(f.x2 - 2), int16_t(f.y2 - 2)};
    Screen avant = screen();

    cliquer({int16_t(f.x1 + 20), int16_t(f.y1 + 8)});
    EXPECT_EQ(g.jours.obtenir_actif(), 1);
    // Checks the list's frame, the pressed arrow and one white column beside the entries.
    // Everything else falls through to px(x, y) and is not judged.
    EXPECT_TRUE(screen_matches([&](int x, int y) {
        if (on_edge(boite, x, y)) return 0;
        if (on_edge(fleche, x, y)) return 0;  // pressed: all four frame lines black
        if (x == boite.x2 - 3 && inside(boite, x, y)) return 15;  // right of every entry
        return px(x, y);
    }));

    // Third row: y1 + 18 + 20 to y1 + 27 + 20.
    cliquer({int16_t(f.x1 + 60), int16_t(f.y1 + 18 + 20 + 4)});
    EXPECT_EQ(g.jours.obtenir_actif(), 0);
    char choix[20];
    g.jours.obtenir_choix(choix);
    EXPECT_STREQ(choix, "Mercredi");
    aller(kRepos);
    Glyphes texte("Mercredi");
    // The choice is drawn from (x1 + 2, y1 + 4) in a white field. The arrow is left out of that
    // rule and falls through to `avant`, so it has to look released again.
    EXPECT_TRUE(screen_matches([&](int x, int y) {
        if (inside(f, x, y) && !inside(fleche, x, y)) {
            if (on_edge(f, x, y) || texte.at(f.x1 + 2, f.y1 + 4, x, y)) return 0;
            return 15;
        }
        return int(avant[size_t(y) * W + x]);  // the box's place is put back
    }));
}

TEST_F(GalerieTest, ComboOpensOnItsArrowAndAClickElsewhereOnlyClosesIt) {
    d::Rect f = liste_rect();
    Screen avant = screen();
    // Eight pixels in from the right edge, within the arrow's x2 - 14 to x2 - 2.
    cliquer({int16_t(f.x2 - 8), int16_t(f.y1 + 7)});
    // Fatal on purpose: if the list had not opened, the next click would be an ordinary one on the
    // check box and the rest would mean nothing.
    ASSERT_EQ(g.jours.obtenir_actif(), 1);
    cliquer(case_centre(0));  // elsewhere, and on a widget
    EXPECT_EQ(g.jours.obtenir_actif(), 0);
    EXPECT_EQ(g.cases[0].obtenir_actif(), d::cases_depart[0]) << "the closing click goes no further";
    aller(kRepos);
    EXPECT_TRUE(screen_equals(avant));
}

TEST_F(GalerieTest, ComboClickOnItsFieldWhileOpenClosesIt) {
    d::Rect f = liste_rect();
    Screen avant = screen();
    cliquer({int16_t(f.x1 + 20), int16_t(f.y1 + 8)});
    // Same spot as the opening click, which lies above the list's box, so no entry is chosen and
    // the field must look as it did at the start.
    cliquer({int16_t(f.x1 + 20), int16_t(f.y1 + 8)});
    EXPECT_EQ(g.jours.obtenir_actif(), 0);
    aller(kRepos);
    EXPECT_TRUE(screen_equals(avant));
}

// --- push buttons, help panel ---------------------------------------------------------

void expect_enfonce(d::Rect r, bool enfonce) {
    // The relief is told by the top and left edges alone: white when released, black when pressed.
    // The right and bottom edges are black in both states and the face is 7. The edge probes sit 8
    // pixels along each side, away from the corners where two edges meet.
    int haut_gauche = enfonce ? 0 : 15;
    auto& fb = platform::framebuffer();
    EXPECT_EQ(fb.pixels[r.y1 + 8][r.x1], haut_gauche) << "left edge";
    EXPECT_EQ(fb.pixels[r.y1][r.x1 + 8], haut_gauche) << "top edge";
    EXPECT_EQ(fb.pixels[r.y1 + 8][r.x2], 0) << "right edge";
    EXPECT_EQ(fb.pixels[r.y2][r.x1 + 8], 0) << "bottom edge";
    EXPECT_EQ(fb.pixels[r.y1 + 2][r.x1 + 2], 7) << "face";
}

TEST_F(GalerieTest, PushButtonLooksPressedWhileHeldAndCountsOnRelease) {
    d::Rect b = bouton_rect(d::compter, textes::compter);
    expect_enfonce(b, false);
    aller(centre(b), 1);
    // A second turn with the button down must neither count nor release the button.
    aller(centre(b), 1);
    expect_enfonce(b, true);
    EXPECT_EQ(g.compteur, 0) << "a push button acts on release";
    aller(centre(b), 0);
    expect_enfonce(b, false);
    EXPECT_EQ(g.compteur, 1);

    // The whole counter zone is compared, background included, so any pixel left from the previous
    // number would show. ASSERT stops at the first wrong pixel instead of reporting each one.
    Glyphes un("Compteur : 1");
    for (int y = d::compteur_zone.y1; y <= d::compteur_zone.y2; ++y)
        for (int x = d::compteur_zone.x1; x <= d::compteur_zone.x2; ++x)
            ASSERT_EQ(px(x, y), un.at(d::compteur.x, d::compteur.y, x, y) ? 15 : 0) << x << ", " << y;
}

TEST_F(GalerieTest, PushButtonReleasedOffItDoesNothing) {
    d::Rect b = bouton_rect(d::compter, textes::compter);
    aller(centre(b), 1);
    aller({int16_t(b.x2 + 20), centre(b).y}, 1);  // slides off, still held
    expect_enfonce(b, false);
    // Coming back with the button still down presses the button again without a new click: the
    // press still belongs to it although the pointer had left.
    aller(centre(b), 1);  // and back on
    expect_enfonce(b, true);
    aller({int16_t(b.x2 + 20), centre(b).y}, 1);
    aller({int16_t(b.x2 + 20), centre(b).y}, 0);
    EXPECT_EQ(g.compteur, 0);
    expect_enfonce(b, false);
}

TEST_F(GalerieTest, AideButtonShowsThePanelAndHidesItWithoutATrace) {
    d::Point ici = centre(bouton_rect(d::aide, textes::aide));
    // The pointer goes to the button before the snapshot, because the status line shows its
    // position. After each later click the pointer is at the same point with no button down, so
    // the full screen can be compared.
    aller(ici);
    Screen avant = screen();
    cliquer(ici);
    EXPECT_EQ(g.panneau.est_visible(), 1);
    d::Rect p{d::panneau.x, d::panneau.y, int16_t(d::panneau.x + d::panneau_l), int16_t(d::panneau.y + d::panneau_h)};
    EXPECT_EQ(px(p.x2 - 10, p.y1 + 30), 14) << "yellow inside";
    EXPECT_EQ(px(p.x1 + 50, p.y1), 15) << "white outline";
    EXPECT_EQ(px(p.x1 + 50, p.y1 + 15), 0) << "black line under the title";
    Glyphes ligne(textes::aide_lignes[0]);
    // Corner of the first help line, measured from the panel's own corner. The text is black on
    // yellow: glyph pixels are 0 and the rest of the cells 14.
    int16_t lx = p.x1 + d::panneau_ligne_dx, ly = p.y1 + d::panneau_ligne_dy;
    for (int y = ly; y < ly + 8; ++y)
        for (int x = lx; x < lx + 8 * int(std::strlen(textes::aide_lignes[0])); ++x)
            ASSERT_EQ(px(x, y), ligne.at(lx, ly, x, y) ? 0 : 14) << x << ", " << y;
    cliquer(ici);
    EXPECT_EQ(g.panneau.est_visible(), 0);
    EXPECT_TRUE(screen_equals(avant));
    cliquer(ici);  // and again, from its saved picture
    EXPECT_EQ(px(p.x2 - 10, p.y1 + 30), 14);
    ASSERT_EQ(px(lx, ly), ligne.at(lx, ly, lx, ly) ? 0 : 14);
}

// --- the window that moves --------------------------------------------------------------

TEST_F(GalerieTest, RightDragOnTheTitleBarMovesTheWindowAndLeavesNoTrace) {
    d::Rect m = d::mobile;
    Screen avant = screen();
    // Grabbed at (50, 10) in the window and dropped 40 to the right and 30 down, so the window's
    // corner has to move by exactly that much.
    glisser_droit({int16_t(m.x1 + 50), int16_t(m.y1 + 10)}, {int16_t(m.x1 + 90), int16_t(m.y1 + 40)});
    ASSERT_EQ(g.mobile.obtenir_x(), m.x1 + 40);
    ASSERT_EQ(g.mobile.obtenir_y(), m.y1 + 30);
    d::Rect n{int16_t(m.x1 + 40), int16_t(m.y1 + 30), int16_t(m.x2 + 40), int16_t(m.y2 + 30)};
    aller(kRepos);
    // The old and new places overlap, so the new one must be tested first; otherwise the shared
    // part would be expected bare. The cyan body starts more than 25 pixels below the top and more
    // than 5 from the other sides. The bands and title in between are not judged here.
    EXPECT_TRUE(screen_matches([&](int x, int y) {
        if (inside(n, x, y)) {
            if (x > n.x1 + 5 && x < n.x2 - 5 && y > n.y1 + 25 && y < n.y2 - 5) return 3;  // cyan body
            return px(x, y);  // bands and title
        }
        if (inside(m, x, y)) return 0;  // the old place is bare again
        return int(avant[size_t(y) * W + x]);
    }));
    // The band alternates with the parity of x + y on the screen: an even sum gives blue 1, an odd
    // one 0.
    EXPECT_EQ(px(n.x1, n.y1), (n.x1 + n.y1) % 2 == 0 ? 1 : 0) << "checkered blue band";
}

TEST_F(GalerieTest, TheWindowStaysInsideItsZone) {
    d::Rect m = d::mobile, z = d::zone_mobile;
    Screen avant = screen();
    // The pointer goes further than the window may follow, and the window has to stop at the
    // limit.
    glisser_droit({int16_t(m.x1 + 50), int16_t(m.y1 + 10)}, {630, 470});
    int16_t w = m.x2 - m.x1, h = m.y2 - m.y1;
    // The window's last column may reach z.x2 - 1, one pixel inside the zone's frame. With x2 = x
    // + w the largest corner is z.x2 - 1 - w. The same holds vertically, and on the other side the
    // smallest corner is z.x1 + 1.
    EXPECT_EQ(g.mobile.obtenir_x(), z.x2 - 1 - w);
    EXPECT_EQ(g.mobile.obtenir_y(), z.y2 - 1 - h);
    glisser_droit({int16_t(g.mobile.obtenir_x() + 50), int16_t(g.mobile.obtenir_y() + 10)}, {0, 0});
    EXPECT_EQ(g.mobile.obtenir_x(), z.x1 + 1);
    EXPECT_EQ(g.mobile.obtenir_y(), z.y1 + 1);
    aller(kRepos);
    d::Rect n{g.mobile.obtenir_x(), g.mobile.obtenir_y(), int16_t(g.mobile.obtenir_x() + w),
              int16_t(g.mobile.obtenir_y() + h)};
    // The window's own pixels are skipped, the rest of the zone's interior must be 0, and the
    // frame and everything outside must equal the earlier screen. The window test comes first
    // because the window lies within the zone.
    EXPECT_TRUE(screen_matches([&](int x, int y) {
        if (inside(n, x, y)) return px(x, y);
        if (inside(z, x, y) && !on_edge(z, x, y)) return 0;  // every place it passed is bare
        return int(avant[size_t(y) * W + x]);                // the frame and all around untouched
    }));
}

TEST_F(GalerieTest, LeftButtonOrTheBodyDoNotDragTheWindow) {
    d::Rect m = d::mobile;
    // The right button, but 40 pixels down, in the body instead of the title bar.
    glisser_droit({int16_t(m.x1 + 50), int16_t(m.y1 + 40)}, {int16_t(m.x1 + 90), int16_t(m.y1 + 70)});
    // Now the title bar with the left button, spelled out turn by turn because `glisser_droit`
    // holds button 2.
    aller({int16_t(m.x1 + 50), int16_t(m.y1 + 10)}, 1);
    aller({int16_t(m.x1 + 90), int16_t(m.y1 + 40)}, 1);
    aller({int16_t(m.x1 + 90), int16_t(m.y1 + 40)}, 0);
    EXPECT_EQ(g.mobile.obtenir_x(), m.x1);
    EXPECT_EQ(g.mobile.obtenir_y(), m.y1);
}

// --- dialogs ---------------------------------------------------------------------------------

struct BoutonsConfirmation {
    d::Rect oui, non;
};

// fenetre2 centres each slot on the window and moves it by tmpint; for
// three-letter captions the slot is 58 wide and tmpint 32.
BoutonsConfirmation boutons_confirmation() {
    d::Rect q = d::confirmation;
    int16_t largeur = q.x2 - q.x1, by = q.y2 - 30;
    // With a window 258 wide the slot offset is (258 - 58) / 2 = 100, so Oui starts at x1 + 68 and
    // Non at x1 + 132, always 64 apart. Each button ends 39 further on, the 8 * 3 + 15 of a
    // three-letter caption, as in `bouton_rect`.
    int16_t oui = q.x1 - 32 + (largeur - 58) / 2, non = q.x1 + 32 + (largeur - 58) / 2;
    return {{oui, by, int16_t(oui + 39), int16_t(by + 15)}, {non, by, int16_t(non + 39), int16_t(by + 15)}};
}

void expect_confirmation() {
    d::Rect q = d::confirmation;
    auto b = boutons_confirmation();
    // The body is probed at one point clear of the buttons, which start 30 pixels above the bottom
    // edge; then both buttons must be in their released look.
    EXPECT_EQ(platform::framebuffer().pixels[q.y1 + 40][q.x1 + 30], 3) << "cyan body";
    expect_enfonce(b.oui, false);
    expect_enfonce(b.non, false);
}

TEST_F(GalerieTest, QuitterAsksAndNonPutsTheScreenBackByteForByte) {
    auto b = boutons_confirmation();
    // The dialog will be closed by a click on Non, so the pointer is put there before the
    // snapshot. The status line then reads the same in both screens.
    aller(centre(b.non));
    Screen avant = screen();
    cliquer(centre(bouton_rect(d::quitter, textes::quitter)));
    ASSERT_EQ(g.mode, Mode::quitter);
    expect_confirmation();
    aller(centre(b.non), 1);
    expect_enfonce(b.non, true);
    // The release turn both closes the dialog and restores the screen; no further turn is needed
    // before the comparison.
    EXPECT_EQ(aller(centre(b.non), 0), Etape::continuer);
    EXPECT_EQ(g.mode, Mode::normal);
    EXPECT_TRUE(screen_equals(avant));
}

TEST_F(GalerieTest, OuiEndsTheGalleryOnRelease) {
    auto b = boutons_confirmation();
    cliquer(centre(bouton_rect(d::quitter, textes::quitter)));
    ASSERT_EQ(g.mode, Mode::quitter);
    // The press alone must not end the gallery; `fin` comes from the release turn.
    EXPECT_EQ(aller(centre(b.oui), 1), Etape::continuer);
    expect_enfonce(b.oui, true);
    EXPECT_EQ(aller(centre(b.oui), 0), Etape::fin);
}

TEST_F(GalerieTest, EscapeAsksTheSameQuestionAndEscapeAgainCloses) {
    Screen avant = screen();
    sim_key(27);
    // The key is only read when a turn runs. The pointer is already at `kRepos` from SetUp, so
    // this turn changes nothing else and `avant` stays comparable.
    aller(kRepos);
    ASSERT_EQ(g.mode, Mode::quitter);
    expect_confirmation();
    sim_key(27);
    aller(kRepos);
    EXPECT_EQ(g.mode, Mode::normal);
    EXPECT_TRUE(screen_equals(avant));
    // Asks a third time, to show that a dialog closed by Escape can be opened again and still
    // answered.
    sim_key(27);
    aller(kRepos);
    EXPECT_EQ(aller(centre(boutons_confirmation().oui), 1), Etape::continuer);
    EXPECT_EQ(aller(centre(boutons_confirmation().oui), 0), Etape::fin);
}

TEST_F(GalerieTest, AnOpenDialogTakesTheMouseFromTheRest) {
    cliquer(centre(bouton_rect(d::quitter, textes::quitter)));
    ASSERT_EQ(g.mode, Mode::quitter);
    // These two clicks would flip a box and raise the counter in normal mode; with the dialog open
    // both must be lost and the dialog must stay.
    cliquer(case_centre(0));
    cliquer(centre(bouton_rect(d::compter, textes::compter)));
    EXPECT_EQ(g.cases[0].obtenir_actif(), d::cases_depart[0]);
    EXPECT_EQ(g.compteur, 0);
    EXPECT_EQ(g.mode, Mode::quitter);
}

TEST_F(GalerieTest, AProposOpensItsBoxAndOkClosesIt) {
    // fenetre1: a two-letter caption gets a slot of 50, centred and moved 5 right.
    d::Rect f = d::fiche;
    // For a box 250 wide the button starts at (250 - 50) / 2 + 5 = 105 from the left. It ends 31
    // further on, 8 * 2 + 15 for two letters.
    int16_t bx = f.x1 + (f.x2 - f.x1 - 50) / 2 + 5, by = f.y2 - 30;
    d::Rect ok{bx, by, int16_t(bx + 31), int16_t(by + 15)};
    // The pointer waits where the closing click will happen, so the status line is the same before
    // and after.
    aller(centre(ok));
    Screen avant = screen();
    cliquer(centre(bouton_rect(d::apropos, textes::apropos)));
    ASSERT_EQ(g.mode, Mode::apropos);
    EXPECT_EQ(px(f.x2 - 20, f.y1 + 40), 3) << "cyan body";
    expect_enfonce(ok, false);
    cliquer(centre(ok));
    EXPECT_EQ(g.mode, Mode::normal);
    EXPECT_TRUE(screen_equals(avant));
}

// --- status line and greeting -----------------------------------------------------------

TEST_F(GalerieTest, StatusLineShowsTheDriverAndIsRedrawnOnlyWhenItChanges) {
    aller({123, 45}, 0);
    char attendu[64];
    barre_etat_texte(attendu, 123, 45, 0);
    // Pins the wording and the padding to three places, so 45 is written with a leading space. The
    // pixel check below then only has to compare the bar with this string.
    EXPECT_STREQ(attendu, "Souris  x = 123  y =  45  boutons = 0");
    Glyphes texte(attendu);
    d::Rect b = d::barre_etat;
    for (int y = b.y1; y <= b.y2; ++y)
        for (int x = b.x1; x <= b.x2; ++x)
            ASSERT_EQ(px(x, y), texte.at(d::texte_etat.x, d::texte_etat.y, x, y) ? 15 : 0) << x << ", " << y;

    putpixel(b.x2 - 2, b.y1 + 2, 13);  // a mark the next redraw would wipe
    aller({123, 45}, 0);
    aller({123, 45}, 0);
    EXPECT_EQ(px(b.x2 - 2, b.y1 + 2), 13) << "nothing changed, nothing redrawn";
    aller({123, 45}, 4);
    EXPECT_EQ(px(b.x2 - 2, b.y1 + 2), 0) << "the button word changed";
    // The redraw wiped the first mark, so a new one is set. The button word stays at 4 in the next
    // turn, which leaves the position as the only change.
    putpixel(b.x2 - 2, b.y1 + 2, 13);
    aller({124, 45}, 4);
    EXPECT_EQ(px(b.x2 - 2, b.y1 + 2), 0) << "the position changed";
}

TEST_F(GalerieTest, GreetingWaitsForOneKeyAndLeavesTheScreenAsItWas) {
    fenetre_accueil f{};
    accueil_init(f);
    Screen avant = screen();
    // All keys are queued beforehand because `accueil` waits for its key within the call and no
    // turn of the test could supply one.
    for (int code : {0, 59, int('x')}) sim_key(code);  // F1 arrives as two codes; both are its
    accueil(f);
    EXPECT_TRUE(platform::key_waiting()) << "the key after the first is left for the gallery";
    EXPECT_EQ(getch(), 'x');
    EXPECT_TRUE(screen_equals(avant));

    // The greeting has already hidden itself, so the window is shown once more to look at its
    // contents.
    f.view();  // what the greeting showed
    d::Rect r = d::accueil;
    EXPECT_EQ(px(r.x2 - 20, r.y1 + 40), 7) << "grey body";
    Glyphes ligne(textes::accueil_lignes[0]);
    EXPECT_TRUE(ligne.any());
    // Compares the first 29 character cells, 232 pixels across; where the text is shorter, the
    // mask answers false and the grey body is expected.
    for (int y = d::accueil_ligne.y; y < d::accueil_ligne.y + 8; ++y)
        for (int x = d::accueil_ligne.x; x < d::accueil_ligne.x + 8 * 29; ++x)
            ASSERT_EQ(px(x, y), ligne.at(d::accueil_ligne.x, d::accueil_ligne.y, x, y) ? 0 : 7) << x << ", " << y;
    f.hide();
    f.effacer();  // releases the saved areas: the window has no destructor
    f.maj();
}

// --- quick clicks from the device ---------------------------------------------------

// A click as the window delivers it, pressed and released before the gallery
// reads the mouse again (xdotool click, a touchpad tap), or held for turns.
class GalerieClicTest : public GalerieTest {
  protected:
    void clic(d::Point p, bool rapide) {
        // The position is sent before the buttons so that the press happens on the widget. In the
        // quick case no turn runs between press and release. In the slow case ten turns of 20 ms
        // pass with the button down. The 40 turns that follow give the gallery 200 ms of program
        // time to finish either kind.
        platform::input_mouse_position(p.x, p.y);
        platform::input_mouse_buttons(1);
        if (!rapide) tours(10, 20);
        platform::input_mouse_buttons(0);
        tours(40, 5);
    }
    // turns of the loop, program time moving on by ms before each
    void tours(int n, int ms) {
        for (int i = 0; i < n; ++i) {
            // The clock moves before the turn, so the turn already sees the new time.
            MouseClock::advance(ms);
            galerie_pas(g);
        }
    }
    MouseClock horloge_;
};

struct CasClic {
    const char* nom;
    // A function, not a stored point, so the place is worked out when the test runs; the lambdas
    // in the table capture nothing and therefore convert to it.
    d::Point (*ou)();                      // where the click goes
    // Reduces the widget's state to one number, so that slow and quick results can be compared in
    // the same way for every widget.
    std::function<int(const Galerie&)> etat;  // what it changes
    const char* touches;                   // typed into a text field the click edits
};

const CasClic kClics[] = {
    {"check_box", [] { return case_centre(0); }, [](const Galerie& g) { return int(g.cases[0].obtenir_actif()); }, ""},
    {"radio_button", [] { return d::Point{d::radios_x[2], d::radios_y[2]}; },
     [](const Galerie& g) { return int(g.vitesses.obtenir_eltcourant()); }, ""},
    {"push_button", [] { return centre(bouton_rect(d::compter, textes::compter)); },
     [](const Galerie& g) { return int(g.compteur); }, ""},
    {"text_field", [] { return centre(champ_rect(d::lettres, d::masque_lettres)); },
     [](const Galerie& g) { return int(std::strcmp(g.lettres.txt, "le jeu") == 0); }, "le jeu"},
    {"combo_list", [] { return d::Point{int16_t(liste_rect().x1 + 20), int16_t(liste_rect().y1 + 8)}; },
     [](const Galerie& g) { return int(g.jours.obtenir_actif()); }, ""},
};

// GoogleTest finds this overload by its argument type and prints the case's name instead of a dump
// of the struct's bytes.
void PrintTo(const CasClic& c, std::ostream* os) { *os << c.nom; }

class GalerieClic : public GalerieClicTest, public ::testing::WithParamInterface<CasClic> {};

// The quick click leaves the widget and the whole screen exactly as the slow
// one does, and the slow one changes something.
TEST_P(GalerieClic, AQuickClickActsAsASlowOne) {
    const CasClic& c = GetParam();
    int avant = c.etat(g);
    Screen depart = screen();
    taper(c.touches);
    clic(c.ou(), false);
    int lent = c.etat(g);
    Screen apres_lent = screen();
    // Without this, a click that did nothing in either run would pass as equal behaviour.
    EXPECT_NE(lent, avant) << "the slow click must act";

    // Release comes before `g` is overwritten, since `g` is what the release works from. Then the
    // screen is closed, the state zeroed and the full SetUp run again. The comparison with
    // `depart` proves that both clicks start from the same picture.
    galerie_liberer(g);  // the same start again, for the quick click
    closegraph();
    g = Galerie{};
    GalerieTest::SetUp();
    ASSERT_TRUE(screen_equals(depart));
    taper(c.touches);
    clic(c.ou(), true);
    EXPECT_EQ(c.etat(g), lent);
    EXPECT_TRUE(screen_equals(apres_lent)) << "the quick click's screen differs from the slow one's";
}

INSTANTIATE_TEST_SUITE_P(Widgets, GalerieClic, ::testing::ValuesIn(kClics),
                         [](const auto& info) { return std::string(info.param.nom); });

TEST_F(GalerieClicTest, SeveralQuickClicksStayThatMany) {
    d::Point compter = centre(bouton_rect(d::compter, textes::compter));
    platform::input_mouse_position(compter.x, compter.y);
    // Three press and release pairs arrive before a single turn runs. They must be kept apart and
    // played out over the following 80 turns, 400 ms of program time, to give a count of 3.
    for (int i = 0; i < 3; ++i) {
        platform::input_mouse_buttons(1);
        platform::input_mouse_buttons(0);
    }
    tours(80, 5);
    EXPECT_EQ(g.compteur, 3);
    int depart = g.cases[1].obtenir_actif();
    platform::input_mouse_position(case_centre(1).x, case_centre(1).y);
    // An even number of clicks returns the box to its start, so if two were merged into one the
    // box would end up flipped.
    for (int i = 0; i < 2; ++i) {
        platform::input_mouse_buttons(1);
        platform::input_mouse_buttons(0);
    }
    tours(80, 5);
    EXPECT_EQ(g.cases[1].obtenir_actif(), depart) << "two flips";
    aller(kRepos);
}

// --- the built gallery ----------------------------------------------------------

// No display and standard input a file: neither a mouse nor a key can ever
// come, so the gallery must not start its loop: the toolkit's start of the
// mouse says so, and nothing else is said.
constexpr const char* kSansEntree =
    "Ce programme a besoin d'une fenetre ou d'un terminal : aucun affichage ne s'ouvre et "
    "l'entree standard n'est pas un terminal (une fenetre : JEUVIE_VIDEO=sdl et DISPLAY ou "
    "WAYLAND_DISPLAY ; le terminal : JEUVIE_VIDEO=terminal, lance depuis un terminal).\n";

TEST(GalerieProgramme, WithoutAWindowOrATerminalSaysSoAndEndsWithStatus1) {
    TempFolder dossier("jeuvie_galerie_");
    ASSERT_FALSE(dossier.path().empty());
    for (const char* video : {"", "none"}) {
        // The child gets a fresh copy of the environment each time, without the variables that
        // could lead it to a display on the machine running the tests.
        Environment env = current_environment();
        for (const char* nom : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) env.erase(nom);
        env["JEUVIE_VIDEO"] = video;
        // Standard input does hold a character, but it is not a terminal, so the program must
        // still refuse to start its loop.
        ChildRun r = run_program(dossier.path(), "x\n", env, JEUVIE_GALERIE_BINARY);
        EXPECT_EQ(r.status, 1) << "JEUVIE_VIDEO=" << video;
        // The whole error text is compared, final newline included, so any additional message
        // fails the test.
        EXPECT_EQ(r.errors, kSansEntree) << "JEUVIE_VIDEO=" << video;
        EXPECT_EQ(r.output, "") << "JEUVIE_VIDEO=" << video;
    }
}

}  // namespace
