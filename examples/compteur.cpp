// compteur: a push button that counts its clicks. The loop every program on
// the toolkit writes: draw once, then at each turn ask the widgets, wait for
// the release after a click, and sleep a little between polls so that the
// program costs nothing while nobody moves. Escape or closing the window
// ends it; the count is printed on standard output.
#include <cstdio>

#include "exemple.h"

namespace {

// The count beside the button, over the strip where the last one stood.
void afficher(int clics) {
    char texte[32];
    std::snprintf(texte, sizeof texte, "%d clic(s)", clics);
    CacheMouse();
    setfillstyle(SOLID_FILL, BLACK);
    bar(100, 80, 299, 87);
    setcolor(WHITE);
    outtextxy(100, 80, texte);
    AfficheMouse();
}

}  // namespace

int main() {
    demarrer("Compteur");
    button plus;
    plus.init(100, 50, "Clic !", 0, 1);  // 64 x 16 pixels from (100, 50)
    plus.tracer();
    int clics = 0;
    afficher(clics);
    while (!echap()) {
        if (appuyer(plus)) afficher(++clics);
        delay(10);  // 10 ms between polls: no core spinning
    }
    closegraph();
    std::printf("%d clic(s)\n", clics);
    return 0;
}
