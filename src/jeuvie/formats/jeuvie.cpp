// jeuvie: the game's own pattern format, the list of cell indices that a
// save writes and choice 1 reads (formats.h says both ways).
#include <cctype>
#include <cstring>

#include "jeuvie/formats/formats.h"
#include "jeuvie/grille.h"

namespace {

bool blanc(int c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}
bool chiffre(int c) {
    return c >= '0' && c <= '9';
}

// One item starting with c: an optional sign and decimal digits, ended by white
// space or the end of the file. A value past the grid stays past it, never wraps.
LectureMotif lire_indice(FILE* f, int c, int* indice) {
    bool negatif = c == '-';
    if (c == '-' || c == '+') c = std::getc(f);
    if (!chiffre(c)) return std::ferror(f) ? LectureMotif::Illisible : LectureMotif::Invalide;
    long valeur = 0;
    for (; chiffre(c); c = std::getc(f))
        if (valeur < kCellules) valeur = valeur * 10 + (c - '0');
    if (c == EOF && std::ferror(f)) return LectureMotif::Illisible;
    if (c != EOF && !blanc(c)) return LectureMotif::Invalide;
    if (negatif && valeur != 0) return LectureMotif::Invalide;
    if (valeur >= kCellules) return LectureMotif::Invalide;
    *indice = static_cast<int>(valeur);
    return LectureMotif::Valide;
}

}  // namespace

LectureMotif LireMotif(FILE* f, int16_t* table) {
    for (;;) {
        int c = std::getc(f);
        while (c != EOF && blanc(c)) c = std::getc(f);
        if (c == EOF) return std::ferror(f) ? LectureMotif::Illisible : LectureMotif::Valide;
        int indice = 0;
        LectureMotif r = lire_indice(f, c, &indice);
        if (r != LectureMotif::Valide) return r;
        table[indice] = 1;
    }
}

size_t FormaterMotif(const int16_t* sauv, char* texte, size_t taille) {
    size_t n = 0;
    for (int i = 0; i < kCellules; ++i) {
        if (sauv[i] == 0) continue;
        char nombre[8];
        int lu = std::snprintf(nombre, sizeof nombre, "%d ", i);
        if (lu <= 0 || n + static_cast<size_t>(lu) >= taille) break;
        std::memcpy(texte + n, nombre, static_cast<size_t>(lu));
        n += static_cast<size_t>(lu);
    }
    if (taille > 0) texte[n] = '\0';
    return n;
}
