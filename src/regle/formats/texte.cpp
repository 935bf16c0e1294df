// texte: lines, numbers and cells for the pattern format readers.
#include "regle/formats/texte.h"

#include "regle/grille.h"

bool EstBlanc(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string_view SansBlancs(std::string_view s) {
    while (!s.empty() && EstBlanc(s.front())) s.remove_prefix(1);
    while (!s.empty() && EstBlanc(s.back())) s.remove_suffix(1);
    return s;
}

void SauterBlancs(std::string_view* s) {
    while (!s->empty() && EstBlanc(s->front())) s->remove_prefix(1);
}

// The views point into texte, whose buffer must outlive them. Blank lines are kept as empty views,
// so line k of the text is at index k - 1.
std::vector<std::string_view> DecouperLignes(std::string_view texte) {
    std::vector<std::string_view> lignes;
    while (!texte.empty()) {
        size_t fin = texte.find('\n');
        std::string_view l = texte.substr(0, fin);
        while (!l.empty() && EstBlanc(l.back())) l.remove_suffix(1);
        lignes.push_back(l);
        // Leaves after a last line without \n; a final \n adds no empty line, so "a\nb\n" gives
        // two lines and an empty text none.
        if (fin == std::string_view::npos) break;
        texte.remove_prefix(fin + 1);
    }
    return lignes;
}

bool LireNaturel(std::string_view* s, long* n) {
    if (s->empty() || s->front() < '0' || s->front() > '9') return false;
    long v = 0;
    while (!s->empty() && s->front() >= '0' && s->front() <= '9') {
        // Past the limit, digits are still consumed but no longer added: "2000000000" is read to
        // its end and gives 1073741824.
        if (v < kNombreMax) v = v * 10 + (s->front() - '0');
        s->remove_prefix(1);
    }
    *n = v < kNombreMax ? v : kNombreMax;
    return true;
}

bool LireEntier(std::string_view* s, long* n) {
    bool negatif = !s->empty() && s->front() == '-';
    // Work is done on a copy, so a sign without digits after it leaves both *s and *n untouched.
    std::string_view reste = *s;
    if (!reste.empty() && (reste.front() == '-' || reste.front() == '+')) reste.remove_prefix(1);
    if (!LireNaturel(&reste, n)) return false;
    if (negatif) *n = -*n;
    *s = reste;
    return true;
}

bool MarquerCellule(int16_t* table, long colonne, long ligne) {
    // The bounds are tested on the long values before any index is computed, so negative or
    // saturated coordinates never reach the table.
    if (colonne < 0 || colonne >= kColonnes || ligne < 0 || ligne >= kLignes) return false;
    table[ligne * kColonnes + colonne] = 1;
    return true;
}
