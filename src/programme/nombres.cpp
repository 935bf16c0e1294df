// nombres: a count's digits grouped by three, apart as the reader's language
// writes them: a space in French, a comma in English.
#include "programme/nombres.h"

#include "langue/traduction.h"

namespace {

// How a thousand is written; its second character parts the groups.
char Separateur() {
    const char* mille = _("1 000");
    return mille[0] != '\0' && mille[1] != '\0' ? mille[1] : ' ';
}

}  // namespace

std::string NombreEcrit(uint64_t n) {
    const char separateur = Separateur();
    std::string s = std::to_string(n), r;
    for (size_t i = 0; i < s.size(); ++i) {
        if (i > 0 && (s.size() - i) % 3 == 0) r += separateur;
        r += s[i];
    }
    return r;
}

// gettext's plural forms would fall back on the English rule (0 takes the
// plural) for the French source, so the rule is chosen here.
std::string Compter(uint64_t n, const char* singulier, const char* pluriel) {
    bool un = langue::Anglais() ? n == 1 : n < 2;
    return NombreEcrit(n) + ' ' + langue::Traduire(un ? singulier : pluriel);
}
