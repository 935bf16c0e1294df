// commandes: the editor's commands, each one from a key or a button of the
// panel. Each stops a run where it changes the pattern and redraws what
// changed. Not for the editor's users.
#pragma once

#include <cstdint>

#include "etat.h"

void arreter(Editeur& e);          // the run stops
void basculer_marche(Editeur& e);  // Enter
void un_pas(Editeur& e);           // Space
void retour_depart(Editeur& e);    // Ctrl+R
void tout_vider(Editeur& e);       // Delete
void au_hasard(Editeur& e);        // h
void semer_graine(Editeur& e);     // the seed field's value
void defaire(Editeur& e);          // Ctrl+Z, u
void refaire(Editeur& e);          // Ctrl+Y
void basculer_curseur(Editeur& e); // x
void deplacer_curseur(Editeur& e, int16_t dr, int16_t dc);  // the arrows, never off the grid
void avancer_marche(Editeur& e);   // a step of the run when its delay is over
