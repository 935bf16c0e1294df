// life106: Life 1.06 patterns. Reading: the first line is "#Life 1.06";
// every other line is blank, a # comment, or two integers x and y, the cell
// at column 19 + x and row 14 + y. Anything else on a line, or a cell off
// the grid, is bad data. Writing: every live cell in index order.
#include "jeuvie/formats/formats.h"
#include "jeuvie/formats/texte.h"
#include "jeuvie/grille.h"

namespace {

constexpr long kColonneCentre = kCentre % kColonnes;  // 19
constexpr long kLigneCentre = kCentre / kColonnes;    // 14
const char kEntete[] = "#Life 1.06";

// "x y": two integers apart, nothing else.
bool lire_paire(std::string_view l, long* x, long* y) {
    if (!LireEntier(&l, x) || l.empty() || !EstBlanc(l.front())) return false;
    SauterBlancs(&l);
    return LireEntier(&l, y) && l.empty();
}

}  // namespace

LectureMotif LireLife106(const std::string& texte, int16_t* table) {
    std::vector<std::string_view> lignes = DecouperLignes(texte);
    if (lignes.empty() || SansBlancs(lignes[0]) != kEntete) return LectureMotif::Invalide;
    for (size_t i = 1; i < lignes.size(); ++i) {
        std::string_view l = SansBlancs(lignes[i]);
        if (l.empty() || l.front() == '#') continue;
        long x, y;
        if (!lire_paire(l, &x, &y)) return LectureMotif::Invalide;
        if (!MarquerCellule(table, kColonneCentre + x, kLigneCentre + y))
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
