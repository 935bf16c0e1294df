// lecture: one reading of the mouse per turn of the loop, and the presses
// that began since the previous one. The widgets' click tests report the
// buttons' present state, so an application asks them only when a press begins:
// one click, one flip.
#pragma once

#include <cstdint>

namespace commun {

struct Lecture {
    int16_t x, y;       // pointer, in screen pixels
    int16_t boutons;    // the driver's button word
    bool appui_gauche;  // the left button alone went down since the last reading
    bool appui_droit;   // the right button alone went down since the last reading
};

Lecture lire_souris(int16_t& boutons_avant);  // EtatMouse once; boutons_avant becomes this reading's word

}  // namespace commun
