// dessin: the gallery's own drawings (labels, lines, cleared zones), each one
// bracketed by CacheMouse and AfficheMouse as the toolkit's drawings are.
#pragma once

#include "disposition.h"

void ecrire(disposition::Point p, int couleur, const char* texte);  // text with its top-left corner at p
void tracer_trait(int x1, int y1, int x2, int y2, int couleur);       // a one-pixel line
void tracer_cadre(disposition::Rect r, int couleur);                  // a rectangle outline
void vider_zone(disposition::Rect r);                                 // the background colour over r
