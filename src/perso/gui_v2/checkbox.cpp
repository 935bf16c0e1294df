// checkbox: an 11 x 11 white square with a black edge; a set box shows a
// black cross on the diagonals of its inside. A cross is wiped by drawing it
// again in white.
//
// Limitations: clicgauche reads the buttons' present state, not a press: a
// caller that wants one flip per press waits for the release between calls.
#include "perso/gui_v2/checkbox.h"

#include "perso/gui_v2/graph.h"
#include "perso/mouse_v2.h"
#include "platform/graphics.h"

void checkbox::init(int16_t i_x, int16_t i_y, int16_t i_actif, int16_t sensitiv) {
    objet::init(i_x, i_y, static_cast<int16_t>(i_x + 10), static_cast<int16_t>(i_y + 10), i_actif,
                sensitiv);
}

int16_t checkbox::clicgauche() {
    int x1 = obtenir_x(), y1 = obtenir_y();
    if (BoutonGaucheXY(static_cast<int16_t>(x1), static_cast<int16_t>(y1),
                       static_cast<int16_t>(x1 + obtenir_largeur()),
                       static_cast<int16_t>(y1 + obtenir_hauteur())) == 0)
        return 0;
    if (est_sensitive() == 0) return 0;
    mettre_actif(obtenir_actif() == 1 ? 0 : 1);
    actif();
    return 1;
}

void checkbox::tracer() {
    CacheMouse();
    int x1 = obtenir_x(), y1 = obtenir_y();
    int x2 = x1 + obtenir_largeur(), y2 = y1 + obtenir_hauteur();
    setfillpattern(Gray50, WHITE);
    bar(x1, y1, x2, y2);
    setcolor(BLACK);
    rectangle(x1, y1, x2, y2);
    actif();
    AfficheMouse();
}

void checkbox::actif() {
    CacheMouse();
    int x1 = obtenir_x(), y1 = obtenir_y();
    int x2 = x1 + obtenir_largeur(), y2 = y1 + obtenir_hauteur();
    setcolor(obtenir_actif() != 0 ? BLACK : WHITE);
    line(x1 + 1, y1 + 1, x2 - 1, y2 - 1);
    line(x2 - 1, y1 + 1, x1 + 1, y2 - 1);
    AfficheMouse();
}
