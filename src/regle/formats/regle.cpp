// regle: a rule's birth and survival counts read from its spellings, and
// compared with the game's.
#include "regle/formats/regle.h"

#include <cctype>
#include <optional>

#include "langue/traduction.h"
#include "regle/formats/refus.h"
#include "regle/formats/texte.h"

// EstRegleDuJeu parses this text for its comparison and AvisRegle quotes it, so it must stay a
// spelling lire_lettres accepts.
const char kRegleDuJeu[] = "B345678/S2";

namespace {

const char kPlanDuJeu[] = "P39,29";

struct Comptes {
    unsigned naissance = 0, survie = 0;  // bit n: with n neighbours
    bool operator==(const Comptes&) const = default;
};

// Digits 0..8 at s's start, consumed, as bits.
unsigned lire_chiffres(std::string_view* s) {
    // One bit per count makes order and repeats indifferent: "345678" and "876543" both give
    // 0x1F8, "2" gives 0x4. A 9 is left in s for the caller to refuse.
    unsigned bits = 0;
    for (; !s->empty() && s->front() >= '0' && s->front() <= '8'; s->remove_prefix(1))
        bits |= 1u << (s->front() - '0');
    return bits;
}

// "Bxxx/Sxxx" or "Sxxx/Bxxx", any case, the slash optional.
std::optional<Comptes> lire_lettres(std::string_view s) {
    Comptes c;
    bool vu_b = false, vu_s = false;
    while (!s.empty()) {
        char lettre = static_cast<char>(std::toupper(static_cast<unsigned char>(s.front())));
        s.remove_prefix(1);
        // A character other than B or S has no flag, and a flag already set means a repeated
        // letter; both refuse the rule.
        bool* vu = lettre == 'B' ? &vu_b : lettre == 'S' ? &vu_s : nullptr;
        if (!vu || *vu) return std::nullopt;
        *vu = true;
        (lettre == 'B' ? c.naissance : c.survie) = lire_chiffres(&s);
        // A slash is skipped only while one letter is still to come. In "B3/S2/" the last one
        // stays, is read as a letter on the next turn and refused.
        if (!s.empty() && s.front() == '/' && !(vu_b && vu_s)) s.remove_prefix(1);
    }
    // Both letters are required, but either may have no digits: "B3/S" is a rule where nothing
    // survives.
    if (!vu_b || !vu_s) return std::nullopt;
    return c;
}

// "xxx/xxx": survival then birth, digits alone.
std::optional<Comptes> lire_chiffres_seuls(std::string_view s) {
    unsigned survie = lire_chiffres(&s);
    if (s.empty() || s.front() != '/') return std::nullopt;
    s.remove_prefix(1);
    unsigned naissance = lire_chiffres(&s);
    if (!s.empty()) return std::nullopt;
    // The text gives survival first while Comptes holds birth first, so the two change places
    // here.
    return Comptes{naissance, survie};
}

bool meme_texte(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) !=
            std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

bool EstRegleDuJeu(std::string_view regle) {
    regle = SansBlancs(regle);
    // No rule named counts as the game's. This is tested before the cut at the colon, so ":P39,29"
    // alone, which names no counts, is refused further down.
    if (regle.empty()) return true;
    size_t deux_points = regle.find(':');
    if (deux_points != std::string_view::npos) {
        // Case and outer white space are forgiven here, but not a blank inside, as in "P39, 29".
        if (!meme_texte(SansBlancs(regle.substr(deux_points + 1)), kPlanDuJeu)) return false;
        regle = SansBlancs(regle.substr(0, deux_points));
    }
    bool lettres = !regle.empty() && !std::isdigit(static_cast<unsigned char>(regle.front()));
    std::optional<Comptes> c = lettres ? lire_lettres(regle) : lire_chiffres_seuls(regle);
    // Two empty optionals compare equal, so c is tested first to keep an unreadable rule from
    // depending on the comparison.
    return c && c == lire_lettres(kRegleDuJeu);
}

std::string AvisRegle(std::string_view regle) {
    return Phrase(_("règle %s du fichier, le jeu suit %s ; le motif n'évoluera pas comme prévu"),
                  std::string(SansBlancs(regle)).c_str(), kRegleDuJeu);
}
