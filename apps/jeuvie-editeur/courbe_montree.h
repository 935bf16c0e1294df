// courbe_montree: the population's curve as it stands on the screen, column
// by column, which the editor's state keeps so that an update draws again
// only what changed (courbe.h draws it).
#pragma once

#include <cstdint>

#include "disposition.h"

struct CourbeMontree {
    bool tracee;                                   // false: all of it drawn at the next update
    int16_t hauteur[disposition::courbe_largeur];  // the bars shown, in rows
    bool marquee[disposition::courbe_largeur];     // the columns shown with the mark
};
