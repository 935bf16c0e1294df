// dialogues: the quit question (fenetre2, "Oui" ends the gallery, "Non"
// hides it) and the About box (fenetre1, "OK" hides it). While one is open
// only its buttons answer the mouse; hide puts back what lay beneath.
#include "dialogues.h"

#include "disposition.h"
#include "textes.h"

namespace {

Etape relacher(Galerie& g, button& b) {
    if (g.mode == Mode::quitter && &b == &g.confirmation.bt1) return Etape::fin;
    dialogue_fermer(g);
    return Etape::continuer;
}

Etape suivre(Galerie& g, const commun::Lecture& l) {
    button* b = g.tenu.bt;
    if (commun::poussoir_suivre(g.tenu, l) != commun::Relache::dessus) return Etape::continuer;
    return relacher(g, *b);
}

void saisir(Galerie& g) {
    if (g.mode == Mode::apropos) {
        commun::poussoir_saisir(g.tenu, g.fiche.bt1);
        return;
    }
    if (!commun::poussoir_saisir(g.tenu, g.confirmation.bt1))
        commun::poussoir_saisir(g.tenu, g.confirmation.bt2);
}

}  // namespace

void dialogues_init(Galerie& g) {
    const disposition::Rect& q = disposition::confirmation;
    g.confirmation.init(textes::quitter_question, textes::oui, textes::non, q.x1, q.y1, q.x2, q.y2);
    const disposition::Rect& f = disposition::fiche;
    g.fiche.init(textes::apropos_titre, textes::ok, f.x1, f.y1, f.x2, f.y2);
}

Etape dialogue_pas(Galerie& g, const commun::Lecture& l) {
    if (g.tenu.bt != nullptr) return suivre(g, l);
    if (l.appui_gauche) saisir(g);
    return Etape::continuer;
}

void dialogue_fermer(Galerie& g) {
    commun::poussoir_lacher(g.tenu);
    if (g.mode == Mode::quitter) g.confirmation.hide();
    if (g.mode == Mode::apropos) g.fiche.hide();
    g.mode = Mode::normal;
}

void apropos_ouvrir(Galerie& g) {
    commun::poussoir_lacher(g.tenu);
    g.fiche.view();
    g.mode = Mode::apropos;
}

void quitter_demander(Galerie& g) {
    commun::poussoir_lacher(g.tenu);
    g.glisse.actif = false;
    g.confirmation.view();
    g.mode = Mode::quitter;
}
