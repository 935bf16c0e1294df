// affichage: what changed on the editor's screen drawn again, and only that:
// the cells whose marks differ from the model, the cursor's frame, and each
// text of the status that differs from the one drawn. Not for the editor's
// users.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "etat.h"

void rafraichir(Editeur& e);                        // the cells, the status and the curve that changed
void grille_maj(Editeur& e);                        // the cells alone
void placer_curseur(Editeur& e, int16_t c);         // the cursor's frame to cell c
void dire(Editeur& e, const std::string& message);  // the status's last text, at the next redraw
// nom, or "..." and its end: n characters at most (n at least 4)
std::string fin_du_nom(const std::string& nom, size_t n);
