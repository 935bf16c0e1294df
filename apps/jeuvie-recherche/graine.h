// graine: the random start the game seeds from a clock value, as a state of
// the search (the rule library's seeding, regle/graine.h, which draws it as
// the game does: the value's low 16 bits, then 2 to 10 cells from the
// centre, each next to a live one).
#pragma once

#include <cstdint>

#include "evolution.h"

Etat EtatDeGraine(uint32_t graine);  // the start of the game whose clock reads graine
