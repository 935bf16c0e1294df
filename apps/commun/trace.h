// trace: what the toolkit's applications draw themselves (labels, lines,
// frames, cleared zones), each drawing bracketed by CacheMouse and
// AfficheMouse as the toolkit's are.
#pragma once

#include "commun/zones.h"

namespace commun {

void ecrire(Point p, int couleur, const char* texte);             // text with its top-left corner at p
void tracer_trait(int x1, int y1, int x2, int y2, int couleur);  // a one-pixel line
void tracer_cadre(Rect r, int couleur);                          // a rectangle outline
void vider_zone(Rect r);                                         // the background colour over r

}  // namespace commun
