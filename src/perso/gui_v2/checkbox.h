// checkbox: an 11 x 11 white square that a left click sets (black cross) or clears.
#pragma once

#include <cstdint>

#include "perso/gui_v2/objet.h"

class checkbox : public objet {
public:
    void init(int16_t i_x, int16_t i_y, int16_t i_actif, int16_t sensitiv);  // top-left corner; draws nothing
    int16_t clicgauche();    // left click on the box: flips, redraws the cross, 1
    void tracer() override;  // square, edge and cross
    void actif();            // the cross in black when set, wiped in white when cleared
};
