// aide: yellow help panel with quarter-circle corners, a white outline and a
// title line. Its drawing leaves the mouse pointer alone.
#pragma once

#include <cstdint>

#include "perso/gui_v2/objet.h"

class aide : public objet {
public:
    void init(const char* i_titre, int16_t i_x, int16_t i_y, int16_t i_l, int16_t i_h, int16_t sensitif);  // at least 50 x 40
    void tracer() override;  // yellow inside, white outline, title line; pointer left alone

private:
    char atitre[30];
};
