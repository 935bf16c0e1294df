// panneaux: the extra lines of the help panel, the greeting and the About box.
#include "panneaux.h"

#include <cstddef>

#include "commun/trace.h"
#include "disposition.h"
#include "textes.h"

namespace {

// Gives three toolkit windows their lines of text, one every interligne pixels. Each tracer draws
// the base class's picture first, since the text goes on top of it.
template <std::size_t N>
void lignes(disposition::Point p, const commun::Texte (&textes)[N]) {
    for (std::size_t i = 0; i < N; ++i)
        commun::ecrire({p.x, int16_t(p.y + i * disposition::interligne)},
                       disposition::couleur_texte_fenetre, textes[i]);
}

}  // namespace

void panneau_aide::tracer() {
    aide::tracer();
    // Measured from the panel's present corner: at (344, 84) the first line falls at (352, 106),
    // the second at y = 118.
    lignes({int16_t(obtenir_x() + disposition::panneau_ligne_dx), int16_t(obtenir_y() + disposition::panneau_ligne_dy)},
           textes::aide_lignes);
}

void fenetre_accueil::tracer() {
    fenetretxt::tracer();
    lignes(disposition::accueil_ligne, textes::accueil_lignes);
}

void fenetre_apropos::tracer() {
    fenetre1::tracer();
    lignes(disposition::fiche_ligne, textes::apropos_lignes);
}
