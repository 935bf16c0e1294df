// button: the light grey push button. Its frame is white at the left and top
// and black at the right and bottom when raised, black all round when pressed
// (est_actif exactly 1). The button has no click handling of its own: its
// owner asks the inherited click tests and redraws the frame with actif.
//
// Limitations: a caption is at most 29 characters; a longer one is cut, and
// the width follows the caption as kept.
#include "perso/gui_v2/button.h"

#include <cstring>

#include "perso/gui_v2/copie.h"
#include "perso/gui_v2/graph.h"
#include "perso/mouse_v2.h"
#include "platform/graphics.h"

namespace {

// Toolkit width (x2 - x1) of a button sized to a caption of n characters.
int16_t largeur_pour(int n) { return static_cast<int16_t>(8 * n + 15); }

}  // namespace

void button::init(int16_t xa, int16_t ya, int16_t xb, int16_t yb, int16_t act, int16_t sensitiv) {
    objet::init(xa, ya, xb, yb, act, sensitiv);
    libelle[0] = '\0';
}

void button::init(int16_t xa, int16_t ya, const char* libel, int16_t act, int16_t sensitiv) {
    int16_t xb = static_cast<int16_t>(xa + largeur_pour(longueur_libelle(libel)));
    objet::init(xa, ya, xb, static_cast<int16_t>(ya + 15), act, sensitiv);
    copie(libelle, libel);
}

void button::mettre_libelle(const char* libel) {
    copie(libelle, libel);
    mettre_largeur(largeur_pour(static_cast<int>(std::strlen(libelle))));
}

void button::obtenir_libelle(char* libel) const {
    std::memcpy(libel, libelle, std::strlen(libelle) + 1);
}

void button::tracer() {
    CacheMouse();
    int x1 = obtenir_x(), y1 = obtenir_y();
    setfillpattern(Gray50, LIGHTGRAY);
    bar(x1, y1, x1 + obtenir_largeur(), y1 + obtenir_hauteur());
    actif();
    setcolor(BLACK);
    outtextxy(x1 + 7, y1 + 5, libelle);
    AfficheMouse();
}

void button::actif() {
    CacheMouse();
    int x1 = obtenir_x(), y1 = obtenir_y();
    int x2 = x1 + obtenir_largeur(), y2 = y1 + obtenir_hauteur();
    setcolor(obtenir_actif() == 1 ? BLACK : WHITE);
    line(x1, y1, x1, y2);
    line(x1, y1, x2, y1);
    setcolor(BLACK);
    line(x2, y1, x2, y2);
    line(x1, y2, x2, y2);
    AfficheMouse();
}
