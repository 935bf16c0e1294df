// graine: the game's linear congruential generator and its seeding of a
// start, drawn exactly as GenererVie draws them.
//
// A draw is accepted or refused as GenererVie decides (an empty cell with at
// least one live neighbour), but the neighbours are counted once, when a cell
// is set, as a map of the cells a draw may fall on, instead of at every
// refused draw; and four draws are made at once: the same draws, far fewer steps.
#include "regle/graine.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kMots = (kCellules + 63) / 64;  // words of a grid of one bit a cell, by its index
constexpr int kCellulesMax = 10;              // the centre and at most 9 more

// The grid being seeded: its live cells, and the cells a draw may fall on
// (empty, with a live neighbour within the hard edges, as Voisin counts).
struct Semis {
    uint64_t vivante[kMots];
    uint64_t permise[kMots];
    int16_t cellules[kCellulesMax];
    int n;

    static bool a(const uint64_t* m, int b) { return (m[b >> 6] >> (b & 63)) & 1; }
    void poser(int b) {
        vivante[b >> 6] |= uint64_t{1} << (b & 63);
        permise[b >> 6] &= ~(uint64_t{1} << (b & 63));
        cellules[n++] = static_cast<int16_t>(b);
        int r = b / kColonnes, c = b % kColonnes;
        for (int rr = std::max(r - 1, 0); rr <= std::min(r + 1, kLignes - 1); ++rr)
            for (int cc = std::max(c - 1, 0); cc <= std::min(c + 1, kColonnes - 1); ++cc) {
                int v = rr * kColonnes + cc;
                if (!a(vivante, v)) permise[v >> 6] |= uint64_t{1} << (v & 63);
            }
    }
    bool accepte(int b) const { return a(permise, b); }
};

constexpr uint32_t kA = 1103515245u, kC = 12345u;  // the generator's step: state * kA + kC

// The generator's step taken k times at once: state * a + c.
struct Saut {
    uint32_t a, c;
};
constexpr Saut sauter(int k) {
    Saut s{1, 0};
    for (int i = 0; i < k; ++i) s = {s.a * kA, s.c * kA + kC};
    return s;
}
constexpr Saut kSaut1 = sauter(1), kSaut2 = sauter(2), kSaut3 = sauter(3), kSaut4 = sauter(4);

// random(kCellules) of a state just drawn.
int case_de(uint32_t etat) {
    return int((((etat >> 16) & 0x7FFFu) * uint32_t(kCellules)) >> 15);
}

// Draws until one falls on a cell the seeding accepts; most are refused (a
// few cells in 1131 are next to the start), so four states are made at once
// from the same one, none waiting for the one before it.
int tirer_permise(Generateur& g, const Semis& s) {
    uint32_t e = g.etat;
    for (;;) {
        uint32_t e1 = e * kSaut1.a + kSaut1.c, e2 = e * kSaut2.a + kSaut2.c;
        uint32_t e3 = e * kSaut3.a + kSaut3.c, e4 = e * kSaut4.a + kSaut4.c;
        int c1 = case_de(e1), c2 = case_de(e2), c3 = case_de(e3), c4 = case_de(e4);
        uint32_t fin = 0;
        int c = 0;
        if (s.accepte(c1)) fin = e1, c = c1;
        else if (s.accepte(c2)) fin = e2, c = c2;
        else if (s.accepte(c3)) fin = e3, c = c3;
        else if (s.accepte(c4)) fin = e4, c = c4;
        else {
            e = e4;
            continue;
        }
        g.etat = fin;
        return c;
    }
}

void semer(int64_t graine, Semis& s) {
    std::memset(&s, 0, sizeof s);
    Generateur g = GenerateurDeGraine(graine);
    int nb = g.Tirer(9) + 2;
    s.poser(kCentre);
    for (int k = 0; k < nb - 1; ++k) s.poser(tirer_permise(g, s));
}

}  // namespace

int Generateur::Tirer(int n) {
    if (n <= 0) return 0;  // no draw made, as random(n)
    etat = etat * kA + kC;
    int r = int((etat >> 16) & 0x7FFF);
    // 64 bits: the product of r and a large n must not wrap.
    return int(int64_t(r) * n / 32768);
}

Generateur GenerateurDeGraine(int64_t graine) {
    return Generateur{uint32_t(uint64_t(graine) & 0xFFFFu)};
}

void DepartDeGraine(int64_t graine, int16_t* table) {
    Semis s;
    semer(graine, s);
    for (int b = 0; b < kCellules; ++b) table[b] = 0;
    for (int i = 0; i < s.n; ++i) table[s.cellules[i]] = 1;
}

void DepartDeGraineBits(int64_t graine, GrilleBits lignes) {
    Semis s;
    semer(graine, s);
    for (int r = 0; r < kLignes; ++r) lignes[r] = 0;
    for (int i = 0; i < s.n; ++i) lignes[s.cellules[i] / kColonnes] |= uint64_t{1} << (s.cellules[i] % kColonnes);
}
