// forme: the eight images made from the cells' coordinates.
#include "forme.h"

#include <algorithm>
#include <bit>

namespace {

// Image s (bit 0: columns flipped, bit 1: rows flipped, bit 2: rows and
// columns exchanged), moved to the corner.
Forme image(const std::vector<std::pair<int, int>>& cellules, int s) {
    int lmin = 1 << 20, cmin = 1 << 20;
    std::vector<std::pair<int, int>> t;
    for (auto [l, c] : cellules) {
        if (s & 1) c = -c;
        if (s & 2) l = -l;
        if (s & 4) std::swap(l, c);
        t.push_back({l, c});
        lmin = std::min(lmin, l);
        cmin = std::min(cmin, c);
    }
    Forme f;
    for (auto [l, c] : t) f.push_back(uint16_t((l - lmin) * 64 + (c - cmin)));
    std::sort(f.begin(), f.end());
    return f;
}

}  // namespace

Forme FormeDe(const Etat& e) {
    std::vector<std::pair<int, int>> cellules;
    for (int r = 0; r < kLignes; ++r)
        for (uint64_t l = e[r]; l; l &= l - 1) cellules.push_back({r, std::countr_zero(l)});
    Forme meilleure = image(cellules, 0);
    for (int s = 1; s < 8; ++s) meilleure = std::min(meilleure, image(cellules, s));
    return meilleure;
}

Forme FormeDesPhases(const Etat& e, int phases) {
    Forme meilleure = FormeDe(e);
    Etat p = e;
    for (int k = 1; k < phases; ++k) {
        p = Suivant(p);
        meilleure = std::min(meilleure, FormeDe(p));
    }
    return meilleure;
}
