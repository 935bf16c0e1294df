// dessin: the grid's picture: its lines, its cells and the cursor.
#include "dessin.h"

#include "regle/dimensions.h"
#include "perso/gui_v2.h"
#include "perso/mouse_v2.h"
#include "platform/graphics.h"

namespace d = disposition;

void tracer_lignes() {
    // A terminal of few pixels then gives each cell a mark of its own.
    platform::tell_cell_grid(d::grille_x, d::grille_y, d::cote, kColonnes, kLignes);
    CacheMouse();
    setcolor(d::couleur_grille);
    for (int k = 0; k <= kColonnes; ++k)
        line(d::grille_x + d::cote * k, d::grille.y1, d::grille_x + d::cote * k, d::grille.y2);
    for (int k = 0; k <= kLignes; ++k)
        line(d::grille.x1, d::grille_y + d::cote * k, d::grille.x2, d::grille_y + d::cote * k);
    AfficheMouse();
}

d::Point centre_de(int16_t c) {
    int16_t col = c % kColonnes, row = c / kColonnes;
    return {int16_t(d::grille_x + d::cote * col + d::cote / 2),
            int16_t(d::grille_y + d::cote * row + d::cote / 2)};
}

void tracer_cellule(int16_t c, int16_t vivante) {
    d::Point p = centre_de(c);
    CacheMouse();
    setcolor(vivante ? d::couleur_vie : BLACK);
    circle(p.x, p.y, d::rayon);
    AfficheMouse();
}

void tracer_curseur(int16_t c, bool montre) {
    d::Point p = centre_de(c);
    int16_t m = d::cote / 2 - 1;  // just inside the cell's lines, clear of its circle
    CacheMouse();
    setcolor(montre ? d::couleur_curseur : BLACK);
    rectangle(p.x - m, p.y - m, p.x + m, p.y + m);
    AfficheMouse();
}

int16_t cellule_en(int16_t x, int16_t y) {
    if (x <= d::grille.x1 || x >= d::grille.x2 || y <= d::grille.y1 || y >= d::grille.y2) return -1;
    int16_t col = (x - d::grille_x) / d::cote, row = (y - d::grille_y) / d::cote;
    // A pixel of a line between two cells belongs to the one right of or below it.
    return int16_t(row * kColonnes + col);
}
