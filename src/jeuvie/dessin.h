// dessin: the grid's picture in graphics mode.
//
// The cell in row r and column c is the square between the grid lines
// x = 8 + 16c, 24 + 16c and y = 7 + 16r, 23 + 16r; its mark is a circle of
// radius 5 centred at (16 + 16c, 15 + 16r), white when live, black when empty.
#pragma once

#include <cstdint>

void TracerGrille(const int16_t* table);  // the 40 vertical and 30 horizontal white lines
void TracerVie(const int16_t* table);     // every cell's mark: white circle if live, black if empty
