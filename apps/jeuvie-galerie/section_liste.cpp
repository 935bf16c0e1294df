// section_liste: the combo list of the days. A press on the field (or on its
// arrow, which lies inside it) opens the box; while it is open a press on an
// entry chooses it and closes the box, and a press anywhere else only closes
// it.
#include "commun/trace.h"
#include "disposition.h"
#include "section_liste.h"
#include "textes.h"

void liste_init(Galerie& g) {
    g.jours.init(textes::jours, 7, disposition::liste.x, disposition::liste.y,
                 textes::jours[disposition::liste_depart], 0, 1);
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
