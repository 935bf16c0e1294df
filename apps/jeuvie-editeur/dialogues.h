// dialogues: the editor's help panel, its open and save dialogs, the
// questions before a file is replaced and before quitting, and the refusal
// of a file. While one is open it takes the mouse and the keys. Not for the
// editor's users.
#pragma once

#include <string>

#include "etat.h"
#include "commun/lecture.h"

void aide_ouvrir(Editeur& e);                               // F1, "Aide"
void ouvrir_dialogue(Editeur& e);                           // Ctrl+O
void sauver(Editeur& e);                                    // Ctrl+S: the file again, or the dialog
void sauver_dialogue(Editeur& e);                           // F2 (and the first Ctrl+S)
void quitter_demander(Editeur& e);                          // Escape, "Quitter"
Etape dialogue_pas(Editeur& e, const commun::Lecture& l);   // the mouse while one is open
Etape dialogue_touche(Editeur& e, int code, bool etendue);  // a key while one is open
void dialogue_fermer(Editeur& e);                           // the open one put away
bool ouvrir_fichier(Editeur& e, const char* nom);           // the file into the grid, or refused
void refuser(Editeur& e, const char* titre, const std::string& pourquoi);  // the refusal's dialog
