// main: the game's entry point; the menu loop does everything. The only
// arguments are --help and --version.
#include "jeuvie/jeu.h"
#include "langue/traduction.h"
#include "programme/options.h"

namespace {

// Gives the command line to OptionsSeules first and enters the menu loop only when no exit status
// comes back. The description passed along holds the usage and help texts. Their figures are typed
// by hand, so a change to the grid size, the generation limit or kAffichageMs (2200, told here as
// 2,2 secondes) must be repeated in them.
const Programme kJeuvie = {
    "jeuvie",
    "[--help | --version]",
    N_("Le jeu de la vie, à sa règle : une cellule vivante survit avec exactement\n"
    "deux voisines, une case vide donne naissance à une cellule avec trois voisines\n"
    "ou plus. Le menu se joue au clavier en tapant un numéro puis Entrée :\n"
    "0 une partie au hasard, 1 une partie depuis un fichier de motif, 2 les règles,\n"
    "9 quitter. Une partie montre la grille de 39 × 29 cases et jusqu'à vingt\n"
    "générations, une toutes les 2,2 secondes.\n"),
    true,
    N_("  JEUVIE_TRACE=fichier             ajoute à fichier les cellules vivantes de\n"
       "                                   chaque image d'une partie\n"),
    N_("Fichiers : un motif est un fichier texte des indices des cellules vivantes\n"
    "(ligne × 39 + colonne) ; il se lit et s'écrit sous le nom tapé, relatif au\n"
    "dossier courant. Le choix 1 lit aussi les motifs RLE, texte .cells et\n"
    "Life 1.06 (jeuvie-motif les convertit). Le jeu n'écrit rien d'autre, sauf\n"
    "ce que demandent JEUVIE_RECORD, JEUVIE_TRACE et la touche F12.\n"
    "Un nom absent du dossier courant est cherché dans le catalogue des motifs\n"
    "de la règle (share/jeuvie/motifs) :\n"
    "  allumeur.rle fin-clignotant.rle fin-periode4-cinq.rle fin-periode4.rle\n"
    "  graine-longevive.rle graine-peuplee.rle longevif.rle periode10.rle\n"
    "  periode12.rle periode18.rle periode2.rle periode22.rle periode28.rle\n"
    "  periode4.rle periode6.rle periode7.rle periode8.rle vaisseau.rle\n"),
};

}  // namespace

int main(int argc, char** argv) {
    // The condition asks whether there is a status, not whether it is nonzero: a status of 0 also
    // returns here, before the menu. Past this point the program can also end inside the
    // dialogues, at the end of input for instance.
    if (auto statut = OptionsSeules(argc, argv, kJeuvie)) return *statut;
    return MenuPrincipal();
}
