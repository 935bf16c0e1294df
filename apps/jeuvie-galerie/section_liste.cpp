// section_liste: the combo list of the days. A press on the field (or on its
// arrow, which lies inside it) opens the box; while it is open a press on an
// entry chooses it and closes the box, and a press anywhere else only closes
// it.
#include <cstdio>

#include "commun/trace.h"
#include "disposition.h"
#include "section_liste.h"
#include "textes.h"

void liste_init(Galerie& g) {
    char jours[7][20];  // in the user's language; the list keeps its own copy
    for (int i = 0; i < 7; ++i)
        std::snprintf(jours[i], sizeof jours[i], "%s", langue::Traduire437(textes::jours[i]));
    g.jours.init(jours, 7, disposition::liste.x, disposition::liste.y, jours[disposition::liste_depart], 0,
                 1);
}

void liste_tracer(Galerie& g) {
    commun::ecrire(disposition::section_liste, disposition::couleur_section, textes::liste);
    g.jours.tracer();
}

bool liste_clic(Galerie& g) {
    if (g.jours.obtenir_actif() == 1) {
        g.jours.clicgauche();
        if (g.jours.obtenir_actif() == 1) g.jours.actif();  // the press missed every entry
        return true;
    }
    if (!g.jours.objet::clicgauche()) return false;
    g.jours.actif();
    return true;
}
