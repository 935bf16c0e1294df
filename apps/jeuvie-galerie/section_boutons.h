// section_boutons: the gallery's four push buttons, the counter of
// "Compter" and the help panel that "Aide" shows.
#pragma once

#include "etat.h"

void boutons_init(Galerie& g);             // Compter, Aide, A propos, Quitter and the help panel
void boutons_tracer(Galerie& g);           // the section's title, the buttons and the counter
bool boutons_clic(Galerie& g);             // a push button takes the press
void boutons_agir(Galerie& g, button& b);  // what a button does when released over it
void compteur_tracer(Galerie& g);          // the counter of "Compter" again
