// editeur_transformations_test: the whole pattern turned, flipped and moved.
// A table of patterns, most of them against the board's edges, with the
// cells each transformation gives or its refusal; four quarter turns and two
// flips giving every pattern back; two turns as both flips where the box's
// centre is the turn's; and in the model, each one undoable change, a
// refusal no change at all, the fate and its populations following.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "modele.h"
#include "regle/destin.h"
#include "regle/grille.h"
#include "support/grid.h"
#include "transformations.h"

namespace {

using T = Transformation;

// Cells are numbered along the rows from (0, 0) = 0. With 39 columns (1, 38) is 77 and (28, 38),
// the last, is 1130. Nothing checks r and c: a column of 39 would land on the next row.
int cell(int r, int c) { return r * kColonnes + c; }

// t must point to at least kCellules values. The result is a copy, so a test can keep it and
// compare it with the model's grid after a later call.
Grille de(const int16_t* t) {
    Grille g;
    std::copy(t, t + kCellules, g.begin());
    return g;
}

// The result, or nothing when refused; a refusal leaves dest as it was.
bool transformer(const std::set<int>& cellules, T t, std::set<int>& resultat) {
    // dest starts with three live cells, the board's first and last among them, so that a refusal
    // which cleared or partly wrote it shows. An accepted transformation has to clear them, or
    // they turn up in the result.
    Grille g = grille(cellules), dest = grille({0, 1130, 77});
    bool ok = Transformer(g.data(), t, dest.data());
    if (!ok) {
        EXPECT_EQ(vivantes(dest), (std::set<int>{0, 1130, 77})) << "a refusal wrote its grid";
    }
    // Filled after a refusal too, with the three cells put in dest: callers look at the returned
    // value before they use it.
    resultat = vivantes(dest);
    return ok;
}

struct Cas {
    const char* nom;
    std::set<int> avant;
    T t;
    bool accepte;
    // Left empty in the refused rows, where it is not read. Being a set, it may be listed in
    // whatever order reads best.
    std::set<int> apres;
};

// Both ends are included: ligne(5, 9, 11) is three cells. With c0 greater than c1 the set is
// empty.
std::set<int> ligne(int r, int c0, int c1) {
    std::set<int> s;
    for (int c = c0; c <= c1; ++c) s.insert(cell(r, c));
    return s;
}

// An L of four, rows 10 to 12 and columns 10 and 11.
const std::set<int> kL = {cell(10, 10), cell(11, 10), cell(12, 10), cell(12, 11)};

TEST(Transformer, GivesTheCellsOrRefuses) {
    // In a clockwise turn a cell dr rows below and dc columns right of the centre goes dc rows
    // below and dr columns left of it: about (11, 11), (12, 11) lands on (11, 10) and (10, 10) on
    // (10, 12). "Even" is said of row + column: 11 + 11 = 22, against 11 + 10 = 21. A flip mirrors
    // within the box: between columns 0 and 38, column 5 goes to 0 + 38 - 5 = 33.
    const Cas cas[] = {
        // Quarter turns, clockwise.
        {"a row of three turns about its middle cell", ligne(5, 9, 11), T::quart_de_tour, true,
         {cell(4, 10), cell(5, 10), cell(6, 10)}},
        {"a box of 2 x 2 turns about its corner", {cell(10, 10), cell(10, 11), cell(11, 10)},
         T::quart_de_tour, true, {cell(10, 10), cell(10, 11), cell(11, 11)}},
        {"an L, box 3 x 2: about (11, 11), of the two nearest its centre the even one", kL,
         T::quart_de_tour, true, {cell(10, 10), cell(10, 11), cell(10, 12), cell(11, 10)}},
        {"a domino in rows 10-11: about its lower cell, (11, 5)", {cell(10, 5), cell(11, 5)},
         T::quart_de_tour, true, {cell(11, 5), cell(11, 6)}},
        {"a domino in rows 11-12: about its upper cell, (11, 5)", {cell(11, 5), cell(12, 5)},
         T::quart_de_tour, true, {cell(11, 4), cell(11, 5)}},
        {"a row of three in row 1 turns onto row 0", ligne(1, 5, 7), T::quart_de_tour, true,
         {cell(0, 6), cell(1, 6), cell(2, 6)}},
        {"a column of three in column 38 would leave by the right", {cell(3, 38), cell(4, 38), cell(5, 38)},
         T::quart_de_tour, false, {}},
        {"a row of five in row 0 would leave by the top", ligne(0, 10, 14), T::quart_de_tour, false, {}},
        {"a whole row is 39 rows high turned", ligne(14, 0, 38), T::quart_de_tour, false, {}},
        {"an L in the bottom-left corner", {cell(26, 0), cell(27, 0), cell(28, 0), cell(28, 1)},
         T::quart_de_tour, true, {cell(26, 0), cell(26, 1), cell(26, 2), cell(27, 0)}},
        {"a block of 2 x 3 in columns 0-2 of the last rows, about (27, 1)",
         {cell(27, 0), cell(27, 1), cell(27, 2), cell(28, 0), cell(28, 1), cell(28, 2)}, T::quart_de_tour,
         true, {cell(26, 0), cell(26, 1), cell(27, 0), cell(27, 1), cell(28, 0), cell(28, 1)}},
        {"the same in columns 1-3, about (28, 2): it would leave by the bottom",
         {cell(27, 1), cell(27, 2), cell(27, 3), cell(28, 1), cell(28, 2), cell(28, 3)}, T::quart_de_tour,
         false, {}},
        // Flips, within the box: never refused, even in the corners.
        {"f: an L's columns swapped", kL, T::gauche_droite, true,
         {cell(10, 11), cell(11, 11), cell(12, 11), cell(12, 10)}},
        {"F: an L's rows swapped", kL, T::haut_bas, true,
         {cell(10, 10), cell(10, 11), cell(11, 10), cell(12, 10)}},
        {"f in the top-right corner", {cell(0, 37), cell(0, 38), cell(1, 38)}, T::gauche_droite, true,
         {cell(0, 38), cell(0, 37), cell(1, 37)}},
        {"F in the bottom-left corner", {cell(27, 0), cell(28, 0), cell(28, 1)}, T::haut_bas, true,
         {cell(28, 0), cell(27, 0), cell(27, 1)}},
        {"f of cells far apart, one in each edge column", {cell(3, 0), cell(20, 38), cell(9, 5)},
         T::gauche_droite, true, {cell(3, 38), cell(20, 0), cell(9, 33)}},
        // Moves of one cell.
        {"up", kL, T::haut, true, {cell(9, 10), cell(10, 10), cell(11, 10), cell(11, 11)}},
        {"down", kL, T::bas, true, {cell(11, 10), cell(12, 10), cell(13, 10), cell(13, 11)}},
        {"left", kL, T::gauche, true, {cell(10, 9), cell(11, 9), cell(12, 9), cell(12, 10)}},
        {"right", kL, T::droite, true, {cell(10, 11), cell(11, 11), cell(12, 11), cell(12, 12)}},
        {"up from row 0", {cell(0, 7), cell(3, 7)}, T::haut, false, {}},
        {"down from row 28", {cell(28, 0), cell(5, 5)}, T::bas, false, {}},
        {"left from column 0", {cell(14, 0), cell(14, 1)}, T::gauche, false, {}},
        {"right from column 38", {cell(0, 38)}, T::droite, false, {}},
        {"down from row 0", {cell(0, 7), cell(0, 38)}, T::bas, true, {cell(1, 7), cell(1, 38)}},
        {"left from column 38 to 37", {cell(28, 38)}, T::gauche, true, {cell(28, 37)}},
        // Nothing to move: nothing refused.
        {"an empty grid turned", {}, T::quart_de_tour, true, {}},
        {"an empty grid moved", {}, T::droite, true, {}},
    };
    for (const Cas& c : cas) {
        std::set<int> r;
        bool ok = transformer(c.avant, c.t, r);
        EXPECT_EQ(ok, c.accepte) << c.nom;
        // Cells are compared only when the table and the call both accept; a disagreement has
        // already been reported by the line above, under the row's name.
        if (ok && c.accepte) {
            EXPECT_EQ(r, c.apres) << c.nom;
        }
    }
}

// A linear congruential generator whose state is x, advanced by each call. Unsigned arithmetic
// wraps, so the product may overflow. The result is bits 16 to 30, from 0 to 32767, as the low
// bits of such a generator repeat in short cycles.
uint32_t suivant(uint32_t& x) {
    x = x * 1103515245u + 12345u;
    return (x >> 16) & 0x7FFF;
}

// Patterns in boxes of every size from 1 to 7 on each side, anywhere,
// against the edges as often as not.
std::vector<std::set<int>> motifs() {
    std::vector<std::set<int>> m;
    // A fixed seed: both tests that call this work on the same list, and a failure comes back on
    // the next run.
    uint32_t x = 31;
    for (int i = 0; i < 400; ++i) {
        int h = 1 + int(suivant(x) % 7), w = 1 + int(suivant(x) % 7);
        // i places 8 patterns of every 12 against an edge: rows for i % 4 of 0 or 1, the right
        // column for i % 3 of 0. The + 1 lets a drawn box reach the far edge: with h = 7 on 29
        // rows, r0 goes from 0 to 22, and 22 + 6 is row 28.
        int r0 = i % 4 == 0 ? 0 : i % 4 == 1 ? kLignes - h : int(suivant(x) % uint32_t(kLignes - h + 1));
        int c0 = i % 3 == 0 ? kColonnes - w : int(suivant(x) % uint32_t(kColonnes - w + 1));
        // Two opposite corners are enough to fix the box at h x w whatever is drawn next. In a box
        // of 1 x 1 they are the same cell, held once.
        std::set<int> s = {cell(r0, c0), cell(r0 + h - 1, c0 + w - 1)};  // the box's own corners
        // These are draws, not cells: one that falls on a live cell adds nothing. A 7 x 7 box gets
        // 24 draws, so at most 26 live cells.
        for (int k = 0; k < h * w / 2; ++k)
            s.insert(cell(r0 + int(suivant(x) % uint32_t(h)), c0 + int(suivant(x) % uint32_t(w))));
        m.push_back(s);
    }
    return m;
}

TEST(Transformer, FourTurnsAndTwoFlipsGiveThePatternBack) {
    int tours = 0;
    for (const std::set<int>& m : motifs()) {
        // A flip stays inside the box, so neither the first nor the second may be refused,
        // wherever the pattern lies.
        for (T t : {T::gauche_droite, T::haut_bas}) {
            std::set<int> une, deux;
            ASSERT_TRUE(transformer(m, t, une));
            ASSERT_TRUE(transformer(une, t, deux));
            EXPECT_EQ(deux, m);
        }
        std::set<int> g = m;
        bool ok = true;
        // The turn's centre has to stay the same from one turn to the next, or the pattern would
        // drift. The L of rows 10 to 12 turns about (11, 11); its new box, rows 10-11 and columns
        // 10 to 12, has (10, 11) and (11, 11) nearest its centre, and the even one is again (11,
        // 11).
        for (int k = 0; k < 4 && ok; ++k) ok = transformer(std::set<int>(g), T::quart_de_tour, g);
        if (!ok) continue;
        ++tours;
        EXPECT_EQ(g, m) << "four turns of " << m.size() << " cells";
    }
    // Patterns refused on the way are skipped, so without this count the test could pass having
    // compared nothing.
    EXPECT_GT(tours, 200) << "most of the patterns turn four times on the board";
}

// Where the box's sides are both odd or both even its centre is the turn's:
// two turns are then the half turn about it, both flips.
TEST(Transformer, TwoTurnsAboutTheBoxsCentreAreBothFlips) {
    int vus = 0;
    for (const std::set<int>& m : motifs()) {
        Grille g = grille(m);
        Cadre k = CadreDe(g.data());
        // The sum is (height - 1) + (width - 1), even when both sides have the same parity. The L
        // of 3 x 2 gives 2 + 1 = 3 and is left out; a row of three gives 0 + 2 = 2 and is kept.
        if ((k.bas - k.haut + k.droite - k.gauche) % 2 != 0) continue;
        std::set<int> un, deux, f, ff;
        if (!transformer(m, T::quart_de_tour, un) || !transformer(un, T::quart_de_tour, deux)) continue;
        ASSERT_TRUE(transformer(m, T::gauche_droite, f));
        ASSERT_TRUE(transformer(f, T::haut_bas, ff));
        EXPECT_EQ(deux, ff);
        ++vus;
    }
    EXPECT_GT(vus, 100);
}

TEST(CadreDe, IsTheBoxOfTheLiveCells) {
    // Each side must be sought over all the cells: the top comes from (3, 30), the bottom and the
    // left from (7, 2), the right from (5, 38).
    Grille g = grille({cell(3, 30), cell(7, 2), cell(5, 38)});
    Cadre k = CadreDe(g.data());
    EXPECT_FALSE(k.vide);
    EXPECT_EQ(k.haut, 3);
    EXPECT_EQ(k.bas, 7);
    EXPECT_EQ(k.gauche, 2);
    EXPECT_EQ(k.droite, 38);
    Grille vide{};
    EXPECT_TRUE(CadreDe(vide.data()).vide);
}

// --- in the model ---------------------------------------------------------------------

class ModeleTransformations : public ::testing::Test {
  protected:
    void SetUp() override {
        m.init();
        for (int c : kL) m.basculer(int16_t(c));
    }
    Modele m;
};

TEST_F(ModeleTransformations, EachIsOneChangeThatUndoes) {
    // Read after the cells of SetUp were toggled: only the difference matters below.
    size_t avant = m.historique().annulables();
    ASSERT_TRUE(m.transformer(T::quart_de_tour));
    EXPECT_EQ(vivantes(de(m.grille())), (std::set<int>{cell(10, 10), cell(10, 11), cell(10, 12), cell(11, 10)}));
    ASSERT_TRUE(m.transformer(T::droite));
    EXPECT_EQ(m.historique().annulables(), avant + 2);
    ASSERT_TRUE(m.annuler());
    ASSERT_TRUE(m.annuler());
    EXPECT_EQ(vivantes(de(m.grille())), kL);
    // One redo after two undos brings back the turn alone, without the move to the right: the two
    // changes are separate steps, redone in the order they were made.
    ASSERT_TRUE(m.refaire());
    EXPECT_EQ(vivantes(de(m.grille())), (std::set<int>{cell(10, 10), cell(10, 11), cell(10, 12), cell(11, 10)}));
}

TEST_F(ModeleTransformations, ARefusalChangesNothing) {
    // The L starts at rows 10 to 12, so ten moves up leave it in rows 0 to 2 and the eleventh has
    // no row to go to.
    for (int k = 0; k < 10; ++k) ASSERT_TRUE(m.transformer(T::haut));  // row 0 reached
    size_t avant = m.historique().annulables();
    Grille g = de(m.grille());
    EXPECT_FALSE(m.transformer(T::haut));
    EXPECT_EQ(de(m.grille()), g);
    EXPECT_EQ(m.historique().annulables(), avant) << "no undo step";
    EXPECT_EQ(m.historique().refaisables(), 0u);
}

TEST_F(ModeleTransformations, AFlipThatMovesNoCellIsNoChange) {
    // Starts again without the L of SetUp: the row of three must be alone for its flip to leave it
    // as it is, columns 3 and 5 changing places.
    m.init();
    for (int c : ligne(4, 3, 5)) m.basculer(int16_t(c));
    size_t avant = m.historique().annulables();
    // True, since nothing was refused, yet no undo step is added: the returned value does not tell
    // whether the grid changed.
    EXPECT_TRUE(m.transformer(T::gauche_droite));
    EXPECT_EQ(m.historique().annulables(), avant);
}

// At a later generation the grid shown is transformed and becomes the start,
// as every edit makes it; its fate and its populations follow.
TEST_F(ModeleTransformations, TheGridShownBecomesTheStartWithItsFate) {
    m.init();
    for (int c : ligne(14, 18, 20)) m.basculer(int16_t(c));  // the blinker
    // One generation turns the row of three into a column, (13, 19) to (15, 19); the move to the
    // right then puts it in column 20.
    m.pas();
    ASSERT_EQ(m.generation(), 1);
    ASSERT_TRUE(m.transformer(T::droite));
    EXPECT_EQ(m.generation(), 0);
    const std::set<int> vertical = {cell(13, 20), cell(14, 20), cell(15, 20)};
    EXPECT_EQ(vivantes(de(m.depart())), vertical);
    std::vector<int16_t> attendu;
    Grille depart = grille(vertical);
    // The expected fate and populations are calculated afresh from the expected start, so a model
    // that kept those of the old start would differ.
    Destin d = CalculerDestin(depart.data(), attendu);
    EXPECT_EQ(m.destin().fin, d.fin);
    EXPECT_EQ(m.populations(), attendu);
    ASSERT_TRUE(m.annuler());
    // The undo brings back the generation as well as the start: the grid had been edited at
    // generation 1, not at 0.
    EXPECT_EQ(m.generation(), 1);
    EXPECT_EQ(vivantes(de(m.depart())), ligne(14, 18, 20));
    // A blinker has three live cells at each generation, hence the equal counts.
    EXPECT_EQ(m.populations(), (std::vector<int16_t>{3, 3, 3}));
}

}  // namespace
