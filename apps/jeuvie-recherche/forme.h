// forme: a pattern's shape once up to turns and flips: its cells moved to
// the top-left corner, the least of the eight images of the square's group
// (and of its phases, for an oscillator or a spaceship), so that two finds
// that are one pattern turned, flipped, moved or in another phase share it.
#pragma once

#include <cstdint>
#include <vector>

#include "evolution.h"

using Forme = std::vector<uint16_t>;  // the cells, row * 64 + column, ascending

Forme FormeDe(const Etat& e);                       // the least of its eight images
Forme FormeDesPhases(const Etat& e, int phases);    // the least over generations 0..phases-1
