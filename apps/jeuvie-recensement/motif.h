// motif: one seed's start as a pattern file, for --motif: the start choice 0
// draws for that seed (through the rule library's seeding, as the census
// plays it), in the format a file name's extension says, with the seed and
// the start's fate in the catalogue's wording (tools/recherche/fichier.h) as
// comment lines: # lines in RLE and Life 1.06, ! lines in plaintext; the
// game's own list of indices has no room for them. Written whole through
// the rule library's whole-file writer, or to a stream.
// Limitation: the fate is the one found within the census's limit.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "regle/formats/formats.h"

// .rle RLE, .cells plaintext, .lif and .life Life 1.06, whatever their case;
// any other name the game's own list. "" (standard output) is RLE.
FormatMotif FormatDuFichier(const std::string& nom);

// The command that writes that seed's file: "jeuvie-recensement --motif G
// graine-G.rle", with --limite L when the limit is not the default one.
std::string CommandeDuMotif(int32_t graine, int32_t limite);

// The file's bytes for that seed's start, its fate played up to limite.
std::string TexteDuMotif(int32_t graine, int32_t limite, FormatMotif format);

// The file written to nom, or to sortie when nom is "": 0, else 1 with the
// reason said on erreurs.
int EcrireMotifDeGraine(int32_t graine, int32_t limite, const std::string& nom, std::FILE* sortie,
                        std::FILE* erreurs);
