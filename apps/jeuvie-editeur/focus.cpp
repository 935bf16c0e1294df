// focus: the order of each dialog's widgets and the yellow frame of the one
// the keys go to, erased in the dialog's body colour when it moves on.
#include "focus.h"

#include "commun/trace.h"
#include "disposition.h"

namespace d = disposition;

// Erasing works by drawing the same two frames in the body colour, so the geometry must not depend
// on the colour.
void cadre_focus(const objet& o, int couleur) {
    for (int16_t m = d::marge_focus; m <= d::marge_focus + 1; ++m)
        commun::tracer_cadre({int16_t(o.obtenir_x() - m), int16_t(o.obtenir_y() - m),
                              int16_t(o.obtenir_x() + o.obtenir_largeur() + m),
                              int16_t(o.obtenir_y() + o.obtenir_hauteur() + m)},
                             couleur);
}

// Built anew at each call, because the Suite button shifts the places of bt1 and bt2 when shown.
// The pointers go into e and hold only while it lives.
std::vector<objet*> ordre_focus(Editeur& e) {
    switch (e.mode) {
        case Mode::ouvrir: {
            fenetre_fichier& f = e.dlg_ouvrir;
            if (f.avec_suite) return {&f.nom, &f.liste, &f.suite, &f.bt1, &f.bt2};
            return {&f.nom, &f.liste, &f.bt1, &f.bt2};
        }
        case Mode::sauver:
            return {&e.dlg_sauver.nom, &e.dlg_sauver.liste, &e.dlg_sauver.bt1, &e.dlg_sauver.bt2};
        case Mode::remplacer:
            return {&e.dlg_remplacer.bt1, &e.dlg_remplacer.bt2};
        case Mode::quitter:
            return {&e.dlg_quitter.bt1, &e.dlg_quitter.bt2};
        case Mode::message:
            return {&e.dlg_message.bt1};
        default:
            return {};
    }
}

objet* objet_focus(Editeur& e) {
    std::vector<objet*> ordre = ordre_focus(e);
    if (e.focus < 0 || size_t(e.focus) >= ordre.size()) return nullptr;
    return ordre[size_t(e.focus)];
}

void focus_premier(Editeur& e) {
    // Cleared first: the old index counts in the former dialog's order, and focus_donner would
    // erase a frame around the wrong widget.
    e.focus = -1;
    focus_donner(e, 0);
}

void focus_perdre(Editeur& e) {
    e.focus = -1;
}

void focus_donner(Editeur& e, int16_t i) {
    // The old frame goes before e.focus changes, since objet_focus reads it; an index of -1 erases
    // nothing.
    if (objet* avant = objet_focus(e)) cadre_focus(*avant, d::couleur_fond_fenetre);
    e.focus = i;
    if (objet* o = objet_focus(e)) cadre_focus(*o, d::couleur_focus);
}

void focus_deplacer(Editeur& e, int sens) {
    int n = int(ordre_focus(e).size());
    if (n == 0) return;
    // Adding n wraps a step back: from 0 of 4 widgets, -1 becomes 3.
    focus_donner(e, int16_t(((e.focus + sens) % n + n) % n));
}
