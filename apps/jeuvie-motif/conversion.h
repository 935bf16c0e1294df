// conversion: the converter's command line and its work: each file read in
// whichever format it is (as menu choice 1 reads it, so the cells land in
// the same places), written to the output in the format asked for.
#pragma once

#include <cstdio>
#include <optional>

#include "regle/formats/formats.h"
#include "programme/options.h"

extern const Programme kJeuvieMotif;  // its name, usage and description for --help

struct Demande {
    FormatMotif format;  // what to write, the game's own format unless --to says
    int premier;         // argv index of the first file
};

// The format and the files of argv; nothing when the command line is wrong
// (the usage has then been shown on standard error).
std::optional<Demande> LireDemande(int argc, const char* const* argv);

// Every file in turn onto sortie; a file that fails gets its message on
// erreurs and nothing on sortie. 0 when all went well, 1 otherwise.
int Convertir(int argc, const char* const* argv, const Demande& d, FILE* sortie, FILE* erreurs);
