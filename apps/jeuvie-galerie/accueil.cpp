// accueil: view, one key (an extended key is read whole), hide.
#include "accueil.h"

#include "disposition.h"
#include "platform/console.h"
#include "textes.h"

void accueil_init(fenetre_accueil& f) {
    const disposition::Rect& r = disposition::accueil;
    f.init(textes::accueil_titre, r.x1, r.y1, r.x2, r.y2);
}

void accueil(fenetre_accueil& f) {
    f.view();
    if (getch() == 0) getch();
    f.hide();
}
