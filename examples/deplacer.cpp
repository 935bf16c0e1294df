// deplacer: a window that the right button drags by its title bar. view
// saves the background under the window; deplacer puts that background back
// where the window was and draws it at its new place. The background saved
// is the one of the first place, so the window moves over a plain screen.
// Escape ends and prints where the window stands.
#include <cstdio>

#include "exemple.h"

int main() {
    demarrer("Deplacer");
    fenetre f;
    f.init("Tirez-moi (droit)", 100, 100, 300, 200);
    f.view();
    while (!echap()) {
        int16_t x = f.obtenir_x(), y = f.obtenir_y();
        if (BoutonDroiteXY(x, y, x + f.obtenir_largeur(), y + 20)) {  // the title bar
            int16_t prise_x = position_x - x, prise_y = position_y - y;
            while (BoutonDroite()) {
                EtatMouse();
                int16_t dx = position_x - prise_x - f.obtenir_x();
                int16_t dy = position_y - prise_y - f.obtenir_y();
                if (dx != 0 || dy != 0) f.deplacer(dx, dy);
                delay(10);
            }
        }
        delay(10);
    }
    int16_t x = f.obtenir_x(), y = f.obtenir_y();
    closegraph();
    std::printf("%d %d\n", x, y);
    return 0;
}
