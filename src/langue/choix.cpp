// choix: the language asked for, read from the locale's name and gettext's
// LANGUAGE list (which counts only when the locale is not C).
#include "langue/choix.h"

#include <cstring>
#include <string>

namespace langue {
namespace {

enum class Langue { francais, anglais, autre };

// One name of a list ("en_GB.UTF-8", "fr", "C"): its language.
Langue langue_de(const std::string& nom) {
    std::string code = nom.substr(0, nom.find_first_of("_.@"));
    if (code == "en") return Langue::anglais;
    if (code == "fr" || code == "C" || code == "POSIX") return Langue::francais;
    return Langue::autre;
}

bool locale_source(const char* locale) {
    return std::strcmp(locale, "C") == 0 || std::strcmp(locale, "POSIX") == 0;
}

}  // namespace

bool AnglaisDemande(const char* locale, const char* liste) {
    if (locale == nullptr || locale_source(locale)) return false;
    std::string noms = liste != nullptr && *liste ? liste : locale;
    size_t debut = 0;
    while (debut <= noms.size()) {
        size_t fin = noms.find(':', debut);
        if (fin == std::string::npos) fin = noms.size();
        Langue l = langue_de(noms.substr(debut, fin - debut));
        if (l != Langue::autre) return l == Langue::anglais;
        debut = fin + 1;
    }
    return false;
}

}  // namespace langue
