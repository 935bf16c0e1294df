// noyaux: the kernels behind the rows of bits (bits.h), each chosen by name.
//
// The rows of bits are stepped, packed and unpacked by the fastest kernel
// the processor runs, chosen once at the first call: AVX2 (four rows a
// vector) where the processor has it, SSE2 (two rows) on any other x86-64,
// the plain one-row-at-a-time code elsewhere (the web build, or a build
// defining JEUVIE_BITS_PORTABLES). The Release build carries no -march: the
// AVX2 code is compiled for that target alone and only run after a check of
// the CPU. Every kernel gives the very same words; the tests and the
// benchmarks name them to compare them. Limitation: asking for a kernel this
// processor or this build lacks gives the plain one.
#pragma once

#include <cstdint>

#include "regle/bits.h"

enum class Noyau { Simple, Sse2, Avx2 };  // one row, two rows, four rows a step

constexpr Noyau kNoyaux[] = {Noyau::Simple, Noyau::Sse2, Noyau::Avx2};  // every kernel, slowest first

bool NoyauDisponible(Noyau n);  // built in and run by this processor
Noyau NoyauChoisi();            // the one bits.h's functions use here: the fastest available
const char* NomNoyau(Noyau n);  // "simple", "sse2" or "avx2"

void PaquerBitsPar(Noyau n, const int16_t* table, GrilleBits lignes);   // PaquerBits by that kernel
void DepaquerBitsPar(Noyau n, const GrilleBits lignes, int16_t* dest);  // DepaquerBits by that kernel
void GenerationBitsPar(Noyau n, const GrilleBits avant, GrilleBits apres);  // GenerationBits by it
void GenerationBitsEntrePar(Noyau n, const GrilleBits avant, GrilleBits apres, int haut,
                            int bas);  // GenerationBitsEntre by that kernel
void GenerationsBitsPar(Noyau n, const GrilleBits avant, GrilleBits apres,
                        int32_t generations);  // GenerationsBits by that kernel
