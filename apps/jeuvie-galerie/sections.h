// sections: the parts of the gallery's screen, one file each. Every part
// sets its widgets up (init), draws itself with its labels (tracer) and
// answers a press that begins on it (clic: true when the press was its own).
#pragma once

#include "etat.h"
#include "lecture.h"

void cases_init(Galerie& g);   // three check boxes
void cases_tracer(Galerie& g);
bool cases_clic(Galerie& g);

void radios_init(Galerie& g);  // a group of three radio buttons
void radios_tracer(Galerie& g);
bool radios_clic(Galerie& g);

void champs_init(Galerie& g);  // letters, signed number, password
void champs_tracer(Galerie& g);
bool champs_clic(Galerie& g);  // runs the edit of the field clicked, until Enter

void liste_init(Galerie& g);   // the combo list of the days
void liste_tracer(Galerie& g);
bool liste_clic(Galerie& g);   // opens, chooses, or closes when clicked elsewhere

void boutons_init(Galerie& g);    // Compter, Aide, A propos, Quitter and the help panel
void boutons_tracer(Galerie& g);
bool boutons_clic(Galerie& g);    // a push button takes the press
void boutons_agir(Galerie& g, button& b);  // what a button does when released over it
void compteur_tracer(Galerie& g);

void mobile_init(Galerie& g);     // the window that the right button drags
void mobile_tracer(Galerie& g);
bool mobile_saisir(Galerie& g, const Lecture& l);  // a right press on its title bar
void mobile_suivre(Galerie& g, const Lecture& l);  // follows the drag until the right button rises

void dialogues_init(Galerie& g);  // the quit question and the About box
Etape dialogue_pas(Galerie& g, const Lecture& l);  // a turn while a dialog is open
void dialogue_fermer(Galerie& g);                  // hides the open dialog
void apropos_ouvrir(Galerie& g);
