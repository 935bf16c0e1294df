// fenetres: the lines and the widgets the editor's windows hold.
#include "fenetres.h"

#include <cstddef>

#include "dessin.h"
#include "disposition.h"
#include "textes.h"

namespace d = disposition;

void panneau_touches::tracer() {
    // The panel is filled up to its outline: on the grid the fill would stop
    // at every circle and line, so its place is cleared first (view has
    // saved what lay there).
    commun::vider_zone({obtenir_x(), obtenir_y(), int16_t(obtenir_x() + obtenir_largeur()),
                        int16_t(obtenir_y() + obtenir_hauteur())});
    aide::tracer();
    int16_t x = int16_t(obtenir_x() + d::panneau_ligne_dx), y = int16_t(obtenir_y() + d::panneau_ligne_dy);
    for (const char* ligne : textes::aide_lignes) {
        commun::ecrire({x, y}, d::couleur_texte_fenetre, ligne);
        y = int16_t(y + d::interligne);
    }
}

void fenetre_fichier::tracer() {
    fenetre2::tracer();
    commun::ecrire(d::dialogue_nom_libelle, d::couleur_texte_fenetre, textes::nom_fichier);
    commun::ecrire(d::dialogue_liste_libelle, d::couleur_texte_fenetre, libelle_liste);
    nom.tracer();
    liste.tracer();
    if (avec_suite) suite.tracer();
}

void fenetre_question::tracer() {
    fenetre2::tracer();
    commun::ecrire(d::question_ligne, d::couleur_texte_fenetre, ligne);
}

void fenetre_message::tracer() {
    fenetre1::tracer();
    commun::ecrire(d::message_ligne, d::couleur_texte_fenetre, ligne);
}
