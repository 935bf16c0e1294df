// Tests of the rows of bits: every cell lands on its own row and bit and comes
// back, anything not 0 is live, stray bits above column 38 change nothing, and
// the rule on the rows gives, cell by cell, the readers' rule on grids crowded
// at the edges and corners. Also built with the plain loops instead of SSE2
// (bits_portable_test).
#include "regle/bits.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "support/grid.h"

namespace {

Grille par_les_lignes(const Grille& g) {
    GrilleBits avant, apres;
    PaquerBits(g.data(), avant);
    GenerationBits(avant, apres);
    Grille d;
    d.fill(7);  // every cell must be written
    DepaquerBits(apres, d.data());
    return d;
}

uint32_t suivant(uint32_t* x) {
    *x = *x * 1103515245u + 12345u;
    return *x >> 16;
}

TEST(PaquerBits, EachCellIsItsOwnBitAndComesBack) {
    for (int i = 0; i < kCellules; ++i) {
        Grille g = grille({i});
        GrilleBits l;
        PaquerBits(g.data(), l);
        for (int r = 0; r < kLignes; ++r) {
            uint64_t attendu = r == i / kColonnes ? uint64_t{1} << (i % kColonnes) : 0;
            ASSERT_EQ(l[r], attendu) << "cell " << i << ", row " << r;
        }
        Grille d;
        d.fill(7);
        DepaquerBits(l, d.data());
        ASSERT_EQ(vivantes(d), std::set<int>{i}) << "cell " << i;
        for (int16_t c : d) ASSERT_TRUE(c == 0 || c == 1) << "cell " << i;
    }
}

TEST(PaquerBits, AnyValueButZeroIsLive) {
    const int16_t valeurs[] = {1, 2, -1, 0x100, INT16_MIN, INT16_MAX};
    for (int16_t v : valeurs) {
        Grille g = grille({});
        for (int i : {0, 38, 39, 564, 565, 1092, 1119, 1120, 1130}) g[i] = v;
        GrilleBits l;
        PaquerBits(g.data(), l);
        Grille d;
        DepaquerBits(l, d.data());
        EXPECT_EQ(vivantes(d), (std::set<int>{0, 38, 39, 564, 565, 1092, 1119, 1120, 1130}))
            << "value " << v;
    }
}

TEST(PaquerBits, FullGridIsFullRows) {
    Grille g;
    g.fill(1);
    GrilleBits l;
    PaquerBits(g.data(), l);
    for (uint64_t ligne : l) EXPECT_EQ(ligne, kMasqueLigne);
}

// Bits 39 to 63 of a row are not cells: column 38 must not see them as a
// right-hand neighbour, and unpacking must not write them anywhere.
TEST(GenerationBits, BitsAboveColumn38AreNotCells) {
    GrilleBits avant = {}, apres;
    for (uint64_t& l : avant) l = ~kMasqueLigne;
    avant[14] |= uint64_t{1} << 37 | uint64_t{1}
                                         << 36;  // column 38 of row 14: 1 neighbour + strays
    GenerationBits(avant, apres);
    for (int r = 0; r < kLignes; ++r) EXPECT_EQ(apres[r], 0u) << "row " << r;
    Grille d;
    d.fill(7);
    DepaquerBits(avant, d.data());
    EXPECT_EQ(vivantes(d), (std::set<int>{14 * kColonnes + 36, 14 * kColonnes + 37}));
}

struct CasBords {
    const char* nom;
    bool (*peuplee)(int r, int c);  // where cells may live
};

const CasBords kBords[] = {
    {"whole grid", [](int, int) { return true; }},
    {"two outer rings", [](int r, int c) { return r < 2 || r > 26 || c < 2 || c > 36; }},
    {"corners", [](int r, int c) { return (r < 3 || r > 25) && (c < 3 || c > 35); }},
    {"first and last rows", [](int r, int) { return r < 2 || r > 26; }},
    {"first and last columns", [](int, int c) { return c < 2 || c > 36; }},
};

// Every cell of many random grids follows the rule on its Voisin count, at
// every density, with the live cells only where each case puts them.
TEST(GenerationBits, SameAsTheReadersOnRandomGrids) {
    uint32_t x = 1131;
    for (const CasBords& cas : kBords) {
        for (int essai = 0; essai < 400; ++essai) {
            Grille g = grille({});
            uint32_t densite = 1 + essai % 8;  // from one in eight to every cell
            for (int i = 0; i < kCellules; ++i)
                if (cas.peuplee(i / kColonnes, i % kColonnes) && suivant(&x) % 8 < densite)
                    g[i] = 1;
            Grille attendu = regle_des_lecteurs(g), obtenu = par_les_lignes(g);
            for (int i = 0; i < kCellules; ++i)
                ASSERT_EQ(obtenu[i], attendu[i])
                    << cas.nom << ", grid " << essai << ", cell " << i << " (row " << i / kColonnes
                    << ", column " << i % kColonnes << ")";
        }
    }
}

// The rule on a band of rows gives the whole grid's next generation when the
// live cells lie in that band, for every band, at the edges and in between;
// rows of apres outside it are cleared, whatever they held.
TEST(GenerationBitsEntre, SameAsTheWholeGridForEveryBand) {
    uint32_t x = 565;
    for (int haut = 0; haut < kLignes; ++haut) {
        for (int bas = haut; bas < kLignes; ++bas) {
            for (int essai = 0; essai < 4; ++essai) {
                GrilleBits avant = {}, attendu, obtenu;
                for (int r = haut; r <= bas; ++r)
                    avant[r] = (uint64_t{suivant(&x)} << 30 ^ uint64_t{suivant(&x)} << 15 ^
                                suivant(&x)) & (essai % 2 ? kMasqueLigne : ~uint64_t{0});
                GenerationBits(avant, attendu);
                for (uint64_t& l : obtenu) l = ~uint64_t{0};
                GenerationBitsEntre(avant, obtenu, haut, bas);
                for (int r = 0; r < kLignes; ++r)
                    ASSERT_EQ(obtenu[r], attendu[r]) << "rows " << haut << ".." << bas << ", row " << r;
            }
        }
    }
}

}  // namespace
