// grille: the 39 x 29 cell grid and the game's generation rule.
//
// A grid is a plain array of kCellules int16_t owned by the caller, 1 for a
// live cell and 0 for an empty one; cell index = row * 39 + column, row 0 at
// the top. The edges are hard: nothing wraps. Pure computation, no state, no
// allocation, no pixels. Limitation: every function trusts that its grids hold
// kCellules cells and that a cell index lies in 0..kCellules - 1.
#pragma once

#include <cstdint>

#include "regle/dimensions.h"

void InitGrille(int16_t* table);                     // every cell empty
void CopieVie(int16_t* table, const int16_t* dest);  // table receives a copy of dest
int16_t MortVie(const int16_t* table);               // 1 when no cell is live, else 0

int16_t Droite(int16_t b, const int16_t* T);  // right neighbour, 0 in column 38
int16_t Gauche(int16_t b, const int16_t* T);  // left neighbour, 0 in column 0
int16_t Haut(int16_t b, const int16_t* T);    // neighbour above, 0 in row 0
int16_t Bas(int16_t b, const int16_t* T);     // neighbour below, 0 in row 28
int16_t DiagHD(int16_t b, const int16_t* T);  // above right, 0 in row 0 or column 38
int16_t DiagHG(int16_t b, const int16_t* T);  // above left, 0 in row 0 or column 0
int16_t DiagBG(int16_t b, const int16_t* T);  // below left, 0 in row 28 or column 0
int16_t DiagBD(int16_t b, const int16_t* T);  // below right, 0 in row 28 or column 38
int16_t Voisin(int16_t b, const int16_t* T);  // live neighbours of b, 0 to 8

void EtendreVie(const int16_t* table, int16_t* dest);  // the next generation into another grid
