// transformations: the whole pattern turned, flipped or moved on the grid,
// pure functions of a grid of kCellules cells into another.
//
// A turn or a flip is about the pattern's own middle, the centre of its
// bounding box. A flip keeps the box. A quarter turn keeps the box's centre
// when its width and height are both odd (a cell's centre) or both even (a
// cells' corner); when they differ in parity the centre lies half a cell from
// two cells, and the turn is about the one of them whose row + column is
// even: every box of the four turns then picks that same cell, so four turns
// give the pattern back where it was. Nothing wraps: a result that would
// take a live cell off the board is refused and the grid given is left.
// Limitation: the whole grid, never a part of it.
#pragma once

#include <cstdint>

#include "regle/dimensions.h"

enum class Transformation : int16_t {
    quart_de_tour,  // clockwise
    gauche_droite,  // left and right swapped
    haut_bas,       // top and bottom swapped
    haut,           // one row up
    bas,            // one row down
    gauche,         // one column left
    droite,         // one column right
};

struct Cadre {                         // the bounding box of the live cells, edges included
    bool vide = true;                  // no live cell: the rest means nothing
    int16_t haut = 0, bas = 0, gauche = 0, droite = 0;
};

Cadre CadreDe(const int16_t* grille);  // the box of grille's live cells

// grille transformed into dest (another grid); false, dest untouched, when a
// live cell would leave the board.
bool Transformer(const int16_t* grille, Transformation t, int16_t* dest);
