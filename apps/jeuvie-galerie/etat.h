// etat: the gallery's state, every widget class of the toolkit and what the
// loop keeps from one turn to the next. The loop (galerie) and the parts of
// the screen (the section_* files) both work on it.
#pragma once

#include <cstdint>

#include "barre_etat.h"
#include "panneaux.h"
#include "perso/gui_v2.h"
#include "commun/poussoir.h"

enum class Mode { normal, quitter, apropos };  // which part of the screen takes the mouse
enum class Etape { continuer, fin };           // what the loop does after a turn

struct Glisse {
    bool actif;              // the right button holds the window's title bar
    int16_t prise_x, prise_y;  // where the pointer took it, from its top-left corner
};

struct Galerie {
    checkbox cases[3];
    radioset vitesses;
    text lettres, nombre, secret;
    combolist jours;
    button compter, aide, apropos, quitter;
    panneau_aide panneau;
    fenetre mobile;
    fenetre2 confirmation;
    fenetre_apropos fiche;

    int32_t compteur;       // presses of "Compter"
    Mode mode;
    int16_t boutons_avant;  // the button word of the previous turn
    commun::Poussoir tenu;  // the push button that holds a press
    Glisse glisse;
    BarreEtat barre;
};
