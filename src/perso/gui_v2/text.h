// text: one-line input field typed over a format mask ("9" digit, "A" letter
// or space, "X" ! to z or space, "-" digit or sign, "." point), optionally
// shown as stars. A left click opens an edit that takes the keyboard until Enter.
#pragma once

#include <cstdint>

#include "perso/gui_v2/objet.h"

class text : public objet {
public:
    void init(int16_t xa, int16_t ya, const char* form, const char* txa, int16_t passw, int16_t sensitif);
    void tracer() override;  // white box, black outline, contents in black
    void actif();            // contents redrawn in light grey
    int16_t clicgauche();    // 0 unless clicked; else runs an edit and returns 1

    char txt[65];     // contents, at most 64 characters
    char format[65];  // the mask, at most 64 characters
    int16_t password; // 1: shown as stars
};
