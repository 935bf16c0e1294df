// grid: grids for the tests, made from the indices of their live cells and
// read back as those indices; the indices of a line of JEUVIE_TRACE; the
// cluster of live cells around the centre.
// Limitations: indices are not checked against the grid's size; reading a
// line stops at the first thing that is not a number.
#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "regle/grille.h"

using Grille = std::array<int16_t, kCellules>;  // a grid of the test's own

Grille grille(const std::set<int>& vivantes);        // 1 in the cells listed, 0 in every other
std::set<int> vivantes(const Grille& g);             // the indices of the cells that are not 0
std::vector<int> cells_of(const std::string& line);  // the numbers of a line such as "564 565 "
std::set<int> amas(const Grille& g);                 // the live cells reached from the centre through neighbours
Grille regle_des_lecteurs(const Grille& g);          // the next generation, cell by cell, straight from Voisin
