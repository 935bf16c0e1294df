// poussoir: press, hold and release of a push button. Only the frame is
// redrawn (button::actif), and only when the look changes.
#include "commun/poussoir.h"

namespace commun {

namespace {

void montrer(button& b, int16_t enfonce) {
    if (b.obtenir_actif() == enfonce) return;
    b.mettre_actif(enfonce);
    b.actif();
}

}  // namespace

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

}  // namespace commun
