// exemple: what every example program begins with and how it takes a click
// on a push button. Shared by the examples of this folder.
#pragma once

#include "perso/gui_v2.h"
#include "perso/mouse_v2.h"
#include "platform/console.h"
#include "platform/graphics.h"

constexpr int kEchap = 27;  // the Escape key's code, as getch gives it

// The window's title, graphics mode, the mouse with its pointer shown. With
// neither a window nor a terminal to bring the mouse and the keys, InitMouse
// says so on standard error and ends the program with status 1.
inline void demarrer(const char* titre) {
    platform::set_window_title(titre);
    InitGraph();
    InitMouse();
    AfficheMouse();
}

// A left click on b: pressed while the left button is held, then raised. The
// hit test answers for the instant of the call, so the release is waited for
// here: one click, one action. True when released over the button.
inline bool appuyer(button& b) {
    if (!b.clicgauche()) return false;
    b.mettre_actif(1);
    b.actif();
    while (BoutonGauche()) delay(10);
    b.mettre_actif(0);
    b.actif();
    return b.curseur() == 1;
}

// Escape typed since the last turn (other keys are dropped).
inline bool echap() { return kbhit() && getch() == kEchap; }
