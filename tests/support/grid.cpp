// grid: grids for the tests from and to the indices of their live cells.
// Limitations: an index outside the grid is written past it.
#include "support/grid.h"

#include <cstdlib>

// Turns sets of cell indices into flat row-by-row grids and back, and derives a cluster and a next
// generation from a grid without changing it.
Grille grille(const std::set<int>& vivantes) {
    Grille g;
    g.fill(0);
    for (int i : vivantes) g[i] = 1;
    return g;
}

std::set<int> vivantes(const Grille& g) {
    std::set<int> s;
    for (int i = 0; i < kCellules; ++i)
        if (g[i]) s.insert(i);
    return s;
}

std::vector<int> cells_of(const std::string& line) {
    std::vector<int> found;
    const char* p = line.c_str();
    for (;;) {
        char* end = nullptr;
        long b = std::strtol(p, &end, 10);
        // No number was read: "564 565 " yields 564 and 565, then stops at the last space.
        if (end == p) break;
        found.push_back(static_cast<int>(b));
        p = end;
    }
    return found;
}

std::set<int> amas(const Grille& g) {
    // The centre is in the result even when its own cell is 0.
    std::set<int> vus = {kCentre};
    std::vector<int> pile = {kCentre};
    while (!pile.empty()) {
        int b = pile.back();
        pile.pop_back();
        for (int dr = -1; dr <= 1; ++dr)
            for (int dc = -1; dc <= 1; ++dc) {
                // Row and column are checked apart, so a neighbour never wraps onto the next row.
                int r = b / kColonnes + dr, c = b % kColonnes + dc;
                if (r < 0 || r >= kLignes || c < 0 || c >= kColonnes) continue;
                int v = r * kColonnes + c;
                // A cell is pushed only on its first insertion, which ends the walk.
                if (g[v] && vus.insert(v).second) pile.push_back(v);
            }
    }
    return vus;
}

Grille regle_des_lecteurs(const Grille& g) {
    Grille d;
    for (int16_t i = 0; i < kCellules; ++i) {
        int n = Voisin(i, g.data());
        d[i] = static_cast<int16_t>(g[i] ? n == 2 : n >= 3);
    }
    return d;
}
