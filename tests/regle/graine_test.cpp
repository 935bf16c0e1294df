// Tests of the seeding as a pure function, with the rule library alone: both
// forms of a seed's start agree, every start is one cluster of 2 to 10 cells
// around the centre and every size comes, and a seed counts by its low 16
// bits only. That the starts are the game's own is tested with the game
// (tests/jeuvie/jeu_test.cpp).
#include "regle/graine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "support/grid.h"

namespace {

Grille depart(int64_t graine) {
    Grille g;
    g.fill(7);  // every cell must be written
    DepartDeGraine(graine, g.data());
    return g;
}

TEST(DepartDeGraine, EverySeedOneClusterAroundTheCentreTheSameAsGridAndAsBits) {
    std::set<size_t> tailles;
    for (int32_t graine = 0; graine < kGrainesDistinctes; ++graine) {
        Grille g = depart(graine);
        for (int16_t x : g) ASSERT_TRUE(x == 0 || x == 1) << "seed " << graine;
        std::set<int> v = vivantes(g);
        ASSERT_TRUE(v.count(kCentre)) << "seed " << graine;
        ASSERT_GE(v.size(), 2u) << "seed " << graine;
        ASSERT_LE(v.size(), 10u) << "seed " << graine;
        ASSERT_EQ(amas(g), v) << "not one cluster, seed " << graine;
        GrilleBits attendu, bits;
        PaquerBits(g.data(), attendu);
        for (uint64_t& l : bits) l = ~uint64_t{0};  // every row must be written
        DepartDeGraineBits(graine, bits);
        for (int r = 0; r < kLignes; ++r)
            ASSERT_EQ(bits[r], attendu[r]) << "seed " << graine << " row " << r;
        tailles.insert(v.size());
    }
    EXPECT_EQ(tailles, (std::set<size_t>{2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST(DepartDeGraine, OnlyTheLow16BitsOfTheSeedCount) {
    struct Cas {
        int64_t graine, meme;
    } cas[] = {{4321, 65536 * 3 + 4321},
               {0, 65536},
               {65535, -1},
               {1, -65535},
               {7, 1700000000LL * 65536 + 7}};
    for (const Cas& c : cas) EXPECT_EQ(depart(c.meme), depart(c.graine)) << c.meme;
    int differents = 0;
    for (int64_t g = 1; g <= 20; ++g) differents += depart(g) != depart(0);
    EXPECT_GE(differents, 15) << "the start should follow the seed";
}

TEST(Generateur, EachValueDrawsItsOwnSequence) {
    Generateur a = GenerateurDeGraine(99), b = GenerateurDeGraine(99);
    std::vector<int> seul;
    for (int k = 0; k < 50; ++k) seul.push_back(a.Tirer(1000));
    Generateur c = GenerateurDeGraine(99);
    for (int k = 0; k < 50; ++k) {
        c.Tirer(1000);  // another generator's draws between two of b's
        ASSERT_EQ(b.Tirer(1000), seul[size_t(k)]) << k;
    }
}

}  // namespace
