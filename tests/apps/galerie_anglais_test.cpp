// The gallery under an English locale: its headings, labels, days, buttons,
// help panel, dialogs, greeting and status line drawn in English, in code
// page 437, each where the French stands and inside the room the layout
// gives it. Every test asks for en_US.UTF-8 before the gallery's first text
// is looked up (the language is chosen then, once a process), and is skipped
// where that locale is not installed.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <string>

#include "accueil.h"
#include "barre_etat.h"
#include "disposition.h"
#include "galerie.h"
#include "langue/traduction.h"
#include "perso/mouse_v2.h"
#include "platform/events/keyboard.h"
#include "platform/testing.h"
#include "section_boutons.h"
#include "support/anglais.h"
#include "support/glyphs.h"
#include "support/widget_fixture.h"
#include "textes.h"

namespace {

namespace d = disposition;
constexpr d::Point kRepos{300, 420};  // bare screen: nothing answers a click here

class GalerieAnglais : public WidgetFixture {
  protected:
    void SetUp() override {
        // The skip leaves SetUp here, but googletest still calls TearDown: pret_ is then false and
        // tells it that there is nothing to release.
        if (!speak_english_here()) GTEST_SKIP() << "en_US.UTF-8 is not installed (locale-gen en_US.UTF-8)";
        WidgetFixture::SetUp();
        pret_ = true;
        ASSERT_TRUE(langue::Anglais());
        platform::key_clear();
        galerie_init(g);
        galerie_tracer(g);
        // One step with the mouse at rest, so that the status line has a known position to show:
        // the 300 and 420 looked for in the first test.
        aller(kRepos);
    }
    void TearDown() override {
        // Without this a skipped test would release a gallery that was never initialised.
        if (!pret_) return;
        galerie_liberer(g);
        WidgetFixture::TearDown();
    }

    // The simulated mouse is set first, then the gallery runs a single step, which sees that
    // state. Nothing is redrawn in answer to the mouse until a step is run.
    Etape aller(d::Point p, int16_t boutons = 0) {
        sim_mouse(p.x, p.y, boutons);
        return galerie_pas(g);
    }
    // A click takes two steps at the same point, button down and then up, so that the gallery sees
    // both the press and the release.
    void cliquer(d::Point p) {
        aller(p, 1);
        aller(p, 0);
    }
    static d::Point centre(const objet& o) {
        return {int16_t(o.obtenir_x() + o.obtenir_largeur() / 2), int16_t(o.obtenir_y() + o.obtenir_hauteur() / 2)};
    }

    // Rows come first in the framebuffer, hence [y][x]. Nothing checks the bounds: the texts
    // looked for must lie on the screen.
    static int px(int x, int y) { return platform::framebuffer().pixels[y][x]; }

    // The run of s with its corner at (x, y): each glyph pixel in the colour,
    // no other pixel of the run in it.
    static ::testing::AssertionResult ecrit(int x, int y, const std::string& s, int couleur) {
        // Compares in both directions, so a solid block of the colour fails as a missing letter
        // does. Only the 8 x 8 cells of s are looked at: a longer text beginning with s would pass
        // too, which is why the tests also measure the whole texts with fin. The first wrong pixel
        // is the one reported.
        Glyphs gl(s);
        for (int dy = 0; dy < 8; ++dy)
            for (int dx = 0; dx < 8 * int(s.size()); ++dx)
                if ((px(x + dx, y + dy) == couleur) != gl.lit(dx, dy))
                    return ::testing::AssertionFailure() << "\"" << s << "\" at (" << x << ", " << y << "): pixel ("
                                                         << x + dx << ", " << y + dy << ") is " << px(x + dx, y + dy);
        return ::testing::AssertionSuccess();
    }

    bool pret_ = false;
    Galerie g{};
};

// 8 pixels a letter: where a text drawn at x ends.
int fin(int x, const char* s) { return x + 8 * int(std::strlen(s)); }

TEST_F(GalerieAnglais, TheHeadingsAndLabelsAreInEnglish) {
    struct Cas {
        d::Point p;
        const char* texte;
        int couleur;
    };
    // Labels are placed from the corner of their box, plus libelle_dx and libelle_dy. A radio
    // button's stored position is first moved 5 pixels up and left, after which the same offsets
    // serve.
    const Cas cas[] = {
        {d::titre, "Widget gallery of perso/gui_v2", d::couleur_titre},
        {d::section_cases, "Check boxes", d::couleur_section},
        {{int16_t(d::cases[0].x + d::libelle_dx), int16_t(d::cases[0].y + d::libelle_dy)}, "Sound", d::couleur_libelle},
        {{int16_t(d::cases[2].x + d::libelle_dx), int16_t(d::cases[2].y + d::libelle_dy)}, "Colours",
         d::couleur_libelle},
        {d::section_radios, "Radio buttons: speed", d::couleur_section},
        {{int16_t(d::radios_x[1] - 5 + d::libelle_dx), int16_t(d::radios_y[1] - 5 + d::libelle_dy)}, "Medium",
         d::couleur_libelle},
        {d::section_champs, "Text fields", d::couleur_section},
        {{d::champs_libelle_x, int16_t(d::lettres.y + 5)}, "Letters", d::couleur_libelle},
        {{d::champs_libelle_x, int16_t(d::nombre.y + 5)}, "Number", d::couleur_libelle},
        {d::section_liste, "Drop-down list: day", d::couleur_section},
        {d::section_boutons, "Buttons", d::couleur_section},
        {d::compteur, "Counter: 0", d::couleur_libelle},
        {d::section_mobile, "Moving window", d::couleur_section},
        {d::mobile_conseil, "(right button on its title)", d::couleur_conseil},
        {d::echap, "Esc: quit", d::couleur_conseil},
        {d::texte_etat, "Mouse  x = 300  y = 420  buttons = 0", d::couleur_libelle},
    };
    for (const Cas& c : cas) EXPECT_TRUE(ecrit(c.p.x, c.p.y, c.texte, c.couleur));
    // A field's label ends before its field; the right column's texts before the screen's edge.
    for (const commun::Texte& t : {textes::champ_lettres, textes::champ_nombre, textes::champ_secret})
        EXPECT_LT(fin(d::champs_libelle_x, t), d::lettres.x) << t.c_str();
    // fin gives the first column after the text, so 640 itself is allowed: the last letter then
    // ends on column 639, the screen's last.
    EXPECT_LE(fin(d::mobile_conseil.x, textes::mobile_conseil), 640);
    // These headings are measured from x = 16 and must stop before the column where the buttons'
    // heading begins.
    for (const commun::Texte& t : {textes::cases, textes::radios, textes::champs, textes::liste})
        EXPECT_LT(fin(16, t), d::section_boutons.x) << t.c_str();
}

TEST_F(GalerieAnglais, TheCounterAndTheStatusLineKeepToTheirRoom) {
    // The count is set directly and redrawn, with no need of 99999 clicks. Five digits make 14
    // letters, 112 pixels.
    g.compteur = 99999;
    compteur_tracer(g);
    EXPECT_TRUE(ecrit(d::compteur.x, d::compteur.y, "Counter: 99999", d::couleur_libelle));
    // x2 is the last column inside the zone, whereas fin gives the one after the text: hence the +
    // 1.
    EXPECT_LE(fin(d::compteur.x, "Counter: 99999"), d::compteur_zone.x2 + 1);
    char ligne[64];
    // Three digits for each coordinate make the longest line tested: 36 letters, 288 pixels from
    // texte_etat.x.
    barre_etat_texte(ligne, 639, 479, 3);
    EXPECT_STREQ(ligne, "Mouse  x = 639  y = 479  buttons = 3");
    EXPECT_LE(fin(d::texte_etat.x, ligne), 640);
}

TEST_F(GalerieAnglais, TheDaysAreInEnglishAndEachFitsTheField) {
    const char* jours[7] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
    EXPECT_TRUE(ecrit(d::liste.x + 2, d::liste.y + 4, "Monday", 0));
    // i counts from 0 for the array and the list from 1, so i + 1 is asked for. The longest day,
    // "Wednesday", takes 72 pixels from x + 2 and ends at x + 74, well before the limit of x +
    // 116.
    for (int16_t i = 0; i < 7; ++i) {
        char jour[20];
        ASSERT_EQ(g.jours.obtenir_elem_pos(jour, int16_t(i + 1)), 1) << i;  // counted from 1
        EXPECT_STREQ(jour, jours[i]);
        // The field shows a choice up to its arrow, 14 pixels short of its right edge.
        EXPECT_LE(fin(d::liste.x + 2, jour), d::liste.x + 130 - 14) << jour;
    }
    // A click on the field opens the list, whose rows are then drawn 10 pixels apart, the first at
    // y + 20. They are read while it is open, before a choice is made.
    cliquer({int16_t(d::liste.x + 20), int16_t(d::liste.y + 8)});
    ASSERT_EQ(g.jours.obtenir_actif(), 1);
    for (int i = 0; i < 7; ++i) EXPECT_TRUE(ecrit(d::liste.x + 2, d::liste.y + 20 + 10 * i, jours[i], 0));
    // This is y + 42, inside the third row, whose letters cover y + 40 to y + 47: "Wednesday".
    cliquer({int16_t(d::liste.x + 60), int16_t(d::liste.y + 18 + 20 + 4)});
    char choix[20];
    g.jours.obtenir_choix(choix);
    EXPECT_STREQ(choix, "Wednesday");
    // The mouse leaves the list and one more step runs before the field is read again, now with
    // the new choice in place of "Monday".
    aller(kRepos);
    EXPECT_TRUE(ecrit(d::liste.x + 2, d::liste.y + 4, "Wednesday", 0));
}

// A button spans 8 pixels a letter and 16 more; the keyboard's frame is drawn
// 3 pixels outside it: each frame keeps clear of the next button and of the screen.
TEST_F(GalerieAnglais, EveryButtonKeepsClearOfItsNeighbourAndOfTheEdge) {
    struct Cas {
        // References, so that the gallery's own buttons are measured and no widget is copied.
        const button& b;
        const char* libelle;
    };
    const Cas rang[] = {{g.compter, "Count"}, {g.aide, "Help"}, {g.apropos, "About"}};
    for (const Cas& c : rang) {
        // obtenir_largeur is one less than the pixels spanned: "Count" spans 8 * 5 + 16 = 56 and
        // gives 55. The letters start 7 pixels in and 5 down.
        EXPECT_EQ(c.b.obtenir_largeur(), 8 * int(std::strlen(c.libelle)) + 15) << c.libelle;
        EXPECT_TRUE(ecrit(c.b.obtenir_x() + 7, c.b.obtenir_y() + 5, c.libelle, 0)) << c.libelle;
    }
    // Both frames count: this button's reaches 3 pixels past its right edge, the next one's starts
    // 3 before its left edge. The comparison is strict, so they may not even share a column.
    for (int i = 0; i + 1 < 3; ++i)
        EXPECT_LT(rang[i].b.obtenir_x() + rang[i].b.obtenir_largeur() + 3, rang[i + 1].b.obtenir_x() - 3)
            << rang[i].libelle;
    EXPECT_EQ(g.quitter.obtenir_largeur(), 8 * 4 + 15);  // "Quit"
    for (const button* b : {&g.apropos, &g.quitter}) EXPECT_LT(b->obtenir_x() + b->obtenir_largeur() + 3, 640);
    // Downwards the limit is the rule above the status line, which the frame of "Quit" must not
    // touch.
    EXPECT_LT(g.quitter.obtenir_y() + g.quitter.obtenir_hauteur() + 3, d::trait_etat_y);
}

TEST_F(GalerieAnglais, TheHelpPanelSpeaksEnglishInsideItsFrame) {
    cliquer(centre(g.aide));
    ASSERT_EQ(g.panneau.est_visible(), 1);
    // Line n of the panel stands n * interligne below the first; the first and the fifth are read
    // on the screen, and all of them are measured below.
    int lx = d::panneau.x + d::panneau_ligne_dx, ly = d::panneau.y + d::panneau_ligne_dy;
    EXPECT_TRUE(ecrit(lx, ly, "Left click: tick, choose,", d::couleur_texte_fenetre));
    EXPECT_TRUE(ecrit(lx, ly + 4 * d::interligne, "Esc: quit", d::couleur_texte_fenetre));
    for (const commun::Texte& l : textes::aide_lignes) {
        // A line missing from the translation would come out in French and still fit the frame.
        // This asks that each differ from its French, so a line spelt alike in both languages
        // would fail here.
        EXPECT_STRNE(l.c_str(), l.francais);
        EXPECT_LT(fin(lx, l), d::panneau.x + d::panneau_l) << l.c_str();
    }
    // The letters are 8 pixels high: this is the row just under the fifth line, which must still
    // be inside the panel.
    EXPECT_LT(ly + 4 * d::interligne + 8, d::panneau.y + d::panneau_h);
    cliquer(centre(g.aide));
}

TEST_F(GalerieAnglais, TheQuitQuestionAsksInEnglishWithYesAndNoApart) {
    char titre[30];
    // The labels can be read before the dialog is shown. The same goes for the buttons' places, so
    // the room is measured first and the pixels are looked at only once it is open.
    g.confirmation.obtenir_libelle(titre);
    EXPECT_STREQ(titre, "Quit the gallery?");
    char oui[30], non[30];
    g.confirmation.bt1.obtenir_libelle(oui);
    g.confirmation.bt2.obtenir_libelle(non);
    EXPECT_STREQ(oui, "Yes");
    EXPECT_STREQ(non, "No");
    const button& b1 = g.confirmation.bt1;
    const button& b2 = g.confirmation.bt2;
    // The same 3 pixels of keyboard frame on either side as in the row of buttons: "Yes" and "No"
    // must stay apart even when one of them is framed.
    EXPECT_LT(b1.obtenir_x() + b1.obtenir_largeur() + 3, b2.obtenir_x() - 3);
    EXPECT_GT(b1.obtenir_x(), d::confirmation.x1);
    EXPECT_LT(b2.obtenir_x() + b2.obtenir_largeur(), d::confirmation.x2);
    EXPECT_LT(fin(d::confirmation.x1, titre), d::confirmation.x2);
    cliquer(centre(g.quitter));
    ASSERT_EQ(g.mode, Mode::quitter);
    EXPECT_TRUE(ecrit(b1.obtenir_x() + 7, b1.obtenir_y() + 5, "Yes", 0));
    EXPECT_TRUE(ecrit(b2.obtenir_x() + 7, b2.obtenir_y() + 5, "No", 0));
    // "No" is the answer chosen, so the gallery goes back to its normal mode and TearDown finds it
    // still running.
    cliquer(centre(b2));
    EXPECT_EQ(g.mode, Mode::normal);
}

TEST_F(GalerieAnglais, TheAboutBoxAndTheGreetingSpeakEnglishInsideTheirFrames) {
    char titre[30];
    g.fiche.obtenir_libelle(titre);
    EXPECT_STREQ(titre, "About the gallery");
    cliquer(centre(g.apropos));
    ASSERT_EQ(g.mode, Mode::apropos);
    EXPECT_TRUE(ecrit(d::fiche_ligne.x, d::fiche_ligne.y, "A demonstration of the", d::couleur_texte_fenetre));
    EXPECT_TRUE(ecrit(d::fiche_ligne.x, d::fiche_ligne.y + d::interligne, "perso library of jeuvie",
                      d::couleur_texte_fenetre));
    for (const commun::Texte& l : textes::apropos_lignes) EXPECT_LT(fin(d::fiche_ligne.x, l), d::fiche.x2) << l.c_str();
    // The box is closed before the greeting is drawn, so the two are never on the screen together.
    cliquer(centre(g.fiche.bt1));
    EXPECT_EQ(g.mode, Mode::normal);

    // The greeting is a window apart, not a member of the gallery: the test makes its own, and its
    // pixels can be read only after view.
    fenetre_accueil f{};
    accueil_init(f);
    f.obtenir_libelle(titre);
    EXPECT_STREQ(titre, "Welcome to the gallery");
    f.view();
    EXPECT_TRUE(ecrit(d::accueil.x1 + 15, d::accueil.y1 + 10, "Welcome to the gallery", 15));
    EXPECT_TRUE(ecrit(d::accueil_ligne.x, d::accueil_ligne.y, "Every widget of perso/gui_v2", 0));
    // Two line heights down is the third line: the first and the last one read here show that the
    // spacing holds.
    EXPECT_TRUE(ecrit(d::accueil_ligne.x, d::accueil_ligne.y + 2 * d::interligne, "and by keyboard.", 0));
    f.hide();
    f.effacer();  // releases the saved areas: the window has no destructor
    f.maj();
    for (const commun::Texte& l : textes::accueil_lignes) {
        EXPECT_STRNE(l.c_str(), l.francais);
        EXPECT_LT(fin(d::accueil_ligne.x, l), d::accueil.x2) << l.c_str();
    }
}

TEST_F(GalerieAnglais, TheMovingWindowIsTitledInEnglish) {
    char titre[30];
    g.mobile.obtenir_libelle(titre);
    EXPECT_STREQ(titre, "Move me");
    // The title is measured from 8 pixels inside the window: "Move me" is 7 letters, 56 pixels, so
    // x2 must be more than 64 past x1.
    EXPECT_LT(fin(d::mobile.x1 + 8, titre), d::mobile.x2);
}

}  // namespace
