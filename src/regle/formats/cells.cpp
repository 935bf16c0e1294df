// cells: plaintext patterns. Reading: lines starting with ! are comments;
// every other line is a row of '.' (empty) and 'O' or '*' (live), white
// space at its end dropped; an empty line is an empty row, but the blank
// lines before the first line and after the last row that holds anything are
// not part of the box. The box is
// the longest row wide. Any other character, or a box wider than 39 or taller
// than 29, is bad data. Writing: all 29 rows of 39 cells.
#include <algorithm>

#include "langue/traduction.h"
#include "regle/formats/formats.h"
#include "regle/formats/refus.h"
#include "regle/formats/texte.h"
#include "regle/grille.h"

namespace {

bool vivante(char c) {
    return c == 'O' || c == '*';
}

// Each row with its line in the text, from 1.
struct Rangee {
    std::string_view texte;
    long ligne;
};

// The first fault of a row: an unknown character, or more cells than the grid is wide.
LectureMotif verifier(const std::string& texte, const Rangee& r, RapportLecture* rapport) {
    for (const char& c : r.texte)
        if (c != '.' && !vivante(c))
            return Refuser(rapport, texte, &c,
                           CaractereInconnu(std::string_view(&c, r.texte.end() - &c)));
    if (r.texte.size() > static_cast<size_t>(kColonnes))
        return Refuser(rapport, r.ligne, 0,
                       Phrase(_("%zu colonnes, la grille en a %d"), r.texte.size(), kColonnes));
    return LectureMotif::Valide;
}

}  // namespace

LectureMotif LireCells(const std::string& texte, int16_t* table, RapportLecture* rapport) {
    RapportLecture ici;
    RapportLecture* r = rapport ? rapport : &ici;
    std::vector<Rangee> rangees;
    long numero = 0;
    for (std::string_view l : DecouperLignes(texte)) {
        ++numero;
        if (l.empty() || l.front() != '!') rangees.push_back({l, numero});
    }
    while (!rangees.empty() && rangees.back().texte.empty()) rangees.pop_back();
    size_t largeur = 0;
    for (const Rangee& rangee : rangees) {
        largeur = std::max(largeur, rangee.texte.size());
        if (verifier(texte, rangee, r) != LectureMotif::Valide) return LectureMotif::Invalide;
    }
    if (rangees.size() > static_cast<size_t>(kLignes))
        return Refuser(r, rangees[kLignes].ligne, 0,
                       Phrase(_("rangée %d, la grille en a %d"), kLignes + 1, kLignes));
    long gauche = (kColonnes - static_cast<long>(largeur)) / 2;
    long haut = (kLignes - static_cast<long>(rangees.size())) / 2;
    for (size_t y = 0; y < rangees.size(); ++y)
        for (size_t x = 0; x < rangees[y].texte.size(); ++x)
            if (vivante(rangees[y].texte[x]))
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
