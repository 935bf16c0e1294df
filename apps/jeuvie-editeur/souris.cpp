// souris: EtatMouse once a turn, the edges of the buttons, and a push
// button's press; only its frame is redrawn (button::actif), when it changes.
#include "souris.h"

#include "perso/mouse_v2.h"

namespace {

bool appui(int16_t avant, int16_t maintenant, int16_t masque) {
    return maintenant == masque && (avant & masque) == 0;
}

void montrer(button& b, int16_t enfonce) {
    if (b.obtenir_actif() == enfonce) return;
    b.mettre_actif(enfonce);
    b.actif();
}

}  // namespace

Lecture lire_souris(int16_t& boutons_avant) {
    EtatMouse();
    Lecture l{position_x, position_y, bouton, appui(boutons_avant, bouton, 1),
              appui(boutons_avant, bouton, 2)};
    boutons_avant = bouton;
    return l;
}

bool poussoir_saisir(Poussoir& p, button& b) {
    if (!b.clicgauche()) return false;
    p.bt = &b;
    montrer(b, 1);
    return true;
}

Relache poussoir_suivre(Poussoir& p, const Lecture& l) {
    if (p.bt == nullptr) return Relache::ailleurs;
    button& b = *p.bt;
    if (l.boutons & 1) {
        montrer(b, b.curseur());
        return Relache::tenu;
    }
    bool dessus = b.curseur() != 0;
    montrer(b, 0);
    p.bt = nullptr;
    return dessus ? Relache::dessus : Relache::ailleurs;
}

void poussoir_lacher(Poussoir& p) {
    if (p.bt != nullptr) montrer(*p.bt, 0);
    p.bt = nullptr;
}
