// jeuvie: the game's own pattern format, the list of cell indices that a
// save writes and choice 1 reads (formats.h says both ways).
#include <cctype>
#include <cstring>

#include "langue/traduction.h"
#include "regle/formats/formats.h"
#include "regle/formats/refus.h"
#include "regle/grille.h"

namespace {

constexpr size_t kChiffresMontres = 24;  // digits of an index a refusal repeats

bool blanc(int c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}
bool chiffre(int c) {
    return c >= '0' && c <= '9';
}

// The stream read byte by byte, with the line and column of the last byte.
struct Flux {
    FILE* f;
    long ligne = 1, colonne = 0;
    int suivant() {
        int c = std::getc(f);
        if (c == '\n') {
            ++ligne;
            colonne = 0;
        } else if (c != EOF && (c & 0xC0) != 0x80) {
            ++colonne;
        }
        return c;
    }
};

// The fault at the byte c just read, with the bytes of its character after it.
LectureMotif inconnu(Flux* flux, int c, RapportLecture* r) {
    std::string caractere(1, static_cast<char>(c));
    for (int k = 0; k < 3 && c >= 0xC0; ++k) {
        int suite = std::getc(flux->f);
        if (suite == EOF) break;
        caractere += static_cast<char>(suite);
    }
    return Refuser(r, flux->ligne, flux->colonne, CaractereInconnu(caractere));
}

// One item starting with c: an optional sign and decimal digits, ended by white
// space or the end of the file. A value past the grid stays past it, never wraps.
LectureMotif lire_indice(Flux* flux, int c, int* indice, RapportLecture* r) {
    long ligne = flux->ligne, colonne = flux->colonne;
    bool negatif = c == '-';
    std::string texte;
    if (c == '-' || c == '+') {
        texte += static_cast<char>(c);
        c = flux->suivant();
    }
    if (!chiffre(c)) {
        if (std::ferror(flux->f)) return LectureMotif::Illisible;
        if (!texte.empty() && (c == EOF || blanc(c)))
            return Refuser(r, ligne, colonne, Phrase(_("signe « %s » sans chiffre"), texte.c_str()));
        return inconnu(flux, c, r);
    }
    long valeur = 0;
    for (; chiffre(c); c = flux->suivant()) {
        if (valeur < kCellules) valeur = valeur * 10 + (c - '0');
        if (texte.size() < kChiffresMontres) texte += static_cast<char>(c);
    }
    if (c == EOF && std::ferror(flux->f)) return LectureMotif::Illisible;
    if (c != EOF && !blanc(c)) return inconnu(flux, c, r);
    if ((negatif && valeur != 0) || valeur >= kCellules)
        return Refuser(
            r, ligne, colonne,
            Phrase(_("indice %s hors de la grille (0 à %d)"), texte.c_str(), kCellules - 1));
    *indice = static_cast<int>(valeur);
    return LectureMotif::Valide;
}

}  // namespace

LectureMotif LireMotif(FILE* f, int16_t* table, RapportLecture* rapport) {
    RapportLecture ici;
    RapportLecture* r = rapport ? rapport : &ici;
    Flux flux{f};
    for (;;) {
        int c = flux.suivant();
        while (c != EOF && blanc(c)) c = flux.suivant();
        if (c == EOF) return std::ferror(f) ? LectureMotif::Illisible : LectureMotif::Valide;
        int indice = 0;
        LectureMotif lu = lire_indice(&flux, c, &indice, r);
        if (lu != LectureMotif::Valide) return lu;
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
