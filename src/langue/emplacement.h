// emplacement: where the running program is, for the data installed beside
// it (the catalogue of its words, the catalogue of patterns) and for the
// same data in the build tree a program of that tree was built in.
// Limitation: Linux only (/proc/self/exe); elsewhere the folder is unknown.
#pragma once

#include <string>

namespace langue {

std::string DossierDuProgramme();                                 // its folder, links resolved; "" when unknown
bool DansLeDossier(const std::string& dossier, const char* racine);  // dossier is racine or lies under it

}  // namespace langue
