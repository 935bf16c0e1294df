// section_cases: three check boxes with their labels.
#include "commun/trace.h"
#include "disposition.h"
#include "section_cases.h"
#include "textes.h"

// Runs three check boxes from parallel tables: one index gives a box its corner, its starting
// state and its label, so the tables must keep the same order. A click is offered to each box in
// turn until one takes it.
void cases_init(Galerie& g) {
    for (int i = 0; i < 3; ++i)
        g.cases[i].init(disposition::cases[i].x, disposition::cases[i].y, disposition::cases_depart[i], 1);
}

void cases_tracer(Galerie& g) {
    commun::ecrire(disposition::section_cases, disposition::couleur_section, textes::cases);
    for (int i = 0; i < 3; ++i) {
        g.cases[i].tracer();
        disposition::Point p = disposition::cases[i];
        // The box at (24, 44) gets its label at (42, 46).
        commun::ecrire(
            {int16_t(p.x + disposition::libelle_dx), int16_t(p.y + disposition::libelle_dy)},
            disposition::couleur_libelle, textes::cases_noms[i]);
    }
}

bool cases_clic(Galerie& g) {
    for (auto& c : g.cases)
        if (c.clicgauche()) return true;
    return false;
}
