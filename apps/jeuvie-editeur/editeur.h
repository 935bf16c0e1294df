// editeur: the editor's screen and one turn of its main loop, over its
// model (modele.h). There are no globals: a test builds an Editeur, draws it
// and drives it turn by turn through the simulation seam.
//
// The loop polls as the gallery's does: the mouse read once a turn, the
// widgets asked when a press begins, a push button followed until released,
// a stroke on the grid followed until the button goes up; a run steps when
// its delay is over; then kbhit waits for an event (a frame at most) and a
// waiting key is answered. A dialog or the help panel takes the mouse and the
// keys while it is open.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "fenetres.h"
#include "jeuvie/dimensions.h"
#include "modele.h"
#include "perso/gui_v2.h"
#include "souris.h"

enum class Mode { normal, aide, ouvrir, sauver, remplacer, message, quitter };
enum class Etape { continuer, fin };

struct Editeur {
    Modele m;
    int16_t curseur;  // the cursor cell, framed in yellow

    radioset vitesses;
    checkbox arret;  // a run stops on an empty grid, as a game does
    button marche, pas, depart, vider, annuler, refaire, hasard, ouvrir, sauver, aide, quitter;
    text graine;
    panneau_touches panneau;
    fenetre_fichier dlg_ouvrir, dlg_sauver;
    fenetre_question dlg_remplacer, dlg_quitter;
    fenetre_message dlg_message;

    Mode mode;
    Mode apres_message;  // where the refusal's OK goes back to
    int16_t boutons_avant;
    Poussoir tenu;

    char fichier[30];          // the file opened or saved last, "" for none
    FormatMotif format;        // the format a save writes by default
    std::vector<std::string> catalogue;
    int16_t page;              // the catalogue's ten shown, from 10 * page

    std::function<int64_t()> horloge;  // milliseconds, for the run's delays
    int64_t dernier_pas;               // when the run last stepped
    int16_t montre[kCellules];         // the marks on the screen
    int16_t derniere;                  // the stroke's last cell, -1 for none
    int16_t bouton_trait;              // the button that holds the stroke: 1 left, 2 right
    std::string message;               // the status's last line
    std::string etat_montre[5];        // the status lines as drawn
};

void editeur_init(Editeur& e);    // sets every widget up; draws nothing
void editeur_tracer(Editeur& e);  // the whole screen
Etape editeur_pas(Editeur& e);    // one turn: the mouse, the run, then kbhit waits for a key
bool editeur_ouvrir(Editeur& e, const char* nom);  // opens a file now (a refusal shows its dialog)
void editeur_liberer(Editeur& e);  // releases every saved area
