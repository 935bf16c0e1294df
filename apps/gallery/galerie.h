// galerie: the gallery's state, every widget class of the toolkit on one
// screen, and one turn of its main loop. There are no globals: a test builds
// a Galerie, draws it and drives it turn by turn through the simulation seam.
//
// The loop polls the way the toolkit intends: the mouse is read once a turn,
// the widgets' click tests are asked when a press begins, and a push button
// or a dragged window follows the press until it ends; then kbhit waits for
// an event (a millisecond, a frame once idle) and a waiting key is answered. A dialog
// takes the mouse while it is open.
#pragma once

#include <cstdint>

#include "barre_etat.h"
#include "panneaux.h"
#include "perso/gui_v2.h"
#include "poussoir.h"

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
    Poussoir tenu;          // the push button that holds a press
    Glisse glisse;
    BarreEtat barre;
};

void galerie_init(Galerie& g);    // sets every widget up; draws nothing
void galerie_tracer(Galerie& g);  // the whole screen, dialogs and help panel closed
Etape galerie_pas(Galerie& g);    // one turn: answers the mouse, then kbhit waits for a key
void galerie_demander(Galerie& g);  // opens the dialog that asks whether to quit
void galerie_liberer(Galerie& g);   // releases every saved area, painting their places black
