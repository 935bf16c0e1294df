// rle: run-length encoded patterns. Reading: # lines and blank lines, then
// the header "x = W, y = H" with an optional ", rule = ..." (not used), then
// runs: an optional count and a tag, b for empty cells, any other letter for
// live ones, $ for the end of a row; ! ends the pattern (a missing one is the
// end of the file). White space between runs is ignored; a blank or a tab
// after a count drops the count ("3 o" is one cell, as the reference Life
// program reads it), while a line end between them does not. A count of 0, a
// count without its tag, any other character, a live cell outside the W x H
// box and a box wider than 39 or taller than 29 are bad data. Writing: the
// whole board, so that positions survive.
#include <cctype>

#include "jeuvie/formats/formats.h"
#include "jeuvie/formats/texte.h"
#include "jeuvie/grille.h"

namespace {

constexpr size_t kLongueurLigne = 70;  // characters of a written line of runs
const char kEntete[] = "x = 39, y = 29, rule = B345678/S2:P39,29\n";

bool sauter(std::string_view* s, char c) {
    SauterBlancs(s);
    if (s->empty() || s->front() != c) return false;
    s->remove_prefix(1);
    SauterBlancs(s);
    return true;
}

// "x = W, y = H" and an optional ", rule = ...", nothing else on the line.
bool lire_entete(std::string_view l, long* largeur, long* hauteur) {
    if (!sauter(&l, 'x') || !sauter(&l, '=') || !LireNaturel(&l, largeur)) return false;
    if (!sauter(&l, ',') || !sauter(&l, 'y') || !sauter(&l, '=') || !LireNaturel(&l, hauteur))
        return false;
    SauterBlancs(&l);
    if (l.empty()) return true;
    if (!sauter(&l, ',') || l.substr(0, 4) != "rule") return false;
    l.remove_prefix(4);
    return sauter(&l, '=');
}

// Line ends after a count, then whether its tag follows at once: false when
// a blank or a tab stands between them.
bool sauter_fins_de_ligne(std::string_view* s) {
    while (!s->empty() && (s->front() == '\n' || s->front() == '\r')) s->remove_prefix(1);
    return s->empty() || !EstBlanc(s->front());
}

struct Curseur {
    long colonne = 0, ligne = 0;  // within the box
    long largeur, hauteur;        // the box of the header
    long gauche, haut;            // where the box's top-left cell goes on the grid
};

bool vivantes(Curseur* c, long n, int16_t* table) {
    if (c->ligne >= c->hauteur || c->colonne + n > c->largeur) return false;
    for (long k = 0; k < n; ++k, ++c->colonne)
        MarquerCellule(table, c->gauche + c->colonne, c->haut + c->ligne);
    return true;
}

// The runs after the header, up to ! or the end of the text.
bool lire_runs(std::string_view s, Curseur c, int16_t* table) {
    for (;;) {
        SauterBlancs(&s);
        if (s.empty()) return true;
        long n = 1;
        bool compte = LireNaturel(&s, &n);
        if (compte && n == 0) return false;
        if (compte && !sauter_fins_de_ligne(&s)) continue;  // a blank drops the count
        if (s.empty()) return false;  // a count without its tag
        char t = s.front();
        s.remove_prefix(1);
        if (t == '!') return !compte;
        if (t == '$') {
            c.ligne = std::min(c.ligne + n, kNombreMax);
            c.colonne = 0;
        } else if (t == 'b') {
            c.colonne = std::min(c.colonne + n, kNombreMax);
        } else if (std::isalpha(static_cast<unsigned char>(t))) {
            if (!vivantes(&c, n, table)) return false;
        } else {
            return false;
        }
    }
}

// --- writing -----------------------------------------------------------------------

class Sortie {
  public:
    explicit Sortie(std::string* texte) : texte_(texte) {}
    // One run: its count when more than one, then its tag; never split.
    void run(int n, char tag) {
        std::string r = n > 1 ? std::to_string(n) : std::string();
        r += tag;
        if (ligne_ + r.size() > kLongueurLigne) {
            *texte_ += '\n';
            ligne_ = 0;
        }
        *texte_ += r;
        ligne_ += r.size();
    }

  private:
    std::string* texte_;
    size_t ligne_ = 0;
};

// The runs of one row, its empty cells at the end left out.
void ecrire_ligne(const int16_t* ligne, Sortie* sortie) {
    int c = 0;
    while (c < kColonnes) {
        bool vivante = ligne[c] != 0;
        int debut = c;
        while (c < kColonnes && (ligne[c] != 0) == vivante) ++c;
        if (vivante || c < kColonnes) sortie->run(c - debut, vivante ? 'o' : 'b');
    }
}

bool ligne_vide(const int16_t* ligne) {
    for (int c = 0; c < kColonnes; ++c)
        if (ligne[c] != 0) return false;
    return true;
}

}  // namespace

LectureMotif LireRle(const std::string& texte, int16_t* table) {
    std::string_view reste = texte;
    for (;;) {
        size_t fin = reste.find('\n');
        std::string_view l = SansBlancs(reste.substr(0, fin));
        reste.remove_prefix(fin == std::string_view::npos ? reste.size() : fin + 1);
        if (!l.empty() && l.front() != '#') {
            Curseur c;
            if (!lire_entete(l, &c.largeur, &c.hauteur)) return LectureMotif::Invalide;
            if (c.largeur > kColonnes || c.hauteur > kLignes) return LectureMotif::Invalide;
            c.gauche = (kColonnes - c.largeur) / 2;
            c.haut = (kLignes - c.hauteur) / 2;
            return lire_runs(reste, c, table) ? LectureMotif::Valide : LectureMotif::Invalide;
        }
        if (fin == std::string_view::npos) return LectureMotif::Invalide;  // no header
    }
}

std::string EcrireRle(const int16_t* table) {
    std::string texte = kEntete;
    Sortie sortie(&texte);
    int fins = 0;  // row ends not written yet
    for (int r = 0; r < kLignes; ++r) {
        const int16_t* ligne = table + r * kColonnes;
        if (!ligne_vide(ligne)) {
            if (fins > 0) sortie.run(fins, '$');
            ecrire_ligne(ligne, &sortie);
            fins = 0;
        }
        ++fins;
    }
    sortie.run(1, '!');
    texte += '\n';
    return texte;
}
