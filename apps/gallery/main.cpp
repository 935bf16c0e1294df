// galerie: the widget gallery of perso/gui_v2. Every widget class at work
// on one screen, for a person at the mouse and the keyboard.
#include "accueil.h"
#include "galerie.h"
#include "perso/gui_v2.h"
#include "perso/mouse_v2.h"
#include "platform/graphics.h"

namespace {

Galerie galerie;
fenetre_accueil bienvenue;

}  // namespace

int main() {
    InitGraph();
    InitMouse();
    AfficheMouse();
    galerie_init(galerie);
    galerie_tracer(galerie);
    accueil_init(bienvenue);
    accueil(bienvenue);
    while (galerie_pas(galerie) == Etape::continuer) {
    }
    closegraph();
    return 0;
}
