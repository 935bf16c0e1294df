// editeur: the editor's screen and one turn of its main loop, over its
// model (modele.h). There are no globals: a test builds an Editeur, draws it
// and drives it turn by turn through the simulation seam.
//
// The loop polls as the gallery's does: the mouse read once a turn, the
// widgets asked when a press begins, a push button followed until released,
// a stroke on the grid followed until the button goes up; a run steps when
// its delay is over; then kbhit waits for an event (a frame at most) and a
// waiting key is answered, then the pastes that came (presse_papiers.h). A dialog or the help panel takes the mouse and the
// keys while it is open.
#pragma once

#include "etat.h"

void editeur_init(Editeur& e);    // sets every widget up; draws nothing
void editeur_tracer(Editeur& e);  // the whole screen
Etape editeur_pas(Editeur& e);    // one turn: the mouse, the run, then kbhit waits for a key
bool editeur_ouvrir(Editeur& e, const char* nom);  // opens a file now (a refusal shows its dialog)
void editeur_liberer(Editeur& e);  // releases every saved area
