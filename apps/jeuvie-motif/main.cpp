// jeuvie-motif: converts pattern files between the game's own format, RLE,
// plaintext and Life 1.06, onto standard output.
#include <cstdio>

#include "conversion.h"
#include "programme/options.h"

extern const Programme kJeuvieMotif;
const Programme kJeuvieMotif = {
    "jeuvie-motif",
    "[--to jeuvie|rle|cells|life106] FICHIER...",
    "Convertit des fichiers de motif et écrit le résultat sur la sortie standard.\n"
    "Chaque FICHIER est lu dans le format que montre son contenu, comme le lit le\n"
    "choix 1 du jeu : la liste d'indices du jeu, RLE, texte .cells ou Life 1.06.\n"
    "Les motifs RLE et .cells sont centrés dans la grille de 39 × 29, les\n"
    "cellules Life 1.06 comptées depuis la case du centre (colonne 19, ligne 14).\n"
    "--to choisit le format écrit, celui du jeu par défaut ; RLE et .cells\n"
    "décrivent toute la grille, pour que les positions restent les mêmes.\n"
    "Un fichier illisible ou non valide est signalé sur la sortie d'erreur,\n"
    "rien n'est écrit pour lui, et le statut de sortie est 1.\n",
    false,
    nullptr,
    nullptr,
};

int main(int argc, char** argv) {
    if (auto statut = OptionsCommunes(argc, argv, kJeuvieMotif)) return *statut;
    std::optional<Demande> d = LireDemande(argc, argv);
    if (!d) return kStatutUsage;
    return Convertir(argc, argv, *d, stdout, stderr);
}
