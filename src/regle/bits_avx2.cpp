// bits_avx2: the AVX2 kernel of the rows of bits: four rows a vector, so the
// 29 rows (padded to 32) are eight vectors, and a row of 39 cells is packed
// from, or unpacked into, three overlapping runs of sixteen cells.
//
// Every function here is compiled for AVX2 alone (a target attribute, not a
// build flag), and noyaux.cpp calls them only once the CPU has said it runs
// AVX2; everything stays in this file's unnamed namespace so that no inline
// function of another file is ever built with AVX2 in its place. The rows
// above and below a vector's four are made from it and its neighbours in
// registers, never read back from memory just written. Limitation: x86-64
// with GCC or Clang only, and not when JEUVIE_BITS_PORTABLES is defined.
#include "regle/bits_noyaux.h"

#if defined(__x86_64__) && defined(__GNUC__) && !defined(JEUVIE_BITS_PORTABLES)

#include <immintrin.h>

#define JEUVIE_AVX2 __attribute__((target("avx2")))

namespace {

struct Somme {
    __m256i unites;  // bit of weight 1
    __m256i deux;    // bit of weight 2
};

JEUVIE_AVX2 inline Somme additionner(__m256i a, __m256i b, __m256i c) {
    __m256i ab = a ^ b;
    return {ab ^ c, (a & b) | (c & ab)};
}

JEUVIE_AVX2 inline __m256i gauche(__m256i x) {
    return _mm256_slli_epi64(x, 1);
}

JEUVIE_AVX2 inline __m256i droite(__m256i x) {
    return _mm256_srli_epi64(x, 1);
}

// The four next rows of ici, the same adders as the other kernels: the count
// n = u + 2 t of each bit's eight neighbours, u one bit and t from 0 to 4.
JEUVIE_AVX2 inline __m256i suivantes(__m256i haut, __m256i ici, __m256i bas) {
    Somme h = additionner(gauche(haut), haut, droite(haut));
    Somme b = additionner(gauche(bas), bas, droite(bas));
    Somme m = {gauche(ici) ^ droite(ici), gauche(ici) & droite(ici)};
    Somme u = additionner(h.unites, b.unites, m.unites);          // u.unites is u, u.deux a two
    Somme d = additionner(h.deux, b.deux, m.deux);                // three of the four twos
    __m256i deux_ou_plus = d.deux | (d.unites & u.deux);          // t >= 2
    __m256i un = _mm256_andnot_si256(d.deux, d.unites ^ u.deux);  // t == 1
    __m256i survit = _mm256_andnot_si256(u.unites, ici & un);     // n == 2
    __m256i nait = _mm256_andnot_si256(ici, deux_ou_plus | (un & u.unites));  // n >= 3
    return (survit | nait) & _mm256_set1_epi64x(static_cast<long long>(kMasqueLigne));
}

// Rows 4k - 1 to 4k + 2 from the vectors of rows 4k - 4.. and 4k..
JEUVIE_AVX2 inline __m256i au_dessus(__m256i avant, __m256i v) {
    return _mm256_alignr_epi8(v, _mm256_permute2x128_si256(avant, v, 0x21), 8);
}

// Rows 4k + 1 to 4k + 4 from the vectors of rows 4k.. and 4k + 4..
JEUVIE_AVX2 inline __m256i au_dessous(__m256i v, __m256i apres) {
    return _mm256_alignr_epi8(_mm256_permute2x128_si256(v, apres, 0x21), v, 8);
}

constexpr int kVecteurs = 8;  // 29 rows padded to 32

// Vector k of the rows of l, the bits above column 38 and the rows beyond
// haut..bas (and beyond the grid) cleared.
JEUVIE_AVX2 inline __m256i vecteur(const GrilleBits l, int k, int haut, int bas) {
    if (k < 0 || k >= kVecteurs) return _mm256_setzero_si256();
    __m256i rangs = _mm256_add_epi64(_mm256_set1_epi64x(4 * k), _mm256_setr_epi64x(0, 1, 2, 3));
    __m256i dans = _mm256_cmpgt_epi64(rangs, _mm256_set1_epi64x(haut - 1)) &
                   _mm256_cmpgt_epi64(_mm256_set1_epi64x(bas + 1), rangs);
    __m256i v = k < kVecteurs - 1
                    ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(l + 4 * k))
                    : _mm256_setr_epi64x(static_cast<long long>(l[kLignes - 1]), 0, 0, 0);
    return v & dans & _mm256_set1_epi64x(static_cast<long long>(kMasqueLigne));
}

// Vector k of the next rows into apres; the last vector holds row 28 alone.
JEUVIE_AVX2 inline void ranger(__m256i v, GrilleBits apres, int k) {
    if (k < kVecteurs - 1)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(apres + 4 * k), v);
    else
        apres[4 * k] = static_cast<uint64_t>(_mm_cvtsi128_si64(_mm256_castsi256_si128(v)));
}

// The 29 rows of l into v[0] to v[7], v[8] the empty rows below.
JEUVIE_AVX2 inline void charger(const GrilleBits l, __m256i* v) {
    const __m256i masque = _mm256_set1_epi64x(static_cast<long long>(kMasqueLigne));
    for (int k = 0; k < kVecteurs - 1; ++k)
        v[k] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(l + 4 * k)) & masque;
    v[kVecteurs - 1] =
        _mm256_setr_epi64x(static_cast<long long>(l[kLignes - 1] & kMasqueLigne), 0, 0, 0);
    v[kVecteurs] = _mm256_setzero_si256();
}

// v[0] to v[7] become the next generation; rows 29 to 31 stay empty.
JEUVIE_AVX2 inline void pas(__m256i* v) {
    __m256i precedent = _mm256_setzero_si256();
#pragma GCC unroll 8
    for (int k = 0; k < kVecteurs; ++k) {
        __m256i suivante = suivantes(au_dessus(precedent, v[k]), v[k], au_dessous(v[k], v[k + 1]));
        precedent = v[k];
        v[k] = suivante;
    }
    v[kVecteurs - 1] &= _mm256_setr_epi64x(-1, 0, 0, 0);
}

JEUVIE_AVX2 void generation(const GrilleBits avant, GrilleBits apres) {
    __m256i v[kVecteurs + 1];
    charger(avant, v);
    pas(v);
    for (int k = 0; k < kVecteurs; ++k) ranger(v[k], apres, k);
}

// The rows stay in registers from the first generation to the last.
JEUVIE_AVX2 void generations(const GrilleBits avant, GrilleBits apres, int32_t n) {
    __m256i v[kVecteurs + 1];
    charger(avant, v);
    for (int32_t t = 0; t < n; ++t) pas(v);
    for (int k = 0; k < kVecteurs; ++k) ranger(v[k], apres, k);
}

// Only the vectors holding rows haut - 1 to bas + 1 are computed; every other
// vector of apres is cleared in the same pass (a separate clearing loop
// becomes a string store, slower than the whole step).
JEUVIE_AVX2 void entre(const GrilleBits avant, GrilleBits apres, int haut, int bas) {
    int premier = (haut > 0 ? haut - 1 : 0) / 4,
        dernier = (bas < kLignes - 1 ? bas + 1 : kLignes - 1) / 4;
    __m256i precedent = vecteur(avant, premier - 1, haut, bas),
            ici = vecteur(avant, premier, haut, bas);
    for (int k = 0; k < kVecteurs; ++k) {
        if (k < premier || k > dernier) {
            ranger(_mm256_setzero_si256(), apres, k);
            continue;
        }
        __m256i suivant = vecteur(avant, k + 1, haut, bas);
        ranger(suivantes(au_dessus(precedent, ici), ici, au_dessous(ici, suivant)), apres, k);
        precedent = ici;
        ici = suivant;
    }
}

// Bits 0 to 15 set where the sixteen cells from p on are 0.
JEUVIE_AVX2 inline uint32_t seize_vides(const int16_t* p) {
    __m256i vides = _mm256_cmpeq_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)),
                                       _mm256_setzero_si256());
    __m128i octets =
        _mm_packs_epi16(_mm256_castsi256_si128(vides), _mm256_extracti128_si256(vides, 1));
    return static_cast<uint32_t>(_mm_movemask_epi8(octets));
}

// Cells 0 to 31, then 23 to 38 (the runs overlap, never leaving the row's
// cells, so the last row reads nothing beyond the grid).
JEUVIE_AVX2 inline uint64_t paquer_ligne(const int16_t* p) {
    const __m256i zero = _mm256_setzero_si256();
    __m256i a = _mm256_cmpeq_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)), zero);
    __m256i b =
        _mm256_cmpeq_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 16)), zero);
    __m256i ab = _mm256_permute4x64_epi64(_mm256_packs_epi16(a, b), 0xD8);  // back in cell order
    uint64_t vides = static_cast<uint32_t>(_mm256_movemask_epi8(ab)) | uint64_t{seize_vides(p + 23)}
                                                                           << 23;
    return ~vides & kMasqueLigne;
}

// Sixteen cells of 0 and 1 from bits 0 to 15 of l.
JEUVIE_AVX2 inline void seize_vers(uint64_t l, int16_t* p) {
    const __m256i bits = _mm256_setr_epi16(1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024, 2048, 4096,
                                           8192, 16384, static_cast<int16_t>(0x8000));
    __m256i seize = _mm256_set1_epi16(static_cast<int16_t>(l & 0xFFFF)) & bits;
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(p),
                        _mm256_min_epu16(seize, _mm256_set1_epi16(1)));
}

JEUVIE_AVX2 void paquer(const int16_t* table, GrilleBits lignes) {
    for (int r = 0; r < kLignes; ++r) lignes[r] = paquer_ligne(table + r * kColonnes);
}

// A row's runs are written in order, the third over the second's last nine
// cells, and a row before the next, so no cell of another row is touched.
JEUVIE_AVX2 void depaquer(const GrilleBits lignes, int16_t* dest) {
    for (int r = 0; r < kLignes; ++r) {
        int16_t* p = dest + r * kColonnes;
        seize_vers(lignes[r], p);
        seize_vers(lignes[r] >> 16, p + 16);
        seize_vers(lignes[r] >> 23, p + 23);
    }
}

}  // namespace

const FonctionsBits* FonctionsAvx2() {
    static const FonctionsBits f = {paquer, depaquer, generation, entre, generations};
    return &f;
}

#else

const FonctionsBits* FonctionsAvx2() {
    return nullptr;
}

#endif
