// section_mobile: the gallery's window that the right button drags inside
// its frame.
#pragma once

#include "etat.h"
#include "commun/lecture.h"

void mobile_init(Galerie& g);                              // the window that the right button drags
void mobile_tracer(Galerie& g);                            // its title, hint, frame and window
bool mobile_saisir(Galerie& g, const commun::Lecture& l);  // a right press on its title bar
void mobile_suivre(Galerie& g, const commun::Lecture& l);  // the drag, until the right button rises
