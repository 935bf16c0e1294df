// dialogues: the gallery's quit question and its About box. While one is
// open it takes the mouse.
#pragma once

#include "etat.h"
#include "commun/lecture.h"

void dialogues_init(Galerie& g);                           // the quit question and the About box
Etape dialogue_pas(Galerie& g, const commun::Lecture& l);  // a turn while a dialog is open
void dialogue_fermer(Galerie& g);                          // hides the open dialog
void apropos_ouvrir(Galerie& g);                           // "A propos"
void quitter_demander(Galerie& g);                         // Escape, "Quitter": quit or not?
