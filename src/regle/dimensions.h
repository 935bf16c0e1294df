// dimensions: the grid's size, all that the rows of bits (bits) and the
// grid's operations (grille) both need, so that neither includes the other;
// and the length of a game, which the game plays and the fate foretells.
#pragma once

#include <cstdint>

constexpr int16_t kColonnes = 39;                   // columns, 0 at the left
constexpr int16_t kLignes = 29;                     // rows, 0 at the top
constexpr int16_t kCellules = kColonnes * kLignes;  // 1131 cells a grid
constexpr int16_t kCentre = 14 * kColonnes + 19;    // 565, row 14, column 19
constexpr int16_t kGenerationsMax = 20;             // generations a game shows after its start
