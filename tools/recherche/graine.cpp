// graine: the game's seeding, over its own generator's formula.
#include "graine.h"

#include "regle/grille.h"

namespace {

struct Generateur {
    uint32_t etat;
    int tirer(int n) {
        etat = etat * 1103515245u + 12345u;
        int r = int((etat >> 16) & 0x7FFF);
        // Scales r, 0 to 32767, down to 0 to n - 1: for n = 9, 16384 gives 4.
        return int(int64_t(r) * n / 32768);
    }
};

}  // namespace

Etat DepartDeGraine(uint32_t graine) {
    Generateur g{graine & 0xFFFFu};
    int16_t table[kCellules] = {};
    int nb = g.tirer(9) + 2;
    table[kCentre] = 1;
    // The centre already counts as one of the nb cells.
    for (int k = 0; k < nb - 1; ++k) {
        int coord;
        // Rejected draws still advance the generator, so changing the rejection test changes which
        // start a seed gives.
        do coord = g.tirer(kCellules);
        while (table[coord] != 0 || Voisin(int16_t(coord), table) < 1);
        table[coord] = 1;
    }
    Etat e;
    PaquerBits(table, e.data());
    return e;
}
