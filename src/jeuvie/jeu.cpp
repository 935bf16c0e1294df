// jeu: the menu loop, the About screen, the grid's picture, the random start
// and the run of a game.
//
// Limitation: nothing is read during a game; the dialogues read whole lines
// from standard input (saisie.h).
#include "jeuvie/jeu.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "regle/formats/formats.h"
#include "regle/grille.h"
#include "jeuvie/motif.h"
#include "jeuvie/saisie.h"
#include "perso/gui_v2/graph.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/system.h"

namespace {

// Runs the game from the menu to the end of each game, on one grid that the games share. A menu
// choice clears and fills that grid, at random or from a file, then JeuVie alternates computing
// and drawing until the cells are dead or the generation limit is reached. Text dialogues run
// before InitGraph or after closegraph.
const char kMenu[] =
    "\n\nBienvenue dans le jeu de la vie ! "
    "\n\n Que voulez-vous faire ? "
    "\n0 - Lancer le jeu"
    "\n1 - Charger"
    "\n2 - A Propos "
    "\n9 - Quitter\n\n"
    "Votre choix : ";

const char kAPropos[] =
    "\n\n                      A PROPOS DU JEU DE LA VIE\n\n"
    "Le jeu se joue sur une grille de 39 colonnes et 29 lignes.\n"
    "A chaque generation, toutes les cellules changent en meme temps :\n\n"
    "1 - Une cellule vivante survit si elle a exactement deux voisines.\n"
    "2 - Une cellule vivante qui a moins ou plus de deux voisines meurt.\n"
    "3 - Une case vide qui a trois voisines ou plus donne naissance a     une cellule.\n\n"
    "Appuyez sur Entree pour revenir au menu...";

const char kErreurFrappe[] = "\n\nErreur de frappe ! \n";

constexpr int kBlanc = 15;
constexpr int kNoir = 0;

// Appends the live cells of one picture to the JEUVIE_TRACE file, if any.
void tracer_generation(const int16_t* table) {
    const char* chemin = std::getenv("JEUVIE_TRACE");
    // An empty JEUVIE_TRACE counts as unset.
    if (!chemin || !*chemin) return;
    FILE* f = std::fopen(chemin, "a");
    if (!f) {
        platform::setting_unusable("JEUVIE_TRACE", chemin, std::strerror(errno), "aucune trace ecrite");
        return;
    }
    char texte[kTailleMotif];
    size_t n = FormaterMotif(table, texte, sizeof texte);
    std::fwrite(texte, 1, n, f);
    std::fputc('\n', f);
    std::fclose(f);
}

void montrer(const int16_t* table) {
    TracerVie(table);
    tracer_generation(table);
    delay(kAffichageMs);
}

// TracerGrille ignores its argument, so it can draw before the clear; InitGrille must precede
// GenererVie, which only adds cells.
void partie_aleatoire(int16_t* table) {
    InitGraph();
    TracerGrille(table);
    InitGrille(table);
    GenererVie(table);
    JeuVie(table, 1);
}

// The clear comes first because table still holds the last game's cells; the file dialogue needs
// text mode, hence InitGraph after it.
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

void APropos() {
    clrscr();
    platform::console_write(kAPropos);
    // Takes a blank line too, so Enter alone goes back.
    LireSaisieSuivante(stdin);
    clrscr();
}

void TracerGrille(const int16_t*) {
    setcolor(kBlanc);
    // Cells are 16 pixels apart: with 39 columns the last vertical is at 8 + 16 * 39 = 632, and
    // with 29 rows the last horizontal is at 7 + 16 * 29 = 471, where the verticals end.
    for (int k = 0; k <= kColonnes; ++k) line(8 + 16 * k, 7, 8 + 16 * k, 471);
    for (int k = 0; k <= kLignes; ++k) line(9, 7 + 16 * k, 631, 7 + 16 * k);
}

void TracerVie(const int16_t* table) {
    setcolor(kBlanc);
    for (int c = 0; c < kColonnes; ++c) {
        for (int r = 0; r < kLignes; ++r) {
            // Dead cells are drawn in black to erase the previous picture. The first column's
            // circles span x 11 to 21, inside the grid lines at 8 and 24.
            setcolor(table[r * kColonnes + c] == 1 ? kBlanc : kNoir);
            circle(16 + 16 * c, 15 + 16 * r, 5);
        }
    }
}

void GenererVie(int16_t* table) {
    randomize();
    // random(9) gives 0 to 8, so nb is 2 to 10, centre cell included; the loop adds the other nb -
    // 1.
    int16_t nb = static_cast<int16_t>(random(9) + 2);
    table[kCentre] = 1;
    for (int16_t k = 0; k < nb - 1; ++k) {
        int16_t coord;
        // Draws again until the cell is empty and Voisin gives at least 1, so the pattern grows
        // from cells already alive.
        do coord = static_cast<int16_t>(random(kCellules));
        while (table[coord] != 0 || Voisin(coord, table) < 1);
        table[coord] = 1;
    }
}

void JeuVie(int16_t* table, int16_t mode) {
    int16_t sauv[kCellules];
    int16_t dest[kCellules];
    int16_t cpt = 0;
    // Each generation overwrites table, so the start is kept here for the save offer.
    CopieVie(sauv, table);
    montrer(table);
    do {
        ++cpt;
        EtendreVie(table, dest);
        CopieVie(table, dest);
        montrer(table);
    } while (MortVie(table) == 0 && cpt < kGenerationsMax);
    closegraph();
    // Only cpt is tested, so a random game that dies exactly at the last generation still gets the
    // offer.
    if (cpt == kGenerationsMax && mode == 1) OffreSauvegarde(sauv);
}

int MenuPrincipal() {
    static int16_t table[kCellules];
    clrscr();
    int16_t saisie = -1;
    while (saisie != 9) {
        platform::console_write(kMenu);
        // A refused line leaves saisie unchanged; without the reset, a typing error after choice 0
        // would start another game.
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
                platform::console_write(kErreurFrappe);
                break;
        }
    }
    return 0;
}
