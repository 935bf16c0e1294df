// demande: the census's command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "programme/options.h"

extern const Programme kJeuvieRecensement;  // its name, usage and description for --help

struct Demande {
    bool toutes = false;   // every start the seeding can build, not one a seed
    std::string csv;       // the file of one line a start, or empty for none
    int32_t limite = 1000;
    int fils = 1;          // threads
    int32_t motif = -1;    // --motif: the seed whose start is written instead of a census, -1 none
    std::string fichier;   // where that start goes, "" for standard output
};

// The request of argv; nothing when the command line is wrong (the usage has
// then been shown on standard error).
std::optional<Demande> LireDemande(int argc, const char* const* argv);
