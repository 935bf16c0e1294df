// barre_etat: the status line at the bottom of the gallery, the driver's
// position and button word. It is redrawn only when one of them changed.
#pragma once

#include <cstdint>

#include "commun/lecture.h"

struct BarreEtat {
    bool montree;                // something has been drawn
    int16_t x, y, boutons;       // what it shows
};

void barre_etat_texte(char* texte, int16_t x, int16_t y, int16_t boutons);  // the line, into 64 bytes
void barre_etat_maj(BarreEtat& b, const commun::Lecture& l);  // redrawn when l differs from it
