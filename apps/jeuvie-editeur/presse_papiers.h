// presse_papiers: the editor's copy and paste, through the screen's
// clipboard (platform/graphics.h). A copy puts the start pattern there as
// the RLE writer writes it, the whole board, so that a paste of it with the
// cursor on the centre cell puts it back where it was; a paste is read as a
// file is opened (RLE, plaintext, Life 1.06, or the game's own list, by its
// content) and its live cells are set on the grid where the reader places
// them, moved as far as the cursor is from the centre cell: centred while
// the cursor has not moved. A paste placed is one undoable change; one
// refused (the reader's reason, no live cell, a cell off the grid, a text
// cut by the platform) changes nothing and leaves no undo step, and its
// dialog says why. Not for the editor's users.
#pragma once

#include <string>

#include "etat.h"

void copier(Editeur& e);                          // c, Ctrl+C
void coller(Editeur& e, const std::string& texte, bool coupe);  // a paste that came
void coller_arrives(Editeur& e);                  // every paste waiting, in turn
void coller_par_touche(Editeur& e);               // Ctrl+V as a key: the screen pastes its own way
