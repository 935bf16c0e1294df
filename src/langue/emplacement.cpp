// emplacement: the running program's folder from /proc/self/exe.
#include "langue/emplacement.h"

#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

namespace langue {

std::string DossierDuProgramme() {
    char chemin[PATH_MAX];
    // readlink writes no terminating zero, so the string below is built from the count n.
    ssize_t n = readlink("/proc/self/exe", chemin, sizeof chemin - 1);
    if (n <= 0) return "";
    std::string s(chemin, static_cast<size_t>(n));
    size_t barre = s.rfind('/');
    return barre == std::string::npos ? "" : s.substr(0, barre);
}

bool DansLeDossier(const std::string& dossier, const char* racine) {
    char reel[PATH_MAX];
    // Links in racine are resolved because dossier comes with its own resolved; a racine that
    // doesn't exist gives false.
    if (realpath(racine, reel) == nullptr) return false;
    std::string r = reel;
    // The added slash keeps /a/bc from counting as under /a/b.
    return dossier == r || dossier.compare(0, r.size() + 1, r + "/") == 0;
}

}  // namespace langue
