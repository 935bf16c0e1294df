// editeur_motif_test: the editor's keys that turn, flip and move the whole
// pattern, and the population's curve, driven headless one turn of the loop
// at a time. The keys change the grid and its circles, each one undo; a move
// off the board is refused with the status's words and changes nothing. The
// curve is checked pixel by pixel against the populations the test counts
// itself with the game's step, as long as the fate CalculerDestin gives; its
// mark follows the generation shown. The built editor takes the keys from a
// script with no window, Shift and an arrow as the extended code it plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "editeur_fixture.h"
#include "regle/destin.h"
#include "regle/formats/formats.h"
#include "regle/grille.h"
#include "platform/graphics.h"
#include "platform/testing.h"
#include "support/files.h"
#include "support/grid.h"
#include "support/program.h"
#include "textes.h"

namespace {

using namespace editeur_essai;

constexpr int kMajHaut = 200, kMajBas = 208, kMajGauche = 203, kMajDroite = 205;

class EditeurMotif : public EditeurFixture {
  protected:
    void dessiner(const std::set<int>& cellules) {
        for (int c : cellules) cliquer(centre(c));
        aller(kRepos);
    }

    std::set<int> grille_montree() { return vivantes(de(e.m.grille())); }
    // The model's grid, and every cell's circle drawn as it says.
    void attendre_grille(const std::set<int>& attendu) {
        EXPECT_EQ(grille_montree(), attendu);
        for (int c = 0; c < kCellules; ++c) {
            d::Point p = centre(c);
            ASSERT_EQ(px(p.x + 4, p.y), attendu.count(c) ? 15 : 0) << "cell " << c;
        }
    }
};

// --- the keys ---------------------------------------------------------------------------

const std::set<int> kL = {cell(10, 10), cell(11, 10), cell(12, 10), cell(12, 11)};

TEST_F(EditeurMotif, EachKeyTransformsThePatternAndEachIsUndone) {
    dessiner(kL);
    struct Touche {
        const char* nom;
        int code;
        bool etendue;
        std::set<int> apres;  // from kL
    };
    const Touche touches[] = {
        {"r", 'r', false, {cell(10, 10), cell(10, 11), cell(10, 12), cell(11, 10)}},
        {"f", 'f', false, {cell(10, 11), cell(11, 11), cell(12, 11), cell(12, 10)}},
        {"F", 'F', false, {cell(10, 10), cell(10, 11), cell(11, 10), cell(12, 10)}},
        {"Shift+Up", kMajHaut, true, {cell(9, 10), cell(10, 10), cell(11, 10), cell(11, 11)}},
        {"Shift+Down", kMajBas, true, {cell(11, 10), cell(12, 10), cell(13, 10), cell(13, 11)}},
        {"Shift+Left", kMajGauche, true, {cell(10, 9), cell(11, 9), cell(12, 9), cell(12, 10)}},
        {"Shift+Right", kMajDroite, true, {cell(10, 11), cell(11, 11), cell(12, 11), cell(12, 12)}},
    };
    for (const Touche& t : touches) {
        SCOPED_TRACE(t.nom);
        size_t avant = e.m.historique().annulables();
        if (t.etendue) etendue(t.code);
        else touche(t.code);
        attendre_grille(t.apres);
        EXPECT_EQ(e.m.historique().annulables(), avant + 1);
        EXPECT_EQ(e.etat_montre[3], "");
        touche(26);  // Ctrl+Z
        attendre_grille(kL);
    }
    EXPECT_EQ(e.curseur, cell(12, 11)) << "the cursor stays where it was";
}

TEST_F(EditeurMotif, FourTurnsAndTwoFlipsGiveThePatternBack) {
    dessiner(kL);
    for (int k = 0; k < 4; ++k) touche('r');
    attendre_grille(kL);
    touche('f');
    touche('f');
    attendre_grille(kL);
    touche('F');
    touche('F');
    attendre_grille(kL);
}

TEST_F(EditeurMotif, AMoveOffTheBoardIsRefusedAndSaidAndChangesNothing) {
    struct Refus {
        const char* nom;
        std::set<int> motif;
        int code;
        bool etendue;
    };
    const Refus refus[] = {
        {"up from row 0", {cell(0, 7), cell(3, 8)}, kMajHaut, true},
        {"down from row 28", {cell(28, 20)}, kMajBas, true},
        {"left from column 0", {cell(14, 0), cell(14, 1)}, kMajGauche, true},
        {"right from column 38", {cell(5, 38), cell(6, 30)}, kMajDroite, true},
        {"a row of five in row 0 turned", {cell(0, 10), cell(0, 11), cell(0, 12), cell(0, 13), cell(0, 14)},
         'r', false},
    };
    for (const Refus& r : refus) {
        SCOPED_TRACE(r.nom);
        etendue(83);  // Delete
        dessiner(r.motif);
        touche(kEntree);  // a run, which the refusal stops too
        size_t avant = e.m.historique().annulables();
        if (r.etendue) etendue(r.code);
        else touche(r.code);
        EXPECT_FALSE(e.m.en_marche());
        attendre_grille(r.motif);
        EXPECT_EQ(e.m.historique().annulables(), avant) << "no undo step";
        EXPECT_EQ(e.etat_montre[3], textes::hors_grille);
        touche('f');  // a transformation that is done takes the words away
        EXPECT_EQ(e.etat_montre[3], "");
    }
}

// --- the curve --------------------------------------------------------------------------

// The populations of generations 0 to the last the fate ran, counted on the
// game's step; the fate tells only how far.
std::vector<int> populations(const std::set<int>& depart) {
    Grille g = grille(depart);
    Destin f = CalculerDestin(g.data());
    int derniere = f.fin == Fin::periodique ? f.generation + f.periode : f.generation;
    std::vector<int> p;
    for (int t = 0; t <= derniere; ++t) {
        p.push_back(int(vivantes(g).size()));
        Grille s;
        EtendreVie(g.data(), s.data());
        g = s;
    }
    return p;
}

// The curve's picture for populations p and the place of the mark (-1 none):
// on 624 columns from x = 8, generation g takes the columns from g * 624 / n
// to (g + 1) * 624 / n excluded, one at least; a column's bar is
// ceil(population * 16 / largest) rows up from y = 453, the highest of its
// generations', yellow where the mark is, else light green; the base line at
// y = 454 is dark grey; the mark, rows 456 to 458, is yellow under its columns.
struct Courbe {
    std::vector<int> hauteur = std::vector<int>(624, 0);
    std::vector<bool> marque = std::vector<bool>(624, false);
    int couleur(int x, int y) const {
        if (x < 8 || x > 631) return 0;
        int k = x - 8;
        if (y >= 438 && y <= 453) return y > 453 - hauteur[k] ? (marque[k] ? 14 : 10) : 0;
        if (y == 454) return 8;
        if (y >= 456 && y <= 458) return marque[k] ? 14 : 0;
        return 0;
    }
};

Courbe courbe_de(const std::vector<int>& p, int marque) {
    Courbe c;
    int n = int(p.size()), plus = *std::max_element(p.begin(), p.end());
    if (plus == 0) return c;
    for (int g = 0; g < n; ++g) {
        int a = g * 624 / n, b = std::max((g + 1) * 624 / n, a + 1);
        for (int k = a; k < b; ++k) {
            c.hauteur[size_t(k)] = std::max(c.hauteur[size_t(k)], (p[size_t(g)] * 16 + plus - 1) / plus);
            if (g == marque) c.marque[size_t(k)] = true;
        }
    }
    return c;
}

::testing::AssertionResult montre(const Courbe& c) {
    for (int y = 436; y <= 459; ++y)
        for (int x = 0; x < 640; ++x) {
            int vu = platform::framebuffer().pixels[y][x];
            if (vu != c.couleur(x, y))
                return ::testing::AssertionFailure()
                       << "(" << x << ", " << y << ") is " << vu << ", not " << c.couleur(x, y);
        }
    return ::testing::AssertionSuccess();
}

const std::set<int> kVaisseau = {484, 485, 487, 523, 525, 564, 565, 566, 602};

TEST_F(EditeurMotif, TheCurveIsThePopulationsToTheFateAndFollowsEachEdit) {
    EXPECT_TRUE(montre(courbe_de({0}, -1))) << "an empty start: the base line alone";
    struct Cas {
        const char* nom;
        std::set<int> motif;
    };
    const Cas cas[] = {
        {"a single cell: two generations, each half the width", {cell(3, 3)}},
        {"dies at 19", {447, 484, 485, 525, 526, 563, 565}},
        {"the blinker, three generations", {564, 565, 566}},
        {"period 22 from 5", {409, 447, 448, 487, 526, 565, 604, 605, 643}},
        {"the spaceship, which travels then settles", kVaisseau},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        etendue(83);  // Delete
        dessiner(c.motif);
        std::vector<int> p = populations(c.motif);
        ASSERT_GT(p.size(), 1u);
        EXPECT_TRUE(montre(courbe_de(p, 0)));
    }
    // An edit: one cell more, the curve of the new start.
    std::set<int> plus = kVaisseau;
    plus.insert(cell(2, 2));
    cliquer(centre(cell(2, 2)));
    aller(kRepos);
    EXPECT_TRUE(montre(courbe_de(populations(plus), 0)));
    touche('u');
    EXPECT_TRUE(montre(courbe_de(populations(kVaisseau), 0))) << "undone, the curve too";
}

// A crowded start stays unresolved: 1001 generations on 624 columns, two in
// some of them, whose bar is the higher one's.
TEST_F(EditeurMotif, AnUnresolvedStartShowsItsThousandGenerations) {
    std::set<int> foule;
    uint32_t x = 12345;
    for (int c = 0; c < kCellules; ++c) {
        x = x * 1103515245u + 12345u;
        if ((x >> 16) % 3 == 0) foule.insert(c);
    }
    dessiner(foule);
    std::vector<int> p = populations(foule);
    ASSERT_EQ(p.size(), 1001u) << "unresolved at the limit";
    EXPECT_TRUE(montre(courbe_de(p, 0)));
    // Past the limit, the generation shown is off the curve: no mark.
    for (int g = 1; g <= 1001; ++g) {
        touche(' ');
        if (g == 500) {
            EXPECT_TRUE(montre(courbe_de(p, 500)));
        }
    }
    EXPECT_TRUE(montre(courbe_de(p, -1)));
}

TEST_F(EditeurMotif, TheMarkFollowsTheGenerationShown) {
    const std::set<int> kMeurt19 = {447, 484, 485, 525, 526, 563, 565};
    dessiner(kMeurt19);
    std::vector<int> p = populations(kMeurt19);
    ASSERT_EQ(p.size(), 20u);
    for (int g = 1; g <= 22; ++g) {
        touche(' ');
        ASSERT_EQ(e.m.generation(), g);
        // Past the death every generation is the empty one, the last plotted.
        EXPECT_TRUE(montre(courbe_de(p, std::min(g, 19)))) << "generation " << g;
    }
    touche(18);  // Ctrl+R: back to the start
    EXPECT_TRUE(montre(courbe_de(p, 0)));

    // Past a cycle's return, S + (g - S) mod P: period 22 from 5, plotted to 27.
    const std::set<int> kPeriode22 = {409, 447, 448, 487, 526, 565, 604, 605, 643};
    etendue(83);
    dessiner(kPeriode22);
    p = populations(kPeriode22);
    ASSERT_EQ(p.size(), 28u);
    for (int g = 1; g <= 60; ++g) {
        touche(' ');
        int place = g <= 27 ? g : 5 + (g - 5) % 22;
        EXPECT_TRUE(montre(courbe_de(p, place))) << "generation " << g;
    }
}

TEST_F(EditeurMotif, TheCurveIsDrawnAgainWithTheWholeScreen) {
    dessiner(kVaisseau);
    std::vector<int> p = populations(kVaisseau);
    setfillstyle(SOLID_FILL, BLACK);
    bar(0, 0, 639, 479);
    editeur_tracer(e);
    EXPECT_TRUE(montre(courbe_de(p, 0)));
}

// --- the built program, played by a script with no window --------------------------------

// The cursor's x draws an L at the centre; r, Shift+Right (0 205) and F
// transform it; Ctrl+S asks a name and saves in the game's format; Escape
// and Enter quit.
TEST(EditeurMotifProgramme, AScriptsKeysTurnMoveAndFlipThePatternSaved) {
    TempFolder dossier("edt-motif-");
    write_file(dossier / "script",
               "wait 300\n"
               "key 120 0 80 120 0 80 120 0 77 120\n"  // x, Down, x, Down, x, Right, x
               "key 114 0 205 70\n"                    // r, Shift+Right, F
               "key 19\ntype motif.txt\nkey 13\n"
               "wait 300\nkey 27 13\n");
    Environment env = current_environment();
    for (const char* nom : {"JEUVIE_CONSOLE", "DISPLAY", "WAYLAND_DISPLAY"}) env.erase(nom);
    env["JEUVIE_VIDEO"] = "none";
    env["JEUVIE_SCRIPT"] = dossier / "script";
    ChildRun r = run_program(dossier.path(), "", env, JEUVIE_EDITEUR_BINARY);
    EXPECT_EQ(r.status, 0) << r.errors;
    // The L at (14, 19) (15, 19) (16, 19) (16, 20), turned about (15, 19),
    // moved right, its rows swapped.
    Grille attendu = grille({cell(15, 19), cell(16, 19), cell(16, 20), cell(16, 21)});
    EXPECT_EQ(read_file(dossier / "motif.txt"), EcrireMotif(attendu.data(), FormatMotif::Jeuvie));
}

}  // namespace
