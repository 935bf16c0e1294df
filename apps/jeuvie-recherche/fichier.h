// fichier: one catalogue file, its claims computed here: the pattern as the
// game's RLE writer writes it (the whole board, so it loads where it stands),
// after a #N line (its name) and #C lines: the description given, then the
// claims in the fixed wording tests/regle/catalogue_test.cpp reads:
//   #C destin: meurt a la generation N
//   #C destin: periodique, periode P, des la generation S
//   #C destin: non resolu a la generation L
//   #C vaisseau: periode P, deplacement DX DY, des la generation G
//   #C population max: N a la generation G
//   #C bords: jamais touches | touches
//   #C graine: X                        (JEUVIE_CLOCK=X seeds this very start)
//   #C depuis la graine: X, a la generation G   (that seed's game shows it then)
#pragma once

#include <string>
#include <vector>

#include "evolution.h"

struct Description {
    std::string nom;
    std::vector<std::string> lignes;  // free text, one #C line each
    long graine = -1;                 // the seed whose start this is
    long depuis = -1, generation = 0;  // the seed whose game reaches it, and when
};

std::string FichierCatalogue(const Description& d, const Etat& motif);
