// recensement: the census itself: the starts shared among the threads, each
// one's fate, the counts put together, the CSV written, the progress shown.
// Ctrl+C (SIGINT) sets a flag that every thread looks at between two starts:
// the census then ends with the summary of what was done, and the CSV holds
// those starts, whole lines only. Threads that cannot be made are done
// without (fils.h): the same census, on fewer threads.
#pragma once

#include <cstdio>

#include "resume.h"
#include "demande.h"

constexpr int kStatutInterrompu = 130;  // 128 + SIGINT, as a shell reports it

struct Recensement {
    Bilan bilan;
    bool interrompu = false;
    double secondes = 0;
};

// csv may be nullptr; erreurs hears of the threads that could not be made.
Recensement Recenser(const Demande& d, class FichierCsv* csv, std::FILE* erreurs = stderr);
int LancerRecensement(const Demande& d, std::FILE* sortie, std::FILE* erreurs);  // the exit status
