// noyaux: the choice of a kernel, by name or for this processor, and the rows
// of bits' functions (bits.h), each handed to the kernel chosen at the first
// call.
//
// The choice is made once, in a function-local static, so a call costs one
// test of it and one indirect call. Limitation: the CPU is asked what it runs
// only on x86-64 with GCC or Clang; elsewhere the plain kernel is the choice.
#include "regle/noyaux.h"

#include "regle/bits.h"
#include "regle/bits_noyaux.h"

namespace {

bool demander_avx2() {
#if defined(__x86_64__) && defined(__GNUC__)
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}

// Asked once: the kernels named by the tests and the benchmarks are called
// in their loops, and the answer cannot change.
bool avx2_execute() {
    static const bool oui = demander_avx2();
    return oui;
}

const FonctionsBits* fonctions_de(Noyau n) {
    switch (n) {
        case Noyau::Avx2:
            return avx2_execute() ? FonctionsAvx2() : nullptr;
        case Noyau::Sse2:
            return FonctionsSse2();
        case Noyau::Simple:
            break;
    }
    return &FonctionsSimples();
}

const FonctionsBits& par(Noyau n) {
    const FonctionsBits* f = fonctions_de(n);
    return f ? *f : FonctionsSimples();
}

Noyau choisir() {
    Noyau choisi = Noyau::Simple;
    for (Noyau n : kNoyaux)
        if (NoyauDisponible(n)) choisi = n;
    return choisi;
}

const FonctionsBits& choisies() {
    static const FonctionsBits& f = par(NoyauChoisi());
    return f;
}

}  // namespace

bool NoyauDisponible(Noyau n) {
    return n == Noyau::Simple || fonctions_de(n) != nullptr;
}

Noyau NoyauChoisi() {
    static const Noyau n = choisir();
    return n;
}

const char* NomNoyau(Noyau n) {
    switch (n) {
        case Noyau::Avx2:
            return "avx2";
        case Noyau::Sse2:
            return "sse2";
        case Noyau::Simple:
            break;
    }
    return "simple";
}

void PaquerBitsPar(Noyau n, const int16_t* table, GrilleBits lignes) {
    par(n).paquer(table, lignes);
}

void DepaquerBitsPar(Noyau n, const GrilleBits lignes, int16_t* dest) {
    par(n).depaquer(lignes, dest);
}

void GenerationBitsPar(Noyau n, const GrilleBits avant, GrilleBits apres) {
    par(n).generation(avant, apres);
}

void GenerationBitsEntrePar(Noyau n, const GrilleBits avant, GrilleBits apres, int haut, int bas) {
    par(n).entre(avant, apres, haut, bas);
}

void GenerationsBitsPar(Noyau n, const GrilleBits avant, GrilleBits apres, int32_t generations) {
    par(n).generations(avant, apres, generations);
}

void PaquerBits(const int16_t* table, GrilleBits lignes) {
    choisies().paquer(table, lignes);
}

void DepaquerBits(const GrilleBits lignes, int16_t* dest) {
    choisies().depaquer(lignes, dest);
}

void GenerationBits(const GrilleBits avant, GrilleBits apres) {
    choisies().generation(avant, apres);
}

void GenerationBitsEntre(const GrilleBits avant, GrilleBits apres, int haut, int bas) {
    choisies().entre(avant, apres, haut, bas);
}

void GenerationsBits(const GrilleBits avant, GrilleBits apres, int32_t n) {
    choisies().generations(avant, apres, n);
}
