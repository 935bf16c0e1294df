// life106: Life 1.06 patterns. Reading: the first line is "#Life 1.06";
// every other line is blank, a # comment, or two integers x and y, the cell
// at column 19 + x and row 14 + y. Anything else on a line, or a cell off
// the grid, is bad data. Writing: every live cell in index order.
#include "langue/traduction.h"
#include "regle/formats/formats.h"
#include "regle/formats/refus.h"
#include "regle/formats/texte.h"
#include "regle/grille.h"

namespace {

constexpr long kColonneCentre = kCentre % kColonnes;  // 19
constexpr long kLigneCentre = kCentre / kColonnes;    // 14
const char kEntete[] = "#Life 1.06";

// The number that should start s is not there.
LectureMotif pas_un_nombre(const std::string& texte, std::string_view s, RapportLecture* r) {
    if (!s.empty() && (s.front() == '-' || s.front() == '+'))
        return Refuser(r, texte, s.data(), Phrase(_("signe %s sans chiffre"), Montrer(s).c_str()));
    return Refuser(r, texte, s.data(), CaractereInconnu(s));
}

// One integer at l's start, consumed, and its text as written.
bool lire_nombre(std::string_view* l, long* n, std::string_view* ecrit) {
    const char* debut = l->data();
    if (!LireEntier(l, n)) return false;
    *ecrit = std::string_view(debut, static_cast<size_t>(l->data() - debut));
    return true;
}

// "x y", two integers apart and nothing else, marked on the grid.
LectureMotif lire_cellule(const std::string& texte, std::string_view l, long ligne, int16_t* table,
                          RapportLecture* r) {
    long x, y;
    std::string_view ecrit_x, ecrit_y;
    if (!lire_nombre(&l, &x, &ecrit_x)) return pas_un_nombre(texte, l, r);
    if (l.empty()) return Refuser(r, ligne, 0, _("un seul nombre, « x y » attendu"));
    if (!EstBlanc(l.front())) return Refuser(r, texte, l.data(), CaractereInconnu(l));
    SauterBlancs(&l);
    if (!lire_nombre(&l, &y, &ecrit_y)) return pas_un_nombre(texte, l, r);
    if (!l.empty() && !EstBlanc(l.front())) return Refuser(r, texte, l.data(), CaractereInconnu(l));
    SauterBlancs(&l);
    if (!l.empty()) return Refuser(r, texte, l.data(), Phrase(_("%s en trop après « x y »"), Montrer(l).c_str()));
    if (!MarquerCellule(table, kColonneCentre + x, kLigneCentre + y))
        return Refuser(r, ligne, 0,
                       Phrase(_("la cellule (%s, %s) tombe hors de la grille (x de %ld à %ld, "
                                "y de %ld à %ld)"),
                              std::string(ecrit_x).c_str(), std::string(ecrit_y).c_str(),
                              -kColonneCentre, kColonnes - 1 - kColonneCentre, -kLigneCentre,
                              kLignes - 1 - kLigneCentre));
    return LectureMotif::Valide;
}

}  // namespace

LectureMotif LireLife106(const std::string& texte, int16_t* table, RapportLecture* rapport) {
    RapportLecture ici;
    RapportLecture* r = rapport ? rapport : &ici;
    std::vector<std::string_view> lignes = DecouperLignes(texte);
    if (lignes.empty() || SansBlancs(lignes[0]) != kEntete)
        return Refuser(r, 1, 0, Phrase(_("« %s » attendu en première ligne"), kEntete));
    for (size_t i = 1; i < lignes.size(); ++i) {
        std::string_view l = SansBlancs(lignes[i]);
        if (l.empty() || l.front() == '#') continue;
        if (lire_cellule(texte, l, static_cast<long>(i) + 1, table, r) != LectureMotif::Valide)
            return LectureMotif::Invalide;
    }
    return LectureMotif::Valide;
}

std::string EcrireLife106(const int16_t* table) {
    std::string texte = std::string(kEntete) + "\n";
    for (int i = 0; i < kCellules; ++i)
        if (table[i] != 0)
            texte += std::to_string(i % kColonnes - kColonneCentre) + " " +
                     std::to_string(i / kColonnes - kLigneCentre) + "\n";
    return texte;
}
