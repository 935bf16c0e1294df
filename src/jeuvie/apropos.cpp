// apropos: the About screen: clears the console, tells the rule and waits for
// one line.
//
// Limitation: whatever the line holds is ignored; it only ends the screen.
#include "jeuvie/apropos.h"

#include <cstdio>

#include "jeuvie/saisie.h"
#include "platform/console.h"
#include "langue/traduction.h"

namespace {

const char kAPropos[] = N_437(
    "\n\n                      A PROPOS DU JEU DE LA VIE\n\n"
    "Le jeu se joue sur une grille de 39 colonnes et 29 lignes.\n"
    "A chaque generation, toutes les cellules changent en meme temps :\n\n"
    "1 - Une cellule vivante survit si elle a exactement deux voisines.\n"
    "2 - Une cellule vivante qui a moins ou plus de deux voisines meurt.\n"
    "3 - Une case vide qui a trois voisines ou plus donne naissance a     une cellule.\n\n"
    "Appuyez sur Entree pour revenir au menu...");

}  // namespace

void APropos() {
    clrscr();
    platform::console_write(langue::Traduire437(kAPropos));
    LireSaisieSuivante(stdin);
    clrscr();
}
