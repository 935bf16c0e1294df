// commandes: what the parts of the editor (the loop, its commands, its keys,
// its dialogs) call in one another. Not for the editor's users.
#pragma once

#include "etat.h"
#include "lecture.h"
#include "poussoir.h"

// actions: the commands, each one from a key or a button of the panel.
void rafraichir(Editeur& e);       // the cells and the status that changed
void arreter(Editeur& e);          // the run stops
void basculer_marche(Editeur& e);  // Enter
void un_pas(Editeur& e);           // Space
void retour_depart(Editeur& e);    // Ctrl+R
void tout_vider(Editeur& e);       // Delete
void au_hasard(Editeur& e);        // h
void semer_graine(Editeur& e);     // the seed field's value
void defaire(Editeur& e);          // Ctrl+Z, u
void redo(Editeur& e);             // Ctrl+Y
void basculer_curseur(Editeur& e); // x
void deplacer_curseur(Editeur& e, int16_t dr, int16_t dc);
void avancer_marche(Editeur& e);   // a step of the run when its delay is over
bool panneau_clic(Editeur& e);     // a press on the panel's widgets
void panneau_agir(Editeur& e, button& b);  // a panel button released over itself
void dire(Editeur& e, const std::string& message);  // the status's last line

// grille: the mouse on the grid.
bool grille_appui(Editeur& e, const Lecture& l);  // a press starts a stroke
void grille_suivre(Editeur& e, const Lecture& l); // the stroke goes on, or ends

// dialogues
void aide_ouvrir(Editeur& e);
void ouvrir_dialogue(Editeur& e);                  // Ctrl+O
void sauver(Editeur& e);                           // Ctrl+S: the file again, or the dialog
void sauver_dialogue(Editeur& e);                  // F2 (and the first Ctrl+S)
void quitter_demander(Editeur& e);                 // Escape, "Quitter"
Etape dialogue_pas(Editeur& e, const Lecture& l);  // the mouse while one is open
Etape dialogue_touche(Editeur& e, int code, bool etendue);  // a key while one is open
void dialogue_fermer(Editeur& e);
bool ouvrir_fichier(Editeur& e, const char* nom);  // the file into the grid, or the refusal
void refuser(Editeur& e, const char* titre, const std::string& pourquoi);  // the refusal's dialog
