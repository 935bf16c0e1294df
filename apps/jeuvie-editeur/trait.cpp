// trait: the stroke's cells into the model, the line between two readings
// filled in, and the cursor following the pointer.
#include "trait.h"

#include <algorithm>
#include <cstdlib>

#include "affichage.h"
#include "dessin.h"

namespace {

// The cells from the stroke's last one to c, so that a fast move leaves no gap.
void poser_jusqua(Editeur& e, int16_t c) {
    int16_t a = e.derniere < 0 ? c : e.derniere;
    int ra = a / kColonnes, ca = a % kColonnes, rb = c / kColonnes, cb = c % kColonnes;
    int n = std::max(std::abs(rb - ra), std::abs(cb - ca));
    for (int k = 1; k <= n; ++k) {
        int r = ra + (rb - ra) * k / n, col = ca + (cb - ca) * k / n;
        e.m.trait_poser(int16_t(r * kColonnes + col));
    }
    e.m.trait_poser(c);
    e.derniere = c;
}

}  // namespace

bool grille_appui(Editeur& e, const commun::Lecture& l) {
    int16_t c = cellule_en(l.x, l.y);
    if (c < 0) return false;
    e.m.mettre_marche(false);
    e.m.trait_commencer(l.appui_gauche ? !e.m.cellule(c) : 0);
    e.derniere = -1;
    e.bouton_trait = l.appui_gauche ? 1 : 2;
    poser_jusqua(e, c);
    grille_maj(e);  // before the cursor moves, whose pointer show presents: the cell comes with it
    placer_curseur(e, c);
    return true;
}

void grille_suivre(Editeur& e, const commun::Lecture& l) {
    if ((l.boutons & e.bouton_trait) == 0) {
        e.m.trait_finir();
        e.derniere = -1;
        rafraichir(e);
        return;
    }
    int16_t c = cellule_en(l.x, l.y);
    if (c >= 0) {
        poser_jusqua(e, c);
        placer_curseur(e, c);
    }
    grille_maj(e);
}
