// graine: the random start of menu choice 0 as a pure function of its seed,
// and the generator it draws from as a value.
//
// The game seeds with randomize(), which keeps the low 16 bits of the
// calendar time, then draws with random(n); Generateur is that generator
// with its state in the caller's hands, so that any number of seedings may
// run at once, on any thread, without the clock or the environment. The
// start is the game's: the centre cell, then 1 to 9 more, each drawn until
// it falls on an empty cell next to a live one. Limitation: only the low 16
// bits of a seed count, as in the game: 65 536 different starts in all.
#pragma once

#include <cstdint>

#include "regle/bits.h"

constexpr int32_t kGrainesDistinctes = 65536;  // seeds that give different starts: 0..65535

struct Generateur {     // randomize() then random(n), as a value
    uint32_t etat;      // the state: the seed's low 16 bits before any draw
    int Tirer(int n);   // as random(n): 0..n-1; 0, and no draw, when n <= 0
};
Generateur GenerateurDeGraine(int64_t graine);  // as randomize() when the calendar time is graine

void DepartDeGraine(int64_t graine, int16_t* table);         // the start, on a grid of kCellules
void DepartDeGraineBits(int64_t graine, GrilleBits lignes);  // the same start as rows of bits
