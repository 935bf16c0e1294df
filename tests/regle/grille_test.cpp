// Tests of the grid and the rule: neighbours at the edges and corners, the
// rule for every neighbour count, and the small patterns whose fate is known.
#include "regle/grille.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include "support/grid.h"

namespace {

using Lecteur = int16_t (*)(int16_t, const int16_t*);

Grille suivante(const Grille& g) {
    Grille d;
    d.fill(7);  // EtendreVie must write every cell
    EtendreVie(g.data(), d.data());
    return d;
}

// --- Voisin counts exactly the cells around b ---------------------------------

struct CasVoisins {
    int b;
    std::set<int> voisins;
};

const CasVoisins kCasVoisins[] = {
    {1091, {1090, 1051, 1052, 1129, 1130}},           // row 27, column 38
    {39, {0, 1, 40, 78, 79}},                         // row 1, column 0
    {1130, {1129, 1091, 1090}},                       // bottom-right corner
    {0, {1, 39, 40}},                                 // top-left corner
    {38, {37, 76, 77}},                               // top-right corner
    {1092, {1053, 1054, 1093}},                       // bottom-left corner
    {19, {18, 20, 57, 58, 59}},                       // top edge
    {1111, {1110, 1112, 1071, 1072, 1073}},           // bottom edge
    {565, {525, 526, 527, 564, 566, 603, 604, 605}},  // the centre
};

TEST(Voisin, CountsExactlyTheNeighboursOfEachCell) {
    for (const CasVoisins& c : kCasVoisins) {
        for (int j = 0; j < kCellules; ++j) {
            if (j == c.b) continue;
            Grille g = grille({j});
            int attendu = c.voisins.count(j) ? 1 : 0;
            ASSERT_EQ(Voisin(static_cast<int16_t>(c.b), g.data()), attendu)
                << "cell " << c.b << ", only " << j << " live";
        }
        Grille pleine;
        pleine.fill(1);
        pleine[c.b] = 0;
        EXPECT_EQ(Voisin(static_cast<int16_t>(c.b), pleine.data()),
                  static_cast<int>(c.voisins.size()))
            << "cell " << c.b << " in a full grid";
    }
}

TEST(Voisin, EndOfOneRowAndStartOfTheNextAreNotNeighbours) {
    Grille g = grille({38});
    EXPECT_EQ(Voisin(39, g.data()), 0);
    g = grille({39});
    EXPECT_EQ(Voisin(38, g.data()), 0);
    g = grille({77});  // row 1, column 38, diagonal of 39 across the wrap
    EXPECT_EQ(Voisin(39, g.data()), 0);
    g = grille({39});  // above right of 77 only if rows wrapped
    EXPECT_EQ(Voisin(77, g.data()), 0);
}

// --- Each reader reads its one index, or nothing at its edges -----------------

struct CasLecteur {
    const char* nom;
    Lecteur lire;
    int decalage;       // index read, relative to b
    bool haut_exclu;    // returns 0 in row 0
    bool bas_exclu;     // returns 0 in row 28
    bool gauche_exclu;  // returns 0 in column 0
    bool droite_exclu;  // returns 0 in column 38
};

const CasLecteur kLecteurs[] = {
    {"Droite", Droite, +1, false, false, false, true},
    {"Gauche", Gauche, -1, false, false, true, false},
    {"Haut", Haut, -39, true, false, false, false},
    {"Bas", Bas, +39, false, true, false, false},
    {"DiagHD", DiagHD, -38, true, false, false, true},
    {"DiagHG", DiagHG, -40, true, false, true, false},
    {"DiagBG", DiagBG, +38, false, true, true, false},
    {"DiagBD", DiagBD, +40, false, true, false, true},
};

bool exclu(const CasLecteur& l, int b) {
    int ligne = b / kColonnes, colonne = b % kColonnes;
    return (l.haut_exclu && ligne == 0) || (l.bas_exclu && ligne == kLignes - 1) ||
           (l.gauche_exclu && colonne == 0) || (l.droite_exclu && colonne == kColonnes - 1);
}

// A grid with a margin of live cells before and after it: a reader that reads
// outside the grid sees a 1 there.
struct GrilleGardee {
    static constexpr int kMarge = 64;
    std::array<int16_t, kCellules + 2 * kMarge> cases;
    GrilleGardee() {
        cases.fill(1);
        std::fill_n(grille(), kCellules, int16_t{0});
    }
    int16_t* grille() { return cases.data() + kMarge; }
};

TEST(Lecteurs, EachReadsItsOwnNeighbourOrNothing) {
    for (const CasLecteur& l : kLecteurs) {
        for (int b = 0; b < kCellules; ++b) {
            GrilleGardee seule;  // everything in the grid empty, the margins live
            int16_t* g = seule.grille();
            if (exclu(l, b)) {
                for (int i = 0; i < kCellules; ++i) g[i] = 1;
                ASSERT_EQ(l.lire(static_cast<int16_t>(b), g), 0) << l.nom << " at edge cell " << b;
                continue;
            }
            ASSERT_EQ(l.lire(static_cast<int16_t>(b), g), 0) << l.nom << " of " << b;
            g[b + l.decalage] = 1;
            ASSERT_EQ(l.lire(static_cast<int16_t>(b), g), 1) << l.nom << " of " << b;
        }
    }
}

// --- The rule for every neighbour count ---------------------------------------

TEST(EtendreVie, RuleForEveryNeighbourCount) {
    // live: survives with exactly 2; empty: born with 3 or more
    const int vivante[9] = {0, 0, 1, 0, 0, 0, 0, 0, 0};
    const int vide_[9] = {0, 0, 0, 1, 1, 1, 1, 1, 1};
    const int autour[8] = {525, 526, 527, 564, 566, 603, 604, 605};
    for (int etat = 0; etat <= 1; ++etat) {
        for (int n = 0; n <= 8; ++n) {
            Grille g = grille({});
            g[kCentre] = static_cast<int16_t>(etat);
            for (int k = 0; k < n; ++k) g[autour[k]] = 1;
            Grille d = suivante(g);
            EXPECT_EQ(d[kCentre], etat ? vivante[n] : vide_[n])
                << (etat ? "live" : "empty") << " cell with " << n << " neighbours";
        }
    }
}

// --- Patterns whose fate is known ----------------------------------------------

struct CasMotif {
    const char* nom;
    std::set<int> avant;
    std::set<int> apres;
};

const CasMotif kMotifs[] = {
    {"empty grid", {}, {}},
    {"single cell", {565}, {}},
    {"single corner cell", {1130}, {}},
    {"block of four", {565, 566, 604, 605}, {}},
    {"horizontal blinker", {564, 565, 566}, {526, 565, 604}},
    {"vertical blinker", {526, 565, 604}, {564, 565, 566}},
    {"four orthogonal neighbours",
     {526, 564, 566, 604},
     {526, 564, 565, 566, 604}},  // the centre is born, each arm keeps two
    {"blinker on the left edge", {39, 78, 117}, {78, 79}},
};

TEST(EtendreVie, KnownPatterns) {
    for (const CasMotif& m : kMotifs) {
        Grille g = grille(m.avant);
        Grille avant = g;
        Grille d = suivante(g);
        EXPECT_EQ(vivantes(d), m.apres) << m.nom;
        EXPECT_EQ(g, avant) << m.nom << ": the old generation changed";
        for (int i = 0; i < kCellules; ++i) ASSERT_TRUE(d[i] == 0 || d[i] == 1) << m.nom;
    }
}

// Every cell of many random grids, edge cells and inner ones alike, follows
// the rule applied to its Voisin count.
TEST(EtendreVie, EveryCellFollowsTheRuleOnItsVoisinCount) {
    uint32_t x = 2024;
    for (int essai = 0; essai < 200; ++essai) {
        Grille g;
        int densite = 1 + essai % 7;  // from sparse to crowded
        for (int16_t& c : g) {
            x = x * 1103515245u + 12345u;
            c = ((x >> 16) % 8) < static_cast<uint32_t>(densite) ? 1 : 0;
        }
        Grille d = suivante(g);
        for (int16_t i = 0; i < kCellules; ++i) {
            int n = Voisin(i, g.data());
            int attendu = g[i] ? (n == 2) : (n >= 3);
            ASSERT_EQ(d[i], attendu) << "cell " << i << " of grid " << essai;
        }
    }
}

TEST(EtendreVie, BlinkerComesBackAfterTwoGenerations) {
    Grille g = grille({564, 565, 566});
    Grille deux = suivante(suivante(g));
    EXPECT_EQ(deux, g);
}

// --- Clearing, copying, dying out ------------------------------------------------

TEST(Grille, InitGrilleClearsEveryCellAndMortVieSeesIt) {
    Grille g;
    g.fill(1);
    InitGrille(g.data());
    EXPECT_EQ(g, grille({}));
    EXPECT_EQ(MortVie(g.data()), 1);
}

TEST(Grille, MortVieFindsALiveCellAnywhere) {
    for (int i : {0, 38, 565, 1092, 1129, 1130}) {
        Grille g = grille({i});
        EXPECT_EQ(MortVie(g.data()), 0) << "cell " << i;
    }
}

TEST(Grille, CopieVieCopiesSecondIntoFirst) {
    Grille source = grille({0, 565, 1130});
    Grille cible;
    cible.fill(1);
    CopieVie(cible.data(), source.data());
    EXPECT_EQ(cible, source);
    EXPECT_EQ(vivantes(source), (std::set<int>{0, 565, 1130}));
}

}  // namespace
