// demande: the search's command line: the box and the cells, what is kept,
// where the finds go, and the threads.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "programme/options.h"

extern const Programme kJeuvieRecherche;  // its name, usage and description for --help

constexpr int kCoteMax = 8;  // the box's largest side: a start is one 64-bit word of cells

struct Demande {
    int cellules = 0;            // live cells of each start
    int largeur = 0, hauteur = 0;  // the box, placed at the board's centre
    int periode = 0;             // keep the oscillators of this period; 0: not asked
    bool vaisseaux = false;      // keep the spaceships
    bool allumeurs = false;      // keep the starts still unresolved at the limit
    int32_t longevifs = -1;      // keep the starts settling at this generation or later; -1: not asked
    int32_t limite = 1000;       // generations played at most
    std::string sortie = ".";    // the folder the finds are written in
    int fils = 1;                // threads
};

// The request of argv; nothing when the command line is wrong (the usage has
// then been shown on standard error).
std::optional<Demande> LireDemande(int argc, const char* const* argv);
