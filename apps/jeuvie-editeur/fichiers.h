// fichiers: the editor's pattern files, read as menu choice 1 reads them
// (the file itself, else a plain name from the catalogue; every format,
// placed in the grid the same way) and saved as a game's save offer saves
// (whole, through a temporary file renamed over the old one), in any of the
// formats jeuvie-motif writes, byte for byte. A refusal says why, in French
// and code page 437 for the screen, and changes nothing: bad data with the
// reader's place and fault, a failed save with the system's reason.
// Limitation: a name is at most kNomMax characters, the system's longest path.
#pragma once

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "regle/catalogue.h"  // NomsDuCatalogue, LigneDuCatalogue
#include "regle/dimensions.h"
#include "regle/formats/formats.h"

constexpr int kNomMax = PATH_MAX - 1;  // characters of a file name
constexpr int16_t kFormats = 4;     // the formats a save can write

const char* NomFormat(FormatMotif f);   // its entry in the save dialog's list
FormatMotif FormatNumero(int16_t i);    // the formats in the list's order, 0 first
int16_t NumeroFormat(FormatMotif f);    // its place there

struct Ouverture {
    bool ok = false;
    std::string pourquoi;               // when not ok: the refusal's words
    int16_t grille[kCellules];          // when ok: the pattern, placed
    FormatMotif format = FormatMotif::Jeuvie;  // the format it was read in
};
Ouverture OuvrirFichier(const char* nom);

bool FichierExiste(const char* nom);  // something of that name is there (a save asks first)

// The grid saved in the format; "" when saved, else why not.
std::string EnregistrerFichier(const char* nom, const int16_t* grille, FormatMotif format);

// Bad data as the reader found it: « Donnée non valide, ligne L, colonne C :
// what », as the converter says it, in the screen's code page.
std::string NonValide(const RapportLecture& r);
std::string EnPage437(const std::string& utf8);  // the readers' and the system's UTF-8 words for the screen
