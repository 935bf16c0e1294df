// trait: a stroke of the mouse on the editor's grid. A press on a cell
// starts it, with the left button setting or clearing (the opposite of that
// first cell), the right one clearing; every cell the pointer crosses while
// the button is held takes that state, and the stroke is one change to undo.
// Not for the editor's users.
#pragma once

#include "etat.h"
#include "commun/lecture.h"

bool grille_appui(Editeur& e, const commun::Lecture& l);   // a press on a cell starts a stroke
void grille_suivre(Editeur& e, const commun::Lecture& l);  // follows it until its button rises
