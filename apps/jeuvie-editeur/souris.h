// souris: one reading of the mouse a turn of the loop, the presses that
// began since the previous one, and what the editor makes of a push button:
// pressed while the left button is held on it, acting when released over it.
// The widgets' click tests report the buttons' present state, so they are
// asked only when a press begins: one click, one action.
#pragma once

#include <cstdint>

#include "perso/gui_v2/button.h"

struct Lecture {
    int16_t x, y;       // pointer, in screen pixels
    int16_t boutons;    // the driver's button word
    bool appui_gauche;  // the left button alone went down since the last reading
    bool appui_droit;   // the right button alone went down since the last reading
};

Lecture lire_souris(int16_t& boutons_avant);  // EtatMouse once; boutons_avant becomes this word

enum class Relache { tenu, dessus, ailleurs };  // still held; released over it; released off it

struct Poussoir {
    button* bt;  // the button that holds the press, or null
};

bool poussoir_saisir(Poussoir& p, button& b);            // a left click on b: pressed, b holds the press
Relache poussoir_suivre(Poussoir& p, const Lecture& l);  // follows the press; drops it once released
void poussoir_lacher(Poussoir& p);                       // drops a press without acting
