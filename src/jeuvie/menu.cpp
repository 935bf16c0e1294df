// menu: the menu loop and the start of the two kinds of game it offers.
//
// Limitation: the menu reads whole lines from standard input (saisie.h); a
// blank line asks nothing and waits for the next.
#include "jeuvie/menu.h"

#include <cstdint>
#include <cstdio>

#include "regle/grille.h"
#include "jeuvie/apropos.h"
#include "jeuvie/dessin.h"
#include "jeuvie/motif.h"
#include "jeuvie/partie.h"
#include "jeuvie/saisie.h"
#include "langue/traduction.h"
#include "perso/gui_v2/graph.h"
#include "platform/console.h"

namespace {

const char kMenu[] = N_437(
    "\n\nBienvenue dans le jeu de la vie ! "
    "\n\n Que voulez-vous faire ? "
    "\n0 - Lancer le jeu"
    "\n1 - Charger"
    "\n2 - A Propos "
    "\n9 - Quitter\n\n"
    "Votre choix : ");

const char kErreurFrappe[] = N_437("\n\nErreur de frappe ! \n");

void partie_aleatoire(int16_t* table) {
    InitGraph();
    TracerGrille(table);
    InitGrille(table);
    GenererVie(table);
    JeuVie(table, 1);
}

void partie_chargee(int16_t* table) {
    InitGrille(table);
    ChargerVie(table);
    InitGraph();
    TracerGrille(table);
    JeuVie(table, 0);
}

// The menu's choice: one whole line holding one number; blank lines wait.
bool lire_choix(int16_t* choix) {
    Saisie l = LireSaisieNonVide(stdin);
    return LireChoix(l, choix);
}

}  // namespace

int MenuPrincipal() {
    static int16_t table[kCellules];
    clrscr();
    int16_t saisie = -1;
    while (saisie != 9) {
        platform::console_write(langue::Traduire437(kMenu));
        if (!lire_choix(&saisie)) saisie = -1;
        switch (saisie) {
            case 0:
                partie_aleatoire(table);
                break;
            case 1:
                partie_chargee(table);
                break;
            case 2:
                APropos();
                break;
            case 9:
                break;
            default:
                platform::console_write(langue::Traduire437(kErreurFrappe));
                break;
        }
    }
    return 0;
}
