// cells: plaintext patterns. Reading: lines starting with ! are comments;
// every other line is a row of '.' (empty) and 'O' or '*' (live), white
// space at its end dropped; an empty line is an empty row, but the blank
// lines before the first line and after the last row that holds anything are
// not part of the box. The box is
// the longest row wide. Any other character, or a box wider than 39 or taller
// than 29, is bad data. Writing: all 29 rows of 39 cells.
#include <algorithm>

#include "jeuvie/formats/formats.h"
#include "jeuvie/formats/texte.h"
#include "jeuvie/grille.h"

namespace {

bool vivante(char c) {
    return c == 'O' || c == '*';
}

}  // namespace

LectureMotif LireCells(const std::string& texte, int16_t* table) {
    std::vector<std::string_view> rangees;
    for (std::string_view l : DecouperLignes(texte))
        if (l.empty() || l.front() != '!') rangees.push_back(l);
    while (!rangees.empty() && rangees.back().empty()) rangees.pop_back();
    size_t largeur = 0;
    for (std::string_view r : rangees) {
        largeur = std::max(largeur, r.size());
        for (char c : r)
            if (c != '.' && !vivante(c)) return LectureMotif::Invalide;
    }
    if (largeur > static_cast<size_t>(kColonnes) || rangees.size() > static_cast<size_t>(kLignes))
        return LectureMotif::Invalide;
    long gauche = (kColonnes - static_cast<long>(largeur)) / 2;
    long haut = (kLignes - static_cast<long>(rangees.size())) / 2;
    for (size_t y = 0; y < rangees.size(); ++y)
        for (size_t x = 0; x < rangees[y].size(); ++x)
            if (vivante(rangees[y][x]))
                MarquerCellule(table, gauche + static_cast<long>(x), haut + static_cast<long>(y));
    return LectureMotif::Valide;
}

std::string EcrireCells(const int16_t* table) {
    std::string texte;
    for (int i = 0; i < kCellules; ++i) {
        texte += table[i] != 0 ? 'O' : '.';
        if (i % kColonnes == kColonnes - 1) texte += '\n';
    }
    return texte;
}
