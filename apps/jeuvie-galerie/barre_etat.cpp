// barre_etat: "Souris  x = ...  y = ...  boutons = ...", cleared and written
// again only when the reading differs from what the line shows.
#include "barre_etat.h"

#include <cstring>

#include "commun/trace.h"
#include "disposition.h"
#include "perso/chaine.h"
#include "textes.h"

namespace {

// Builds the status line from a mouse reading and repaints its zone. The values last drawn stay in
// BarreEtat, which the next call compares with the new reading before drawing again.
constexpr size_t kTaille = 64;

void ajouter(char* texte, const char* morceau) {
    // strncat writes its zero byte beyond the count, hence the - 1: with 60 characters in place,
    // at most 3 more go in and the rest is cut.
    std::strncat(texte, morceau, kTaille - 1 - std::strlen(texte));
}

void ajouter_nombre(char* texte, int16_t n, int16_t largeur) {
    char chiffres[30];
    inttostr(chiffres, n, largeur);
    ajouter(texte, chiffres);
}

}  // namespace

void barre_etat_texte(char* texte, int16_t x, int16_t y, int16_t boutons) {
    texte[0] = '\0';
    ajouter(texte, textes::souris_x);
    ajouter_nombre(texte, x, 3);
    ajouter(texte, textes::souris_y);
    ajouter_nombre(texte, y, 3);
    ajouter(texte, textes::souris_boutons);
    ajouter_nombre(texte, boutons, 1);
}

void barre_etat_maj(BarreEtat& b, const commun::Lecture& l) {
    // Until montree is set the values are not trusted, so a first reading of 0, 0, 0 is still
    // drawn.
    if (b.montree && b.x == l.x && b.y == l.y && b.boutons == l.boutons) return;
    char texte[kTaille];
    barre_etat_texte(texte, l.x, l.y, l.boutons);
    commun::vider_zone(disposition::barre_etat);
    commun::ecrire(disposition::texte_etat, disposition::couleur_libelle, texte);
    b = BarreEtat{true, l.x, l.y, l.boutons};
}
