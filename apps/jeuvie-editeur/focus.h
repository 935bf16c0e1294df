// focus: where the keys go in the open dialog: one of its fields, lists or
// buttons, in Tab's order (the name, the list, « Suite » when shown, then
// the buttons left to right), framed in yellow just outside it as the grid's
// cursor is. Tab moves it on, Shift+Tab back, round the order; a dialog
// shown gives it to its first. The mouse leaves it where it is. The help
// panel has none. Not for the editor's users.
#pragma once

#include <vector>

#include "etat.h"

std::vector<objet*> ordre_focus(
    Editeur& e);                            // the open dialog's, in Tab's order; none for the help
objet* objet_focus(Editeur& e);             // the one that has it; null for none
void focus_premier(Editeur& e);             // the dialog just shown: its first takes it, framed
void focus_donner(Editeur& e, int16_t i);   // the i-th of the order takes it from the one before
void focus_perdre(Editeur& e);              // the dialog is put away: none has it
void focus_deplacer(Editeur& e, int sens);  // Tab +1, Shift+Tab -1
void cadre_focus(const objet& o, int couleur);  // the frame's two lines just outside o
