// catalogue: the folder of the rule's remarkable patterns (data/motifs),
// where choice 1 looks for a name that is not a file of the current folder.
//
// The folder is share/jeuvie/motifs beside the program's own bin/ folder once
// installed (found from /proc/self/exe, so a DESTDIR or a moved tree works),
// the source tree's data/motifs for a program run from its build tree, and a
// fixed folder of the page's own file system in the web build.
// Each pattern tells what it does on its first #C line, which the lists of
// the catalogue show beside its name.
// Limitation: only a plain name is looked for there: no '/', not "." or "..",
// so that a name typed can never leave the catalogue's folder. A line is
// read up to kLigneMotifMax characters.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

bool NomDeCatalogue(const char* nom);    // a plain name, one that may be looked for there
std::string DossierCatalogue();          // the catalogue's folder, "" when there is none
FILE* OuvrirDuCatalogue(const char* nom);  // nom in the catalogue; nullptr when not a plain name or not there

// A pattern file as choice 1 finds it: nom itself, else, when nothing of
// that name is in the current folder, the catalogue's file of that name.
FILE* OuvrirMotifOuCatalogue(const char* nom);

std::vector<std::string> NomsDuCatalogue();  // the catalogue's file names, in name order

constexpr size_t kLigneMotifMax = 255;  // characters of a #C line read, the rest dropped
std::string LigneDuMotif(FILE* f);       // the first #C (or #c) line's text from where f is, "" when none
std::string LigneDuCatalogue(const char* nom);  // that of the catalogue's file nom; "" when none or not there
