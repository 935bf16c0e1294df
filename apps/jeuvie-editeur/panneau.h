// panneau: the clicks on the panel of widgets at the right of the grid (the
// speeds, the stop on an empty grid, the seed field and the push buttons;
// not the help panel). Not for the editor's users.
#pragma once

#include "etat.h"

bool panneau_clic(Editeur& e);             // a press on the panel's widgets; false if none
void panneau_agir(Editeur& e, button& b);  // a panel button released over itself: its command
