// rle: run-length encoded patterns. Reading: # lines and blank lines, then
// the header "x = W, y = H" with an optional ", rule = ..." (told, not used), then
// runs: an optional count and a tag, b for empty cells, any other letter for
// live ones, $ for the end of a row; ! ends the pattern (a missing one is the
// end of the file). White space between runs is ignored; a blank or a tab
// after a count drops the count ("3 o" is one cell, as the reference Life
// program reads it), while a line end between them does not. A count of 0, a
// count without its tag, any other character, a live cell outside the W x H
// box and a box wider than 39 or taller than 29 are bad data. Writing: the
// whole board, so that positions survive.
#include <cctype>

#include "langue/traduction.h"
#include "regle/formats/formats.h"
#include "regle/formats/refus.h"
#include "regle/formats/texte.h"
#include "regle/grille.h"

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

// The header's fields: the box, its sizes as written, and the rule.
struct Entete {
    long largeur = 0, hauteur = 0;
    std::string_view x, y;   // the sizes as written
    std::string_view regle;  // as written, "" without one
};

// A size, consumed, and its digits as written.
bool lire_taille(std::string_view* l, long* n, std::string_view* ecrit) {
    const char* debut = l->data();
    if (!LireNaturel(l, n)) return false;
    *ecrit = std::string_view(debut, static_cast<size_t>(l->data() - debut));
    return true;
}

// "x = W, y = H" and an optional ", rule = ...", nothing else on the line;
// when it is not that, *l is left where it went wrong.
bool lire_entete(std::string_view* l, Entete* e) {
    if (!sauter(l, 'x') || !sauter(l, '=') || !lire_taille(l, &e->largeur, &e->x)) return false;
    if (!sauter(l, ',') || !sauter(l, 'y') || !sauter(l, '=') ||
        !lire_taille(l, &e->hauteur, &e->y))
        return false;
    SauterBlancs(l);
    if (l->empty()) return true;
    if (!sauter(l, ',') || l->substr(0, 4) != "rule") return false;
    l->remove_prefix(4);
    if (!sauter(l, '=')) return false;
    e->regle = *l;
    return true;
}

// Line ends after a count, then whether its tag follows at once: false when
// a blank or a tab stands between them.
bool sauter_fins_de_ligne(std::string_view* s) {
    while (!s->empty() && (s->front() == '\n' || s->front() == '\r')) s->remove_prefix(1);
    return s->empty() || !EstBlanc(s->front());
}

struct Curseur {
    long colonne = 0, ligne = 0;  // within the box
    Entete entete;                // the box of the header
    long gauche, haut;            // where the box's top-left cell goes on the grid
};

// Why n live cells from the cursor leave the box.
std::string hors_du_cadre(const Curseur& c, long n, std::string_view compte) {
    const Entete& e = c.entete;
    std::string y(e.y), x(e.x);
    if (c.ligne >= e.hauteur)
        return Phrase(_("l'en-tête annonce y = %s, le motif a au moins %ld rangées"), y.c_str(),
                      c.ligne + 1);
    if (!compte.empty() && c.colonne < e.largeur)
        return Phrase(_("l'en-tête annonce x = %s, le compte %s porte la rangée %ld à %ld cellules"),
                      x.c_str(), std::string(compte).c_str(), c.ligne + 1, c.colonne + n);
    return Phrase(_("l'en-tête annonce x = %s, la rangée %ld en a %ld"), x.c_str(), c.ligne + 1,
                  c.colonne + n);
}

bool vivantes(Curseur* c, long n, int16_t* table) {
    if (c->ligne >= c->entete.hauteur || c->colonne + n > c->entete.largeur) return false;
    for (long k = 0; k < n; ++k, ++c->colonne)
        MarquerCellule(table, c->gauche + c->colonne, c->haut + c->ligne);
    return true;
}

// The runs after the header, up to ! or the end of the text.
LectureMotif lire_runs(const std::string& texte, std::string_view s, Curseur c, int16_t* table,
                       RapportLecture* r) {
    for (;;) {
        SauterBlancs(&s);
        if (s.empty()) return LectureMotif::Valide;
        const char* debut = s.data();
        long n = 1;
        std::string_view compte;
        bool avec_compte = lire_taille(&s, &n, &compte);
        if (avec_compte && n == 0)
            return Refuser(r, texte, debut, _("compte 0, un compte vaut au moins 1"));
        if (avec_compte && !sauter_fins_de_ligne(&s)) continue;  // a blank drops the count
        if (s.empty())
            return Refuser(r, texte, debut,
                           Phrase(_("compte %s sans rien après, le fichier finit"),
                                  std::string(compte).c_str()));
        std::string_view tag = s;
        s.remove_prefix(1);
        if (tag.front() == '!') {
            if (!avec_compte) return LectureMotif::Valide;
            return Refuser(r, texte, debut, Phrase(_("compte %s devant « ! »"), std::string(compte).c_str()));
        }
        if (tag.front() == '$') {
            c.ligne = std::min(c.ligne + n, kNombreMax);
            c.colonne = 0;
        } else if (tag.front() == 'b') {
            c.colonne = std::min(c.colonne + n, kNombreMax);
        } else if (std::isalpha(static_cast<unsigned char>(tag.front()))) {
            if (!vivantes(&c, n, table))
                return Refuser(r, texte, debut, hors_du_cadre(c, n, compte));
        } else {
            return Refuser(r, texte, tag.data(), CaractereInconnu(tag));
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

const char kEnteteAttendu[] = N_("« x = largeur, y = hauteur » attendu");

// The header's line l (line numero of texte) and the runs after it, in reste.
LectureMotif lire_motif(const std::string& texte, std::string_view l, long numero,
                        std::string_view reste, int16_t* table, RapportLecture* r) {
    Curseur c;
    std::string_view vue = l;
    if (!lire_entete(&vue, &c.entete)) {
        if (vue.empty())
            return Refuser(r, numero, 0, Phrase(_("en-tête incomplet, %s"), _(kEnteteAttendu)));
        return Refuser(r, texte, vue.data(), Phrase(_("en-tête mal formé, %s"), _(kEnteteAttendu)));
    }
    r->regle = std::string(c.entete.regle);
    if (c.entete.largeur > kColonnes)
        return Refuser(r, numero, 0,
                       Phrase(_("l'en-tête annonce x = %s, la grille a %d colonnes"),
                              std::string(c.entete.x).c_str(), kColonnes));
    if (c.entete.hauteur > kLignes)
        return Refuser(r, numero, 0,
                       Phrase(_("l'en-tête annonce y = %s, la grille a %d rangées"),
                              std::string(c.entete.y).c_str(), kLignes));
    c.gauche = (kColonnes - c.entete.largeur) / 2;
    c.haut = (kLignes - c.entete.hauteur) / 2;
    return lire_runs(texte, reste, c, table, r);
}

}  // namespace

LectureMotif LireRle(const std::string& texte, int16_t* table, RapportLecture* rapport) {
    RapportLecture ici;
    RapportLecture* r = rapport ? rapport : &ici;
    std::string_view reste = texte;
    for (long numero = 1;; ++numero) {
        size_t fin = reste.find('\n');
        std::string_view l = SansBlancs(reste.substr(0, fin));
        reste.remove_prefix(fin == std::string_view::npos ? reste.size() : fin + 1);
        if (!l.empty() && l.front() != '#') return lire_motif(texte, l, numero, reste, table, r);
        if (fin == std::string_view::npos)
            return Refuser(r, 0, 0, Phrase(_("aucun en-tête, %s"), _(kEnteteAttendu)));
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
