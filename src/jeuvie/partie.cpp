// partie: the random start and the run of a game, in graphics mode.
//
// Limitation: nothing is read during a game; the random start uses the old
// program's randomize() and random(), seeded from the calendar time.
#include "jeuvie/partie.h"

#include "regle/grille.h"
#include "jeuvie/dessin.h"
#include "jeuvie/motif.h"
#include "jeuvie/trace.h"
#include "platform/console.h"
#include "platform/graphics.h"

namespace {

void montrer(const int16_t* table) {
    TracerVie(table);
    AjouterTrace(table);
    delay(kAffichageMs);
}

}  // namespace

void GenererVie(int16_t* table) {
    randomize();
    int16_t nb = static_cast<int16_t>(random(9) + 2);
    table[kCentre] = 1;
    for (int16_t k = 0; k < nb - 1; ++k) {
        int16_t coord;
        do coord = static_cast<int16_t>(random(kCellules));
        while (table[coord] != 0 || Voisin(coord, table) < 1);
        table[coord] = 1;
    }
}

void JeuVie(int16_t* table, int16_t mode) {
    int16_t sauv[kCellules];
    int16_t dest[kCellules];
    int16_t cpt = 0;
    CopieVie(sauv, table);
    montrer(table);
    do {
        ++cpt;
        EtendreVie(table, dest);
        CopieVie(table, dest);
        montrer(table);
    } while (MortVie(table) == 0 && cpt < kGenerationsMax);
    closegraph();
    if (cpt == kGenerationsMax && mode == 1) OffreSauvegarde(sauv);
}
