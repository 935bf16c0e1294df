// section_radios: a group of three radio buttons with their labels.
#include "commun/trace.h"
#include "disposition.h"
#include "section_radios.h"
#include "textes.h"

// Runs the three radio buttons as a single radioset, which takes the clicks for the group; only
// the labels are drawn here one by one.
void radios_init(Galerie& g) {
    g.vitesses.init(disposition::radios_x, disposition::radios_y, 3, disposition::radios_depart, 1);
}

void radios_tracer(Galerie& g) {
    commun::ecrire(disposition::section_radios, disposition::couleur_section, textes::radios);
    g.vitesses.tracer();
    // The tables hold centres, so 5 is taken off to reach the box's corner: centre (29, 121) gives
    // corner (24, 116) and label (42, 118).
    for (int i = 0; i < 3; ++i)
        commun::ecrire({int16_t(disposition::radios_x[i] - 5 + disposition::libelle_dx),
                        int16_t(disposition::radios_y[i] - 5 + disposition::libelle_dy)},
                       disposition::couleur_libelle, textes::radios_noms[i]);
}

bool radios_clic(Galerie& g) { return g.vitesses.clicgauche() != 0; }
