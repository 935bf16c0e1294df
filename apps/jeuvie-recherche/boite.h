// boite: the starts of a search: every set of n cells of an L x H box, as
// the bits of one word (bit k is the box's cell k % L, k / L), one after the
// other in increasing order of that word; and the box placed at the board's
// centre. Limitation: L x H is at most 64 cells.
#pragma once

#include <cstdint>

#include "evolution.h"

struct Boite {
    int largeur, hauteur;
    int haut() const { return (kLignes - hauteur) / 2; }      // the box's first row on the board
    int gauche() const { return (kColonnes - largeur) / 2; }  // its first column
};

uint64_t Combinaisons(int n, int k);            // n choose k (n <= 64)
uint64_t PremiereCombinaison(int k);            // the k lowest bits
bool CombinaisonSuivante(uint64_t& v, int n);   // the next word of as many bits below bit n; false after the last
Etat EtatDeBoite(uint64_t bits, const Boite& b);  // the start on the board
