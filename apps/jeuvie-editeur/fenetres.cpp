// fenetres: the lines and the widgets the editor's windows hold.
#include "fenetres.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "dessin.h"
#include "disposition.h"
#include "perso/gui_v2/copie.h"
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

void fenetre_fichier::mettre_saisie(const std::string& s) {
    saisie = s;
    copie(nom.txt, s.c_str() + (s.size() > kNomMontre ? s.size() - kNomMontre : 0));
}

bool fenetre_fichier::editer_nom() {
    size_t cache = saisie.size() - std::min(saisie.size(), std::strlen(nom.txt));
    if (!nom.clicgauche()) return false;
    saisie = saisie.substr(0, cache) + nom.txt;
    return true;
}

void fenetre_question::tracer() {
    fenetre2::tracer();
    commun::ecrire(d::question_ligne, d::couleur_texte_fenetre, ligne);
}

void fenetre_message::tracer() {
    fenetre1::tracer();
    for (int i = 0; i < kLignesMessage; ++i)
        commun::ecrire({d::message_ligne.x, int16_t(d::message_ligne.y + d::interligne * i)},
                       d::couleur_texte_fenetre, lignes[i]);
}

// Each line takes the words that fit; a word longer than a line is cut.
void fenetre_message::mettre_texte(const std::string& s) {
    size_t debut = 0;
    for (auto& ligne : lignes) {
        while (debut < s.size() && s[debut] == ' ') ++debut;
        size_t fin = std::min(s.size(), debut + kLigneFenetre);
        if (fin < s.size() && s[fin] != ' ') {
            size_t blanc = s.rfind(' ', fin);
            if (blanc != std::string::npos && blanc > debut) fin = blanc;
        }
        copie(ligne, s.substr(debut, fin - debut).c_str());
        debut = fin;
    }
}
