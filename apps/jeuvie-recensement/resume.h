// resume: what the census counts (Bilan), start by start, and the summary a
// person reads (in French, as the game speaks). Each thread keeps its own
// and the threads' are put together at the end; the examples kept are the
// smallest starts (by seed, then by cells), so the summary does not depend
// on the threads' order. The pictures a game shows (kGenerationsMax) are
// counted by the rule library's measure.
#pragma once

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <tuple>

#include "departs.h"
#include "programme/nombres.h"  // Compter
#include "regle/destin.h"

struct Exemple {
    bool trouve = false;
    int64_t valeur = 0;  // what makes it the record
    int32_t generation = 0;
    Depart depart;
};

struct CompteVaisseau {
    uint64_t nombre = 0;
    Exemple exemple;  // the first start that shows it
};

struct Bilan {
    uint64_t total = 0;
    uint64_t fins[kTailleMax + 1][3] = {};  // by start size, then meurt, periodique, non_resolu
    uint64_t images[kGenerationsMax + 1] = {};
    uint64_t offres = 0;
    std::map<int32_t, uint64_t> periodes;  // the period of the cycle each periodic start ends in
    std::map<int32_t, Exemple> exemples_periodes;
    std::map<std::tuple<int16_t, int16_t, int16_t>, CompteVaisseau> vaisseaux;  // p, dx, dy
    Exemple plus_longue_vie;     // the dying start with the latest death
    Exemple plus_longue_entree;  // the periodic start whose cycle begins last
    Exemple plus_grande;         // the largest population

    void ajouter(const Depart& d, const Destin& destin);
    void fusionner(const Bilan& autre);
};

std::string Cellules(const Depart& d);  // "564-565-566": the ascending indices joined by -

// The summary, each record with the command that writes its start (with
// the limit when it is not the default one); interrompu when Ctrl+C ended the census before its end.
void AfficherBilan(std::FILE* sortie, const Bilan& b, bool toutes, int32_t limite, bool interrompu,
                   double secondes);
