// evolution: a start's whole history on the bounded board, for the pattern
// search: where it ends (dies, repeats, or neither within the limit), the
// first spaceship it shows, whether it ever reaches the walls, and the
// groups of cells a phase splits into.
// Limitation: a history is kept whole, one Etat a generation.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "regle/bits.h"

using Etat = std::array<uint64_t, kLignes>;  // one word a row, as lignes computes them

enum class FinRecherche { meurt, periodique, non_resolu };

struct Histoire {
    FinRecherche fin = FinRecherche::non_resolu;
    int generation = 0;  // meurt: the first empty one; periodique: the first of the cycle; else the limit
    int periode = 0;     // periodique: the least period
    int population_max = 0, generation_max = 0;
    bool bords = false;  // a live cell stood on the board's outer rows or columns
    bool vaisseau = false;
    int v_periode = 0, v_dx = 0, v_dy = 0, v_generation = 0;
    std::vector<Etat> etats;  // generation 0 to the last computed
};

int Population(const Etat& e);
Etat Suivant(const Etat& e);
Histoire Evoluer(const Etat& depart, int limite);
std::vector<Etat> Groupes(const Etat& e);  // cells two or fewer apart, linked: groups that cannot meet at once
bool ToucheBords(const Etat& e);
int Indice(int ligne, int colonne);
bool Vivante(const Etat& e, int ligne, int colonne);
