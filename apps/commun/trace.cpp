// trace: labels, lines, frames and cleared zones, with the pointer hidden
// around each drawing.
#include "commun/trace.h"

#include "perso/gui_v2.h"
#include "perso/mouse_v2.h"
#include "platform/graphics.h"

namespace commun {

void ecrire(Point p, int couleur, const char* texte) {
    CacheMouse();
    setcolor(couleur);
    outtextxy(p.x, p.y, texte);
    AfficheMouse();
}

void tracer_trait(int x1, int y1, int x2, int y2, int couleur) {
    CacheMouse();
    setcolor(couleur);
    line(x1, y1, x2, y2);
    AfficheMouse();
}

void tracer_cadre(Rect r, int couleur) {
    CacheMouse();
    setcolor(couleur);
    rectangle(r.x1, r.y1, r.x2, r.y2);
    AfficheMouse();
}

void vider_zone(Rect r) {
    CacheMouse();
    setfillpattern(Gray50, getbkcolor());
    bar(r.x1, r.y1, r.x2, r.y2);
    AfficheMouse();
}

}  // namespace commun
