// fenetres: the toolkit's windows and help panel with the editor's own lines
// (and, for the file dialogs, the name field and the list they hold). Each
// draws its class's picture and then what it holds, so that view, hide and
// the base widget's saved pictures carry it all along.
#pragma once

#include "perso/gui_v2.h"

class panneau_touches : public aide {
public:
    void tracer() override;  // the yellow panel, then the keys in black
};

// The open and save dialogs: the window with its two buttons, the labels,
// the name field and the combo list (and "Suite" when the list has more).
class fenetre_fichier : public fenetre2 {
public:
    void tracer() override;
    text nom;
    combolist liste;
    button suite;
    bool avec_suite;
    const char* libelle_liste;
};

// A question (replace, quit) or a refusal: the window, then one line.
class fenetre_question : public fenetre2 {
public:
    void tracer() override;
    char ligne[41];
};

class fenetre_message : public fenetre1 {
public:
    void tracer() override;
    char ligne[41];
};
