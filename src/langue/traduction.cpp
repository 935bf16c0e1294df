// traduction: the choice of the language and the lookups in the catalogue.
// Only LC_MESSAGES is taken from the environment (never LC_ALL: LC_NUMERIC
// would change how numbers are read and written), and only while English is
// spoken: otherwise it is put back, so that strerror and the rest of the C
// library say what they said. In the browser the page sets LANG and LANGUAGE
// and writes the catalogue into the program's files; the choice and the
// lookups are the same.
#include "langue/traduction.h"


#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <unordered_map>

#include "langue/choix.h"
#include "langue/cp437.h"
#include "langue/emplacement.h"

#include <libintl.h>
#include <sys/stat.h>

namespace langue {
namespace {

constexpr char kDomaine[] = "jeuvie";

bool a_le_catalogue(const std::string& dossier) {
    struct stat st;
    return stat((dossier + "/en/LC_MESSAGES/" + kDomaine + ".mo").c_str(), &st) == 0;
}

#ifdef __EMSCRIPTEN__
// In the browser the page writes the catalogue it fetched (en.mo) here, and
// only when the page speaks English.
constexpr char kDossierWeb[] = "/usr/share/locale";

std::string dossier_des_catalogues() { return a_le_catalogue(kDossierWeb) ? kDossierWeb : ""; }
#else
// Where the catalogues are: share/locale beside an installed program, else
// the build tree's for a program of this build tree; "" when neither.
std::string dossier_des_catalogues() {
    std::string programme = DossierDuProgramme();
    if (programme.empty()) return "";
    std::string installe = programme + "/" + JEUVIE_LOCALE_RELATIF;
    if (a_le_catalogue(installe)) return installe;
    bool construit = DansLeDossier(programme, JEUVIE_LOCALE_CONSTRUCTION);
    return construit && a_le_catalogue(JEUVIE_LOCALE_CONSTRUIT) ? JEUVIE_LOCALE_CONSTRUIT : "";
}
#endif

bool choisir() {
    const char* avant = std::setlocale(LC_MESSAGES, nullptr);
    std::string garde = avant != nullptr ? avant : "C";
    const char* locale = std::setlocale(LC_MESSAGES, "");
    std::string dossier;
    if (AnglaisDemande(locale, std::getenv("LANGUAGE"))) dossier = dossier_des_catalogues();
    if (dossier.empty()) {
        std::setlocale(LC_MESSAGES, garde.c_str());
        return false;
    }
    bindtextdomain(kDomaine, dossier.c_str());
    bind_textdomain_codeset(kDomaine, "UTF-8");
    return true;
}

const char* chercher(const char* cle) { return dgettext(kDomaine, cle); }

bool anglais() {
    static const bool choisi = choisir();
    return choisi;
}

}  // namespace

bool Anglais() { return anglais(); }

const char* Traduire(const char* texte) { return anglais() ? chercher(texte) : texte; }

const char* Traduire437(const char* texte) {
    if (!anglais()) return texte;
    // The English of each text once converted, by its CP437 text; "" for a
    // text the catalogue lacks. The map's nodes never move.
    static std::mutex verrou;
    static std::unordered_map<std::string, std::string> deja;
    std::lock_guard<std::mutex> garde(verrou);
    auto [place, nouveau] = deja.try_emplace(texte);
    if (nouveau) {
        std::string cle = Cp437VersUtf8(texte);
        const char* anglais = chercher(cle.c_str());
        if (anglais != cle.c_str()) place->second = Utf8VersCp437(anglais);
    }
    return place->second.empty() ? texte : place->second.c_str();
}

}  // namespace langue

#ifdef __EMSCRIPTEN__
// The C library's gettext reads a catalogue through this function, whose
// own version (an mmap) fails on the browser's in-memory files: the
// catalogue is read into memory instead, once, and kept for the program.
extern "C" const unsigned char* __map_file(const char* chemin, size_t* taille) {
    std::FILE* f = std::fopen(chemin, "rb");
    if (f == nullptr) return nullptr;
    unsigned char* octets = nullptr;
    long n = std::fseek(f, 0, SEEK_END) == 0 ? std::ftell(f) : -1;
    if (n > 0 && std::fseek(f, 0, SEEK_SET) == 0) octets = static_cast<unsigned char*>(std::malloc(n));
    if (octets != nullptr && std::fread(octets, 1, n, f) != static_cast<size_t>(n)) {
        std::free(octets);
        octets = nullptr;
    }
    std::fclose(f);
    if (octets != nullptr) *taille = static_cast<size_t>(n);
    return octets;
}
#endif
