// section_mobile: a plain window that the right button drags by its title
// bar inside a framed zone. deplacer puts back the background saved where
// the window was first shown; the zone is bare, so that background fits
// every place the window can reach and the window leaves no trace.
#include <algorithm>

#include "commun/trace.h"
#include "disposition.h"
#include "perso/mouse_v2.h"
#include "section_mobile.h"
#include "textes.h"

namespace {

int16_t borner(int v, int bas, int haut) { return int16_t(std::clamp(v, bas, haut)); }

}  // namespace

void mobile_init(Galerie& g) {
    const disposition::Rect& r = disposition::mobile;
    g.mobile.init(textes::mobile_titre, r.x1, r.y1, r.x2, r.y2);
}

void mobile_tracer(Galerie& g) {
    commun::ecrire(disposition::section_mobile, disposition::couleur_section, textes::mobile);
    commun::ecrire(disposition::mobile_conseil, disposition::couleur_conseil,
                   textes::mobile_conseil);
    commun::tracer_cadre(disposition::zone_mobile, disposition::couleur_trait);
    g.mobile.view();
}

bool mobile_saisir(Galerie& g, const commun::Lecture& l) {
    int16_t x = g.mobile.obtenir_x(), y = g.mobile.obtenir_y();
    if (!BoutonDroiteXY(x, y, int16_t(x + g.mobile.obtenir_largeur()), int16_t(y + disposition::barre_titre_h)))
        return false;
    g.glisse = Glisse{true, int16_t(l.x - x), int16_t(l.y - y)};
    return true;
}

void mobile_suivre(Galerie& g, const commun::Lecture& l) {
    if ((l.boutons & 2) == 0) {
        g.glisse.actif = false;
        return;
    }
    const disposition::Rect& z = disposition::zone_mobile;
    int16_t x = g.mobile.obtenir_x(), y = g.mobile.obtenir_y();
    int16_t nx = borner(l.x - g.glisse.prise_x, z.x1 + 1, z.x2 - 1 - g.mobile.obtenir_largeur());
    int16_t ny = borner(l.y - g.glisse.prise_y, z.y1 + 1, z.y2 - 1 - g.mobile.obtenir_hauteur());
    if (nx != x || ny != y) g.mobile.deplacer(int16_t(nx - x), int16_t(ny - y));
}
