// partie: the run of one game, from its start pattern to its end.
//
// A game shows its start and then each generation for kAffichageMs, until
// every cell is dead or kGenerationsMax generations have been shown; a random
// game that lasted them all offers to save its start. Each picture is also
// appended to the JEUVIE_TRACE file (trace.h).
#pragma once

#include <cstdint>

#include "regle/dimensions.h"  // kGenerationsMax

constexpr unsigned kAffichageMs = 2200;  // each picture is shown this long

void GenererVie(int16_t* table);            // seeds a random start pattern on a cleared grid
void JeuVie(int16_t* table, int16_t mode);  // one game: mode 1 random, 0 loaded; ends in text mode
