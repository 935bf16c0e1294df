// valeurs: option values read and refused.
#include "programme/valeurs.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "langue/traduction.h"

// Turns argument text into option values: ValeurOption finds the text, then EntierOption parses it
// with Entier and has RefuserValeur explain a failure.
const char* ValeurOption(int argc, const char* const* argv, int& i, const char* nom) {
    const char* a = argv[i];
    size_t n = std::strlen(nom);
    if (std::strncmp(a, nom, n) != 0) return nullptr;
    if (a[n] == '=' && nom[1] == '-') return a + n + 1;
    // A short option takes whatever is attached: "-j4" gives "4", but "-j=4" gives "=4", which
    // Entier refuses.
    if (a[n] != '\0' && nom[1] != '-') return a + n;
    // A longer long option that merely starts with nom is another argument.
    if (a[n] != '\0') return nullptr;
    return i + 1 < argc ? argv[++i] : "";
}

std::optional<long> Entier(const char* texte, long lo, long hi) {
    if (!texte || !*texte) return std::nullopt;
    char* fin = nullptr;
    errno = 0;
    long n = std::strtol(texte, &fin, 10);
    // errno catches a number too large for long, *fin trailing text such as the x of "12x".
    if (errno || *fin || n < lo || n > hi) return std::nullopt;
    return n;
}

std::nullopt_t RefuserValeur(const Programme& p, const char* option, const char* v,
                             const std::string& attendu) {
    if (*v)
        std::fprintf(stderr, _("%s : valeur refusée pour %s : %s (%s)\n\n"), p.nom, option, v,
                     attendu.c_str());
    else
        std::fprintf(stderr, _("%s : valeur manquante pour %s (%s)\n\n"), p.nom, option,
                     attendu.c_str());
    AfficherUsage(stderr, p);
    return std::nullopt;
}

std::optional<long> EntierOption(const Programme& p, const char* option, const char* v, long lo,
                                 long hi) {
    auto n = Entier(v, lo, hi);
    if (!n) {
        char attendu[128];
        std::snprintf(attendu, sizeof attendu, _("un entier de %ld à %ld attendu"), lo, hi);
        RefuserValeur(p, option, v, attendu);
    }
    // Empty after a refusal, whose message and usage are already printed.
    return n;
}

int FilsParDefaut() {
    unsigned n = std::thread::hardware_concurrency();
    // hardware_concurrency gives 0 when the count is unknown.
    return n ? int(n) : 1;
}
