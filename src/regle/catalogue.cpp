// catalogue: finding the catalogue's folder, listing and opening its files.
#include "regle/catalogue.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "langue/emplacement.h"
#include "regle/formats/fichier.h"

namespace {

#ifndef JEUVIE_CATALOGUE_FIXE
bool est_dossier(const std::string& chemin) {
    struct stat st;
    return stat(chemin.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

#endif

}  // namespace

bool NomDeCatalogue(const char* nom) {
    return nom[0] != '\0' && std::strchr(nom, '/') == nullptr && std::strcmp(nom, ".") != 0 &&
           std::strcmp(nom, "..") != 0;
}

std::string DossierCatalogue() {
#ifdef JEUVIE_CATALOGUE_FIXE
    return JEUVIE_CATALOGUE_FIXE;
#else
    std::string programme = langue::DossierDuProgramme();
    if (programme.empty()) return "";
    std::string installe = programme + "/" + JEUVIE_CATALOGUE_RELATIF;
    if (est_dossier(installe)) return installe;
    if (langue::DansLeDossier(programme, JEUVIE_CATALOGUE_CONSTRUCTION) && est_dossier(JEUVIE_CATALOGUE_SOURCES))
        return JEUVIE_CATALOGUE_SOURCES;
    return "";
#endif
}

FILE* OuvrirDuCatalogue(const char* nom) {
    if (!NomDeCatalogue(nom)) return nullptr;
    std::string dossier = DossierCatalogue();
    if (dossier.empty()) return nullptr;
    return OuvrirMotif((dossier + "/" + nom).c_str());
}

FILE* OuvrirMotifOuCatalogue(const char* nom) {
    if (FILE* f = OuvrirMotif(nom)) return f;
    // Only a name with nothing behind it here: a folder or a FIFO of that
    // name stays refused, as it always was.
    struct stat st;
    if (lstat(nom, &st) == 0 || errno != ENOENT) return nullptr;
    return OuvrirDuCatalogue(nom);
}

std::vector<std::string> NomsDuCatalogue() {
    std::vector<std::string> noms;
    std::string dossier = DossierCatalogue();
    if (dossier.empty()) return noms;
    DIR* d = opendir(dossier.c_str());
    if (!d) return noms;
    while (dirent* e = readdir(d)) {
        std::string n = e->d_name;
        if (n[0] == '.' || !NomDeCatalogue(n.c_str())) continue;
        noms.push_back(n);
    }
    closedir(d);
    std::sort(noms.begin(), noms.end());
    return noms;
}

std::string LigneDuMotif(FILE* f) {
    char ligne[kLigneMotifMax + 5];  // "#C ", the text, its end of line and the zero
    bool debut = true;  // fgets gave the beginning of a line, not the rest of a long one
    while (std::fgets(ligne, sizeof ligne, f)) {
        size_t n = std::strlen(ligne);
        bool entiere = n > 0 && ligne[n - 1] == '\n';
        bool commentaire = debut && ligne[0] == '#' && (ligne[1] == 'C' || ligne[1] == 'c');
        debut = entiere;
        if (!commentaire) continue;
        while (n > 0 && (ligne[n - 1] == '\n' || ligne[n - 1] == '\r')) ligne[--n] = '\0';
        const char* texte = ligne + 2;
        while (*texte == ' ') ++texte;
        return std::string(texte).substr(0, kLigneMotifMax);
    }
    return "";
}

std::string LigneDuCatalogue(const char* nom) {
    FILE* f = OuvrirDuCatalogue(nom);
    if (!f) return "";
    std::string ligne = LigneDuMotif(f);
    std::fclose(f);
    return ligne;
}
