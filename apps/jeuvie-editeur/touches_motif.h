// touches_motif: the keys that turn, flip and move the whole pattern: r a
// quarter turn clockwise, f left to right, F top to bottom, Shift and an
// arrow one cell. Shift and an arrow comes as an extended key whose scan code
// is the arrow's own + 128 (no BIOS key gives those): every backend makes
// it so. Not for the editor's users.
#pragma once

#include "etat.h"
#include "transformations.h"

constexpr int kMajHaut = 72 + 128, kMajBas = 80 + 128;      // Shift+Up 200, Shift+Down 208
constexpr int kMajGauche = 75 + 128, kMajDroite = 77 + 128;  // Shift+Left 203, Shift+Right 205

bool touche_motif(Editeur& e, int code, bool etendue);  // true when the key was one of them
void transformer_motif(Editeur& e, Transformation t);  // stops a run; a refusal said in the status
