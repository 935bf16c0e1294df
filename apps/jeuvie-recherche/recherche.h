// recherche: the search itself: the box's starts shared among the threads in
// batches, each one's fate (regle/destin.h) against what was asked, the
// finds kept once by their shape (forme.h), the smallest start of each, then
// written and summed up. While LancerRecherche runs, Ctrl+C (SIGINT) sets a
// flag every thread looks at between two starts: the search then ends,
// writes what it found (a second Ctrl+C does not cut that short) and says
// how far it got. A thread that cannot be made is done without.
#pragma once

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "demande.h"
#include "forme.h"
#include "regle/destin.h"

constexpr int kStatutInterrompu = 130;  // 128 + SIGINT, as a shell reports it

enum class Sorte { oscillateur, vaisseau, allumeur, longevif };

struct Trouve {
    Sorte sorte;
    uint64_t bits;  // the start, in the box (boite.h); the smallest of its shape
    Destin destin;
};

struct Resultat {
    std::map<Forme, Trouve> trouves;
    uint64_t faits = 0, total = 0;  // starts played, starts of the box
    bool interrompu = false;
    double secondes = 0;
};

// The starts of the box kept by d, on d.fils threads; erreurs hears of the
// threads that could not be made. It stops once the flag of Ctrl+C is set.
Resultat Chercher(const Demande& d, std::FILE* erreurs);

// The finds in d.sortie, numbered by sort in the order of their starts, then
// the summary on sortie; the exit status.
int LancerRecherche(const Demande& d, std::FILE* sortie, std::FILE* erreurs);
