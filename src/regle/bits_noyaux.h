// bits_noyaux: what each kernel's file gives the choice in noyaux.cpp, one
// table of functions a kernel. Inside the rule library only.
// Limitation: a table is null where its kernel is not built in.
#pragma once

#include <cstdint>

#include "regle/bits.h"

struct FonctionsBits {
    void (*paquer)(const int16_t* table, GrilleBits lignes);                   // PaquerBits
    void (*depaquer)(const GrilleBits lignes, int16_t* dest);                  // DepaquerBits
    void (*generation)(const GrilleBits avant, GrilleBits apres);              // GenerationBits
    void (*entre)(const GrilleBits avant, GrilleBits apres, int haut, int bas);  // GenerationBitsEntre
    void (*generations)(const GrilleBits avant, GrilleBits apres, int32_t n);    // GenerationsBits
};

const FonctionsBits& FonctionsSimples();  // one row at a time, plain loops over the cells
const FonctionsBits* FonctionsSse2();     // two rows a vector, sixteen cells a pack; null without SSE2
const FonctionsBits* FonctionsAvx2();     // four rows a vector, AVX2 code; null where not built in
