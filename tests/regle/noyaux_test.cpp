// Tests of the kernels behind the rows of bits: every kernel this machine
// runs follows the plain rule (Voisin, cell by cell) for 1 000 generations of
// random, crowded and edge-filled grids, steps a band of rows as the whole
// grid, steps many generations at once as single steps, and packs and unpacks exactly the grid's
// cells, whatever their value.
#include "regle/noyaux.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "support/grid.h"

namespace {

uint32_t suivant(uint32_t* x) {
    *x = *x * 1103515245u + 12345u;
    return *x >> 16;
}

std::vector<Noyau> disponibles() {
    std::vector<Noyau> v;
    for (Noyau n : kNoyaux)
        if (NoyauDisponible(n)) v.push_back(n);
    return v;
}

struct Depart {
    const char* nom;
    int densite;  // live cells in 16, where peuplee allows
    bool (*peuplee)(int r, int c);
};

const Depart kDeparts[] = {
    {"sparse", 3, [](int, int) { return true; }},
    {"half", 8, [](int, int) { return true; }},
    {"crowded", 14, [](int, int) { return true; }},
    {"full", 16, [](int, int) { return true; }},
    {"edges and corners", 12, [](int r, int c) { return r < 3 || r > 25 || c < 3 || c > 35; }},
    {"columns around the packs' seams", 10,
     [](int, int c) { return (c >= 14 && c <= 17) || (c >= 21 && c <= 25) || c >= 30; }},
};

Grille tirer(const Depart& d, uint32_t* x) {
    Grille g = grille({});
    for (int i = 0; i < kCellules; ++i)
        if (d.peuplee(i / kColonnes, i % kColonnes) &&
            static_cast<int>(suivant(x) % 16) < d.densite)
            g[i] = 1;
    return g;
}

// Each kernel steps its own rows; every generation each is unpacked and
// compared with the plain rule. A grid that empties or stops changing is
// drawn again, so the 1 000 generations keep something to compute.
TEST(Noyaux, EveryKernelFollowsThePlainRuleFor1000Generations) {
    const std::vector<Noyau> noyaux = disponibles();
    uint32_t x = 37;
    for (const Depart& d : kDeparts) {
        Grille g = tirer(d, &x);
        std::vector<std::array<uint64_t, kLignes>> lignes(noyaux.size());
        for (size_t k = 0; k < noyaux.size(); ++k)
            PaquerBitsPar(noyaux[k], g.data(), lignes[k].data());
        for (int t = 0; t < 1000; ++t) {
            Grille attendu = regle_des_lecteurs(g);
            for (size_t k = 0; k < noyaux.size(); ++k) {
                GrilleBits apres;
                GenerationBitsPar(noyaux[k], lignes[k].data(), apres);
                Grille obtenu;
                obtenu.fill(7);
                DepaquerBitsPar(noyaux[k], apres, obtenu.data());
                ASSERT_EQ(obtenu, attendu)
                    << NomNoyau(noyaux[k]) << ", " << d.nom << ", generation " << t + 1;
                for (int r = 0; r < kLignes; ++r) lignes[k][r] = apres[r];
            }
            bool fige = attendu == g;
            g = attendu;
            if (fige || vivantes(g).empty()) {
                g = tirer(d, &x);
                for (size_t k = 0; k < noyaux.size(); ++k)
                    PaquerBitsPar(noyaux[k], g.data(), lignes[k].data());
            }
        }
    }
}

// Bands at the top, the bottom, inside one vector of four rows and across
// them: the rows outside the band are cleared, whatever apres held, and
// whatever avant holds outside the band (it is not read).
TEST(Noyaux, EveryKernelStepsABandAsTheWholeGrid) {
    uint32_t x = 29;
    for (Noyau n : disponibles()) {
        for (int haut = 0; haut < kLignes; ++haut) {
            for (int bas = haut; bas < kLignes; ++bas) {
                GrilleBits avant, propre = {}, attendu, obtenu;
                for (int r = 0; r < kLignes; ++r) {
                    avant[r] =
                        uint64_t{suivant(&x)} << 32 ^ uint64_t { suivant(&x) } << 16 ^ suivant(&x);
                    if (r >= haut && r <= bas) propre[r] = avant[r];
                }
                GenerationBitsPar(Noyau::Simple, propre, attendu);
                for (uint64_t& l : obtenu) l = ~uint64_t{0};
                GenerationBitsEntrePar(n, avant, obtenu, haut, bas);
                for (int r = 0; r < kLignes; ++r)
                    ASSERT_EQ(obtenu[r], attendu[r])
                        << NomNoyau(n) << ", rows " << haut << ".." << bas << ", row " << r;
            }
        }
    }
}

// n generations at once give the n-th of single steps, stray bits above
// column 38 dropped, for every kernel; 0 gives the start itself.
TEST(Noyaux, EveryKernelStepsManyGenerationsAsSingleSteps) {
    uint32_t x = 856;
    for (Noyau n : disponibles()) {
        for (int essai = 0; essai < 20; ++essai) {
            GrilleBits depart;
            for (uint64_t& l : depart)
                l = uint64_t{suivant(&x)} << 48 ^ uint64_t { suivant(&x) } << 32 ^
                    uint64_t { suivant(&x) } << 16 ^ suivant(&x);
            for (int32_t generations : {0, 1, 2, 3, 29, 200}) {
                GrilleBits attendu, obtenu;
                for (int r = 0; r < kLignes; ++r) attendu[r] = depart[r] & kMasqueLigne;
                for (int32_t t = 0; t < generations; ++t) {
                    GrilleBits apres;
                    GenerationBitsPar(Noyau::Simple, attendu, apres);
                    for (int r = 0; r < kLignes; ++r) attendu[r] = apres[r];
                }
                for (uint64_t& l : obtenu) l = ~uint64_t{0};
                GenerationsBitsPar(n, depart, obtenu, generations);
                for (int r = 0; r < kLignes; ++r)
                    ASSERT_EQ(obtenu[r], attendu[r]) << NomNoyau(n) << ", grid " << essai << ", "
                                                     << generations << " generations, row " << r;
            }
        }
    }
}

// Any value but 0 is live, each cell lands on its own bit, stray bits above
// column 38 are dropped, and unpacking writes the 1 131 cells and nothing
// before or after them.
TEST(Noyaux, EveryKernelPacksAndUnpacksExactlyTheCells) {
    const int16_t valeurs[] = {1, -1, 2, 0x100, INT16_MIN, INT16_MAX};
    uint32_t x = 1131;
    for (Noyau n : disponibles()) {
        for (int essai = 0; essai < 60; ++essai) {
            Grille g = grille({});
            for (int i = 0; i < kCellules; ++i)
                if (suivant(&x) % 3 == 0) g[i] = valeurs[suivant(&x) % 6];
            GrilleBits l;
            PaquerBitsPar(n, g.data(), l);
            for (int i = 0; i < kCellules; ++i)
                ASSERT_EQ((l[i / kColonnes] >> (i % kColonnes)) & 1, uint64_t{g[i] != 0})
                    << NomNoyau(n) << ", grid " << essai << ", cell " << i;
            for (int r = 0; r < kLignes; ++r) ASSERT_EQ(l[r] & ~kMasqueLigne, 0u) << NomNoyau(n);
            for (uint64_t& m : l) m |= ~kMasqueLigne;
            std::vector<int16_t> dest(kCellules + 32, 7);
            DepaquerBitsPar(n, l, dest.data() + 16);
            for (int i = 0; i < kCellules + 32; ++i) {
                int16_t attendu = i < 16 || i >= kCellules + 16 ? 7 : g[i - 16] != 0;
                ASSERT_EQ(dest[i], attendu) << NomNoyau(n) << ", grid " << essai << ", index " << i;
            }
        }
    }
}

TEST(Noyaux, TheChosenKernelIsAvailableAndThePlainOneAlwaysIs) {
    EXPECT_TRUE(NoyauDisponible(Noyau::Simple));
    EXPECT_TRUE(NoyauDisponible(NoyauChoisi()));
    for (Noyau n : kNoyaux) {
        if (!NoyauDisponible(n)) continue;
        EXPECT_GE(static_cast<int>(NoyauChoisi()), static_cast<int>(n)) << NomNoyau(n);
    }
}

}  // namespace
