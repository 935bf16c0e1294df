// catalogue_liste: what --catalogue prints, the catalogue's patterns one
// after the other: each file's name and its fate under the game's rule (as
// choice 1 would place it, run up to the fate's default limit), then, on
// the next line, indented, its first #C line, which says what it does.
// Limitation: the files are read in any format choice 1 reads; a file that
// is not a pattern is said on the errors, and the others are listed still.
#pragma once

#include <cstdio>
#include <string>

#include "regle/destin.h"

// « meurt à la génération N », « périodique, période P, dès la génération S »
// or « non résolu à la génération L »: the catalogue's own wording, accented;
// then « ; vaisseau de période P dès la génération G » when the whole live
// set is seen to move.
std::string TexteDestinCatalogue(const Destin& d);

// Every pattern of the catalogue onto sortie; 0 when all were listed, 1 when
// the catalogue is not there, a file could not be read or the output failed.
int ListerCatalogue(FILE* sortie, FILE* erreurs);
