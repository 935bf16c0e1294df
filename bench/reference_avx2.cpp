// reference_avx2: the 29 rows padded to 32 in 8 vectors of 4 rows, the rows
// above and below taken from the neighbouring vectors in registers, and each
// cell's eight neighbours added into saturating counters (c2 once 4 or more).
#include "reference_avx2.h"

#include "regle/bits.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>

#define JEUVIE_AVX2 __attribute__((target("avx2")))

// Adds x to each bit's count: 0 to 3 in c0 and c1, c2 set once it reaches 4.
JEUVIE_AVX2 static inline void ajouter(__m256i x, __m256i& c0, __m256i& c1, __m256i& c2) {
    __m256i r0 = c0 & x;
    c0 ^= x;
    c2 |= c1 & r0;
    c1 ^= r0;
}

JEUVIE_AVX2 void reference_avx2(const Plateau& avant, Plateau& apres) {
    const __m256i masque = _mm256_set1_epi64x(static_cast<long long>(kMasqueLigne));
    const __m256i derniere = _mm256_setr_epi64x(static_cast<long long>(kMasqueLigne), 0, 0, 0);
    __m256i v[9];
    for (int k = 0; k < 8; ++k)
        v[k] = _mm256_load_si256(reinterpret_cast<const __m256i*>(avant.l + 4 * k));
    v[8] = _mm256_setzero_si256();
    __m256i precedent = _mm256_setzero_si256();
#pragma GCC unroll 8
    for (int k = 0; k < 8; ++k) {
        __m256i ici = v[k];
        __m256i haut = _mm256_alignr_epi8(ici, _mm256_permute2x128_si256(precedent, ici, 0x21), 8);
        __m256i bas = _mm256_alignr_epi8(_mm256_permute2x128_si256(ici, v[k + 1], 0x21), ici, 8);
        __m256i c0 = _mm256_setzero_si256(), c1 = c0, c2 = c0;
        ajouter(_mm256_slli_epi64(haut, 1), c0, c1, c2);
        ajouter(haut, c0, c1, c2);
        ajouter(_mm256_srli_epi64(haut, 1), c0, c1, c2);
        ajouter(_mm256_slli_epi64(ici, 1), c0, c1, c2);
        ajouter(_mm256_srli_epi64(ici, 1), c0, c1, c2);
        ajouter(_mm256_slli_epi64(bas, 1), c0, c1, c2);
        ajouter(bas, c0, c1, c2);
        ajouter(_mm256_srli_epi64(bas, 1), c0, c1, c2);
        __m256i deux = _mm256_andnot_si256(c2, _mm256_andnot_si256(c0, c1));
        __m256i trois_ou_plus = c2 | (c1 & c0);
        __m256i suivante = (ici & deux) | _mm256_andnot_si256(ici, trois_ou_plus);
        suivante &= k == 7 ? derniere : masque;
        _mm256_store_si256(reinterpret_cast<__m256i*>(apres.l + 4 * k), suivante);
        precedent = ici;
    }
}

// Asked once: the census's yardstick calls it at every generation it steps.
bool reference_disponible() {
    static const bool oui = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2");
    }();
    return oui;
}
#else
void reference_avx2(const Plateau&, Plateau&) {}
bool reference_disponible() {
    return false;
}
#endif
