// panneaux: toolkit windows and the help panel with a few lines of text of
// their own. Each one draws its class's picture and then its lines, so that
// view, hide and the saved pictures of the base widget carry the text along.
#pragma once

#include "perso/gui_v2.h"

class panneau_aide : public aide {
public:
    void tracer() override;  // the yellow panel, then the help lines in black
};

class fenetre_accueil : public fenetretxt {
public:
    void tracer() override;  // the grey window with its key prompt, then the greeting
};

class fenetre_apropos : public fenetre1 {
public:
    void tracer() override;  // the window with its OK button, then two lines
};
