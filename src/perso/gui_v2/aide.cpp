// aide: the yellow help panel with quarter-circle corners of radius 10. The
// outline is drawn in yellow so that the flood fill from the top-left corner's
// centre stops at it, then drawn again in white; a black line under the title
// closes the title bar.
//
// Limitations: the drawing leaves the mouse pointer alone, so the caller hides
// it if it may lie over the panel. Yellow pixels already inside the outline
// stop the fill like the outline does. A title over 29 characters is cut to
// 29; a title wider than the panel runs past its right edge.
#include "perso/gui_v2/aide.h"

#include "perso/gui_v2/copie.h"
#include "perso/gui_v2/graph.h"
#include "platform/graphics.h"

namespace {

constexpr int kRayon = 10;

// The closed rounded outline: four edges, then the corners counter-clockwise
// from the bottom right.
void contour(int x1, int y1, int x2, int y2, int couleur) {
    setcolor(couleur);
    line(x1 + kRayon, y1, x2 - kRayon, y1);
    line(x1 + kRayon, y2, x2 - kRayon, y2);
    line(x1, y1 + kRayon, x1, y2 - kRayon);
    line(x2, y1 + kRayon, x2, y2 - kRayon);
    arc(x2 - kRayon, y2 - kRayon, -90, 0, kRayon);
    arc(x2 - kRayon, y1 + kRayon, 0, 90, kRayon);
    arc(x1 + kRayon, y1 + kRayon, 90, 180, kRayon);
    arc(x1 + kRayon, y2 - kRayon, -180, -90, kRayon);
}

}  // namespace

void aide::init(const char* i_titre, int16_t i_x, int16_t i_y, int16_t i_l, int16_t i_h,
                int16_t sensitif) {
    if (i_h < 40) i_h = 40;
    if (i_l < 50) i_l = 50;
    copie(atitre, i_titre);
    objet::init(i_x, i_y, static_cast<int16_t>(i_x + i_l), static_cast<int16_t>(i_y + i_h), 0,
                sensitif);
}

void aide::tracer() {
    int x1 = obtenir_x(), y1 = obtenir_y();
    int x2 = x1 + obtenir_largeur(), y2 = y1 + obtenir_hauteur();
    contour(x1, y1, x2, y2, YELLOW);
    setfillpattern(Gray50, YELLOW);
    floodfill(x1 + kRayon, y1 + kRayon, YELLOW);
    contour(x1, y1, x2, y2, WHITE);
    setcolor(BLACK);
    line(x1 + 1, y1 + 15, x2 - 1, y1 + 15);
    outtextxy(x1 + 5, y1 + 5, atitre);
}
