// lecture: one EtatMouse a turn and the edges of the left and right buttons.
#include "commun/lecture.h"

#include "perso/mouse_v2.h"

namespace commun {

namespace {

// The button of mask went down since before, and is now down alone.
bool appui(int16_t avant, int16_t maintenant, int16_t masque) {
    return maintenant == masque && (avant & masque) == 0;
}

}  // namespace

Lecture lire_souris(int16_t& boutons_avant) {
    EtatMouse();
    Lecture l{position_x, position_y, bouton, appui(boutons_avant, bouton, 1), appui(boutons_avant, bouton, 2)};
    boutons_avant = bouton;
    return l;
}

}  // namespace commun
