// graine: the game's linear congruential generator and its seeding of a
// start, drawn exactly as GenererVie draws them.
//
// A draw is accepted or refused as GenererVie decides (an empty cell with at
// least one live neighbour), but the neighbours are counted once, when a cell
// is set, instead of at every refused draw: the same draws, far fewer steps.
#include "regle/graine.h"

#include <cstring>

namespace {

// The grid being seeded: its live cells and, for each cell, its live
// neighbours within the hard edges (what Voisin counts).
struct Semis {
    uint8_t vivante[kCellules];
    uint8_t voisines[kCellules];

    void poser(int b) {
        vivante[b] = 1;
        int r = b / kColonnes, c = b % kColonnes;
        for (int dr = -1; dr <= 1; ++dr)
            for (int dc = -1; dc <= 1; ++dc) {
                int rr = r + dr, cc = c + dc;
                if ((dr || dc) && rr >= 0 && rr < kLignes && cc >= 0 && cc < kColonnes)
                    ++voisines[rr * kColonnes + cc];
            }
    }
    bool refuse(int b) const { return vivante[b] != 0 || voisines[b] < 1; }
};

void semer(int64_t graine, Semis& s) {
    std::memset(&s, 0, sizeof s);
    Generateur g = GenerateurDeGraine(graine);
    int nb = g.Tirer(9) + 2;
    s.poser(kCentre);
    for (int k = 0; k < nb - 1; ++k) {
        int coord;
        do coord = g.Tirer(kCellules);
        while (s.refuse(coord));
        s.poser(coord);
    }
}

}  // namespace

int Generateur::Tirer(int n) {
    if (n <= 0) return 0;  // no draw made, as random(n)
    etat = etat * 1103515245u + 12345u;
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
    for (int b = 0; b < kCellules; ++b) table[b] = s.vivante[b];
}

void DepartDeGraineBits(int64_t graine, GrilleBits lignes) {
    Semis s;
    semer(graine, s);
    for (int r = 0; r < kLignes; ++r) {
        uint64_t l = 0;
        for (int c = 0; c < kColonnes; ++c) l |= uint64_t{s.vivante[r * kColonnes + c]} << c;
        lignes[r] = l;
    }
}
