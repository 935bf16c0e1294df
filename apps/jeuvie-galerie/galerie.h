// galerie: the gallery's screen set up and drawn, and one turn of its main
// loop, over its state (etat.h). There are no globals: a test builds a
// Galerie, draws it and drives it turn by turn through the simulation seam.
//
// The loop polls the way the toolkit intends: the mouse is read once a turn,
// the widgets' click tests are asked when a press begins, and a push button
// or a dragged window follows the press until it ends; then kbhit waits for
// an event (a millisecond, a frame once idle) and a waiting key is answered. A dialog
// takes the mouse while it is open.
#pragma once

#include "etat.h"

void galerie_init(Galerie& g);     // sets every widget up; draws nothing
void galerie_tracer(Galerie& g);   // the whole screen, dialogs and help panel closed
Etape galerie_pas(Galerie& g);     // one turn: answers the mouse, then kbhit waits for a key
void galerie_liberer(Galerie& g);  // releases every saved area, painting their places black
