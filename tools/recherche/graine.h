// graine: the random start the game seeds from a clock value, drawn as the
// game draws it (the platform's generator, seeded with the value's low 16
// bits; then 2 to 10 cells from the centre, each next to a live one).
#pragma once

#include <cstdint>

#include "evolution.h"

Etat DepartDeGraine(uint32_t graine);
