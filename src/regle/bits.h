// bits: the grid as 29 rows of bits, one 64-bit word a row, bit c holding
// column c, and the generation rule computed on those words.
//
// Every neighbour count of a row is made at once by bitwise adders over the
// row and the two around it shifted by one column; the bits above column 38
// and the missing rows above row 0 and below row 28 are zero, so the hard
// edges need no test. Each function is done by the fastest kernel this
// processor runs, chosen once at the first call (noyaux.h). Limitation: a
// grid cell counts as live when it is not 0, and the unpacked grid holds
// only 0 and 1.
#pragma once

#include <cstdint>

#include "regle/dimensions.h"

using GrilleBits = uint64_t[kLignes];                                  // one word a row, row 0 first
constexpr uint64_t kMasqueLigne = (uint64_t{1} << kColonnes) - 1;  // the 39 bits of a row

void PaquerBits(const int16_t* table, GrilleBits lignes);   // the grid into rows of bits
void DepaquerBits(const GrilleBits lignes, int16_t* dest);  // rows of bits into a grid of 0 and 1
void GenerationBits(const GrilleBits avant, GrilleBits apres);  // the next generation, row by row

// The same when every live cell of avant lies in rows haut..bas (haut <= bas):
// only the rows that can change are computed, every other row of apres is 0.
void GenerationBitsEntre(const GrilleBits avant, GrilleBits apres, int haut, int bas);

// Generation n after avant (avant itself, its stray bits cleared, for n <= 0),
// the rows kept in the kernel's registers between generations.
void GenerationsBits(const GrilleBits avant, GrilleBits apres, int32_t n);
