// boite: Gosper's next word of as many bits, stopped at the box's size.
#include "boite.h"

#include <bit>

uint64_t Combinaisons(int n, int k) {
    if (k < 0 || k > n) return 0;
    unsigned __int128 c = 1;
    for (int i = 0; i < k; ++i) c = c * unsigned(n - i) / unsigned(i + 1);
    return uint64_t(c);
}

uint64_t PremiereCombinaison(int k) {
    return k >= 64 ? ~uint64_t{0} : (uint64_t{1} << k) - 1;
}

bool CombinaisonSuivante(uint64_t& v, int n) {
    if (v == 0) return false;
    uint64_t t = v | (v - 1);
    if (t == ~uint64_t{0}) return false;  // the ones already reach bit 63
    uint64_t w = (t + 1) | (((~t & (t + 1)) - 1) >> (std::countr_zero(v) + 1));
    if (n < 64 && (w >> n) != 0) return false;
    v = w;
    return true;
}

Etat EtatDeBoite(uint64_t bits, const Boite& b) {
    Etat e{};
    for (; bits; bits &= bits - 1) {
        int k = std::countr_zero(bits);
        e[b.haut() + k / b.largeur] |= uint64_t{1} << (b.gauche() + k % b.largeur);
    }
    return e;
}
