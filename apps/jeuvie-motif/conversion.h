// conversion: the converter's command line and its work: each file read in
// whichever format it is (as menu choice 1 reads it, so the cells land in
// the same places), written to the output in the format asked for: standard
// output, or with -o a file written whole once every input is read
// (regle/fichier_entier.h: replaced through a temporary file, links followed,
// a device or a FIFO written directly).
#pragma once

#include <cstdio>
#include <optional>

#include "regle/formats/formats.h"
#include "programme/options.h"

extern const Programme kJeuvieMotif;  // its name, usage and description for --help

struct Demande {
    FormatMotif format;              // what to write, the game's own format unless --to says
    int premier;                     // argv index of the first file
    const char* fichier = nullptr;   // -o: the file written instead of standard output
};

// The format and the files of argv; nothing when the command line is wrong
// (the usage has then been shown on standard error).
std::optional<Demande> LireDemande(int argc, const char* const* argv);

// Every file in turn onto sortie, or with -o into d.fichier once all are read
// (not touched when none converted); a file that fails gets its message on
// erreurs and nothing on the output. 0 when all went well, 1 otherwise.
int Convertir(int argc, const char* const* argv, const Demande& d, FILE* sortie, FILE* erreurs);
