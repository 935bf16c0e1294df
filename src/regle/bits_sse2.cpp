// bits_sse2: the plain kernel and the SSE2 one of the rows of bits.
//
// Row r is cells 39 r to 39 r + 38. The plain kernel packs and unpacks one
// cell at a time and steps one row at a time; the SSE2 one turns sixteen
// int16_t cells into sixteen bits, and back, in a few instructions (a row
// takes three such steps) and steps two rows at once in the compiler's
// 128-bit vectors. Limitation: the SSE2 kernel exists only where the
// compiler targets SSE2 and JEUVIE_BITS_PORTABLES is not defined.
#include <cstring>

#include "regle/bits.h"
#include "regle/bits_noyaux.h"

#if defined(__SSE2__) && !defined(JEUVIE_BITS_PORTABLES)
#include <emmintrin.h>
#define JEUVIE_LIGNES_SSE2 1
#endif

namespace {

// The cells of a row from column debut on, one at a time.
uint64_t paquer_colonnes(const int16_t* ligne, int debut, uint64_t l) {
    for (int c = debut; c < kColonnes; ++c) l |= uint64_t{ligne[c] != 0} << c;  // no branch to miss
    return l;
}

void depaquer_colonnes(uint64_t l, int16_t* ligne, int debut) {
    for (int c = debut; c < kColonnes; ++c) ligne[c] = (l >> c) & 1;
}

#ifdef JEUVIE_LIGNES_SSE2

// Sixteen cells from p on into bits 0 to 15.
uint64_t seize_cellules(const int16_t* p) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i* v = reinterpret_cast<const __m128i*>(p);
    __m128i vides = _mm_packs_epi16(_mm_cmpeq_epi16(_mm_loadu_si128(v), zero),
                                    _mm_cmpeq_epi16(_mm_loadu_si128(v + 1), zero));
    return static_cast<uint16_t>(~_mm_movemask_epi8(vides));
}

// Each lane keeps its own bit of the sixteen, then becomes 1 when it is set.
__m128i huit_cellules(__m128i seize, __m128i bits) {
    return _mm_srli_epi16(_mm_cmpeq_epi16(_mm_and_si128(seize, bits), bits), 15);
}

// Bits 0 to 15 into the sixteen cells from p on.
void seize_vers(uint64_t l, int16_t* p) {
    const __m128i bas = _mm_setr_epi16(1, 2, 4, 8, 16, 32, 64, 128);
    const __m128i haut = _mm_slli_epi16(bas, 8);
    __m128i seize = _mm_set1_epi16(static_cast<int16_t>(l & 0xFFFF));
    __m128i* v = reinterpret_cast<__m128i*>(p);
    _mm_storeu_si128(v, huit_cellules(seize, bas));
    _mm_storeu_si128(v + 1, huit_cellules(seize, haut));
}

// A row but the last also reads (and writes) nine cells of the next row with
// its third sixteen: the mask drops them, and the next row is written after.
uint64_t paquer_ligne(const int16_t* ligne, bool derniere) {
    uint64_t l = seize_cellules(ligne) | seize_cellules(ligne + 16) << 16;
    if (derniere) return paquer_colonnes(ligne, 32, l);
    return (l | seize_cellules(ligne + 32) << 32) & kMasqueLigne;
}

void depaquer_ligne(uint64_t l, int16_t* ligne, bool derniere) {
    seize_vers(l, ligne);
    seize_vers(l >> 16, ligne + 16);
    if (derniere)
        depaquer_colonnes(l, ligne, 32);
    else
        seize_vers(l >> 32, ligne + 32);
}

#endif

// --- the rule on three rows ------------------------------------------------------

// Two rows side by side; every operation below works on each of them alone.
typedef uint64_t Paire __attribute__((vector_size(16)));

template <class T>
struct Somme {
    T unites;  // bit of weight 1
    T deux;    // bit of weight 2
};

template <class T>
Somme<T> additionner(T a, T b, T c) {
    T ab = a ^ b;
    return {ab ^ c, (a & b) | (c & ab)};
}

// The next state of the middle row: each bit's eight neighbours are the three
// bits around it in the rows above and below and the two beside it in its own
// row. Their count n = u + 2 t, with u one bit and t from 0 to 4.
template <class T>
[[gnu::always_inline]] inline T ligne_suivante(T haut, T ici, T bas) {
    Somme<T> h = additionner<T>(haut << 1, haut, haut >> 1);
    Somme<T> b = additionner<T>(bas << 1, bas, bas >> 1);
    Somme<T> m = {(ici << 1) ^ (ici >> 1), (ici << 1) & (ici >> 1)};
    Somme<T> u = additionner<T>(h.unites, b.unites, m.unites);  // u.unites is u, u.deux a two
    Somme<T> d = additionner<T>(h.deux, b.deux, m.deux);        // three of the four twos
    T deux_ou_plus = d.deux | (d.unites & u.deux);              // t >= 2
    T un = ~d.deux & (d.unites ^ u.deux);                       // t == 1
    T survit = ici & un & ~u.unites;                            // n == 2
    T nait = ~ici & (deux_ou_plus | (un & u.unites));           // n >= 3
    return (survit | nait) & kMasqueLigne;
}

// One row (T = uint64_t) or two side by side (T = Paire) from l on.
template <class T>
T charger(const uint64_t* l) {
    T t;
    std::memcpy(&t, l, sizeof t);
    return t;
}

template <class T>
void ranger(T t, uint64_t* l) {
    std::memcpy(l, &t, sizeof t);
}

// Rows debut to fin of apres from l, the rows of avant between two empty ones
// (l[r + 1] is row r), so that row 0 and row 28 need no test.
template <class T>
void suivantes(const uint64_t* l, GrilleBits apres, int debut, int fin) {
    constexpr int kPas = sizeof(T) / sizeof(uint64_t);
    int r = debut;
    for (; r + kPas - 1 <= fin; r += kPas)
        ranger(ligne_suivante(charger<T>(l + r), charger<T>(l + r + 1), charger<T>(l + r + 2)),
               apres + r);
    for (; r <= fin; ++r) apres[r] = ligne_suivante(l[r], l[r + 1], l[r + 2]);
}

template <class T>
void generation(const GrilleBits avant, GrilleBits apres) {
    uint64_t l[kLignes + 3] = {};
    for (int r = 0; r < kLignes; ++r) l[r + 1] = avant[r] & kMasqueLigne;
    suivantes<T>(l, apres, 0, kLignes - 1);
}

// Rows haut - 1 to bas + 1 can hold a cell of the next generation; their
// neighbours beyond the grid, and the empty rows beyond haut..bas, are 0.
template <class T>
void entre(const GrilleBits avant, GrilleBits apres, int haut, int bas) {
    uint64_t l[kLignes + 3] = {};
    for (int r = haut; r <= bas; ++r) l[r + 1] = avant[r] & kMasqueLigne;
    std::memset(apres, 0, sizeof(GrilleBits));
    suivantes<T>(l, apres, haut > 0 ? haut - 1 : 0, bas < kLignes - 1 ? bas + 1 : kLignes - 1);
}

// Generation after generation through two buffers; the last lands in apres.
template <class T>
void generations(const GrilleBits avant, GrilleBits apres, int32_t n) {
    GrilleBits l;
    for (int r = 0; r < kLignes; ++r) l[r] = avant[r] & kMasqueLigne;
    for (int32_t t = 0; t < n; ++t) {
        generation<T>(l, apres);
        std::memcpy(l, apres, sizeof l);
    }
    std::memcpy(apres, l, sizeof l);
}

void paquer_simple(const int16_t* table, GrilleBits lignes) {
    for (int r = 0; r < kLignes; ++r) lignes[r] = paquer_colonnes(table + r * kColonnes, 0, 0);
}

void depaquer_simple(const GrilleBits lignes, int16_t* dest) {
    for (int r = 0; r < kLignes; ++r)
        depaquer_colonnes(lignes[r] & kMasqueLigne, dest + r * kColonnes, 0);
}

#ifdef JEUVIE_LIGNES_SSE2

void paquer_sse2(const int16_t* table, GrilleBits lignes) {
    for (int r = 0; r < kLignes; ++r)
        lignes[r] = paquer_ligne(table + r * kColonnes, r == kLignes - 1);
}

void depaquer_sse2(const GrilleBits lignes, int16_t* dest) {
    for (int r = 0; r < kLignes; ++r)
        depaquer_ligne(lignes[r] & kMasqueLigne, dest + r * kColonnes, r == kLignes - 1);
}

#endif

}  // namespace

const FonctionsBits& FonctionsSimples() {
    static const FonctionsBits f = {paquer_simple, depaquer_simple, generation<uint64_t>,
                                    entre<uint64_t>, generations<uint64_t>};
    return f;
}

const FonctionsBits* FonctionsSse2() {
#ifdef JEUVIE_LIGNES_SSE2
    static const FonctionsBits f = {paquer_sse2, depaquer_sse2, generation<Paire>, entre<Paire>,
                                    generations<Paire>};
    return &f;
#else
    return nullptr;
#endif
}
