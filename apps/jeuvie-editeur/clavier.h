// clavier: the panel's controls from the keyboard: the digits 1 to 4 choose
// the speed as its radio buttons do, v checks and clears « Arrêt si vide »,
// g puts the keys in « Graine » (framed in yellow, as the grid's cursor is):
// there the digits type a seed (the first one in place of what it shows),
// Backspace takes the last off, Enter draws that seed's start as a click's
// edit does, and Escape gives the keys back to the grid with the field as it
// was at g or at the last Enter. A press of the mouse leaves it too.
// Not for the editor's users.
#pragma once

#include <cstdint>

#include "etat.h"

void choisir_vitesse(Editeur& e, int16_t i);             // 1..4: i = 0..3, the radios' order
void basculer_arret(Editeur& e);                         // v
void graine_entrer(Editeur& e);                          // g
void graine_touche(Editeur& e, int code, bool etendue);  // a key while in « Graine »
void graine_quitter(Editeur& e);  // Escape there, a press, the window's close
