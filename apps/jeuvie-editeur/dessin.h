// dessin: the editor's own drawings, those the toolkit has no widget for:
// labels, lines, cleared zones, and the grid with its cells and its cursor.
// Each one is bracketed by CacheMouse and AfficheMouse as the toolkit's are.
#pragma once

#include <cstdint>

#include "disposition.h"

void ecrire(disposition::Point p, int couleur, const char* texte);  // text, top-left corner at p
void tracer_trait(int x1, int y1, int x2, int y2, int couleur);       // a one-pixel line
void vider_zone(disposition::Rect r);                                 // the background over r

void tracer_lignes();                                        // the 40 and 30 white lines
void tracer_cellule(int16_t c, int16_t vivante);             // its circle, white or black
void tracer_curseur(int16_t c, bool montre);                 // its frame, yellow or black
int16_t cellule_en(int16_t x, int16_t y);                    // the cell under (x, y), -1 off the grid
disposition::Point centre_de(int16_t c);                     // the centre of a cell's circle
