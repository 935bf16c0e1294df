// section_boutons: four push buttons and what they do. "Compter" counts its
// presses, "Aide" shows and hides the help panel, "A propos" and "Quitter"
// open their dialogs.
#include <cstring>
#include <initializer_list>

#include "commun/trace.h"
#include "disposition.h"
#include "dialogues.h"
#include "perso/chaine.h"
#include "section_boutons.h"
#include "textes.h"

namespace {

// Sets up, draws and answers the push buttons. A press goes through boutons_clic, where the button
// that accepts it is held in g.tenu; once it is released over that button, boutons_agir runs its
// action. The count lives in Galerie and compteur_tracer repaints it.
void poser(button& b, disposition::Point p, const char* libelle) { b.init(p.x, p.y, libelle, 0, 1); }

void basculer_aide(Galerie& g) {
    // The panel's own visibility decides, so there is no second flag to keep in step.
    if (g.panneau.est_visible() == 1) g.panneau.hide();
    else g.panneau.view();
}

}  // namespace

void boutons_init(Galerie& g) {
    poser(g.compter, disposition::compter, textes::compter);
    poser(g.aide, disposition::aide, textes::aide);
    poser(g.apropos, disposition::apropos, textes::apropos);
    poser(g.quitter, disposition::quitter, textes::quitter);
    g.panneau.init(textes::aide_titre, disposition::panneau.x, disposition::panneau.y, disposition::panneau_l,
                   disposition::panneau_h, 1);
}

void compteur_tracer(Galerie& g) {
    char texte[40] = "";
    char chiffres[30];
    inttostr(chiffres, g.compteur, 0);
    std::strncat(texte, textes::compteur, sizeof texte - 1);
    // The label has used part of the 39 characters, so the digits get only what is left, with one
    // byte kept for the zero.
    std::strncat(texte, chiffres, sizeof texte - 1 - std::strlen(texte));
    commun::vider_zone(disposition::compteur_zone);
    commun::ecrire(disposition::compteur, disposition::couleur_libelle, texte);
}

void boutons_tracer(Galerie& g) {
    commun::ecrire(disposition::section_boutons, disposition::couleur_section, textes::boutons);
    g.compter.tracer();
    g.aide.tracer();
    g.apropos.tracer();
    g.quitter.tracer();
    compteur_tracer(g);
}

bool boutons_clic(Galerie& g) {
    // The search ends at the first button that accepts, so a press is held by one button at most.
    for (button* b : {&g.compter, &g.aide, &g.apropos, &g.quitter})
        if (commun::poussoir_saisir(g.tenu, *b)) return true;
    return false;
}

// Buttons are told apart by address: b must be a member of g, as a copy would match no branch.
void boutons_agir(Galerie& g, button& b) {
    if (&b == &g.compter) {
        // Stops at 99999, the widest number compteur_zone has room for; further presses redraw the
        // same figure.
        if (g.compteur < 99999) ++g.compteur;
        compteur_tracer(g);
    } else if (&b == &g.aide) {
        basculer_aide(g);
    } else if (&b == &g.apropos) {
        apropos_ouvrir(g);
    } else if (&b == &g.quitter) {
        quitter_demander(g);
    }
}
