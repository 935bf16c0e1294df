// grid: grids for the tests from and to the indices of their live cells.
// Limitations: an index outside the grid is written past it.
#include "support/grid.h"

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
