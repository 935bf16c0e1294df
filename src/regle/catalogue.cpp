// catalogue: finding the catalogue's folder, listing and opening its files.
#include "regle/catalogue.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "regle/formats/fichier.h"

namespace {

#ifndef JEUVIE_CATALOGUE_FIXE
bool est_dossier(const std::string& chemin) {
    struct stat st;
    return stat(chemin.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The folder of the running program, links resolved; "" when unknown.
std::string dossier_du_programme() {
    char chemin[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", chemin, sizeof chemin - 1);
    if (n <= 0) return "";
    std::string s(chemin, static_cast<size_t>(n));
    size_t barre = s.rfind('/');
    return barre == std::string::npos ? "" : s.substr(0, barre);
}

// dossier lies in the build tree the program was built in.
bool dans_la_construction(const std::string& dossier) {
    char racine[PATH_MAX];
    if (!realpath(JEUVIE_CATALOGUE_CONSTRUCTION, racine)) return false;
    std::string r = racine;
    return dossier == r || dossier.compare(0, r.size() + 1, r + "/") == 0;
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
    std::string programme = dossier_du_programme();
    if (programme.empty()) return "";
    std::string installe = programme + "/" + JEUVIE_CATALOGUE_RELATIF;
    if (est_dossier(installe)) return installe;
    if (dans_la_construction(programme) && est_dossier(JEUVIE_CATALOGUE_SOURCES))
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
