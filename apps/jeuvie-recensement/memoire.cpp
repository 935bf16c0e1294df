// memoire: the cache of generation 1 runs, by their rows.
#include "memoire.h"

#include <bit>
#include <cstring>

namespace {

constexpr int kHauteurCle = 16;  // rows a key holds, 4 to a word
constexpr int kLargeurCle = 16;  // bits of each

uint64_t melanger(uint64_t h) {
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9ull;
    return h ^ (h >> 29);
}

}  // namespace

Memoire::Memoire(int32_t limite) : limite_(limite), places_(kPlaces) {}

bool Memoire::cle_de(const GrilleBits l, Cle& c) {
    c = Cle{};
    int haut = 0, bas = kLignes - 1;
    while (haut < kLignes && l[haut] == 0) ++haut;
    if (haut == kLignes) return false;
    while (l[bas] == 0) --bas;
    uint64_t tout = 0;
    for (int r = haut; r <= bas; ++r) tout |= l[r];
    int gauche = std::countr_zero(tout);
    if (bas - haut + 1 > kHauteurCle || std::bit_width(tout >> gauche) > kLargeurCle) return false;
    for (int r = haut; r <= bas; ++r)
        c.lignes[(r - haut) / 4] |= (l[r] >> gauche) << (kLargeurCle * ((r - haut) % 4));
    c.coin = static_cast<uint16_t>(haut * 64 + gauche);
    return true;
}

// The start's generations 1..kProfondeur stepped; the last one's Suite
// found or run; each earlier generation's Suite told from the next one's.
Destin Memoire::destin(const GrilleBits depart) {
    GrilleBits g[kProfondeur + 1];
    std::memcpy(g[0], depart, sizeof g[0]);
    for (int k = 1; k <= kProfondeur; ++k) {
        int haut = 0, bas = kLignes - 1;  // the band of live rows, where the step is made
        while (haut < bas && g[k - 1][haut] == 0) ++haut;
        while (bas > haut && g[k - 1][bas] == 0) --bas;
        GenerationBitsEntre(g[k - 1], g[k], haut, bas);
    }
    Cle c;
    if (limite_ <= kProfondeur || !cle_de(g[kProfondeur], c)) return CalculerDestinBits(depart, limite_);
    uint64_t h = c.coin;
    for (uint64_t l : c.lignes) h = melanger(h ^ l);
    Place& p = places_[h & (kPlaces - 1)];
    if (!p.pleine || !(p.cle == c)) {
        p.pleine = true;
        p.cle = c;
        p.suite = CalculerSuiteBits(g[kProfondeur], limite_ - kProfondeur + 1);
    }
    Suite suites[2] = {p.suite, {}};
    for (int k = kProfondeur - 1; k >= 1; --k) {
        const Suite& suivante = suites[(kProfondeur - 1 - k) % 2];
        if (!SuiteParLaSuite(g[k], suivante, limite_ - k + 1, suites[(kProfondeur - k) % 2]))
            return CalculerDestinBits(depart, limite_);
    }
    Destin d;
    if (DestinParLaSuite(depart, suites[(kProfondeur - 1) % 2], limite_, d)) return d;
    return CalculerDestinBits(depart, limite_);
}
