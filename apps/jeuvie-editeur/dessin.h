// dessin: the editor's own drawings, those the toolkit has no widget for:
// the grid with its cells and its cursor (labels, lines and cleared zones
// are the applications' common ones, trace.h). Each one is bracketed by
// CacheMouse and AfficheMouse as the toolkit's are.
#pragma once

#include <cstdint>

#include "disposition.h"
#include "commun/trace.h"

void tracer_lignes();                                        // the 40 and 30 white lines
void tracer_cellule(int16_t c, int16_t vivante);             // its circle, white or black
void tracer_curseur(int16_t c, bool montre);                 // its frame, yellow or black
int16_t cellule_en(int16_t x, int16_t y);                    // the cell under (x, y), -1 off the grid
disposition::Point centre_de(int16_t c);                     // the centre of a cell's circle
