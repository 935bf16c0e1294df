// galerie: set-up, the whole screen, and one turn of the main loop with its
// keyboard and the dispatch of a press to the part of the screen under it.
#include "galerie.h"

#include <initializer_list>

#include "dialogues.h"
#include "disposition.h"
#include "platform/console.h"
#include "section_boutons.h"
#include "section_cases.h"
#include "section_champs.h"
#include "section_liste.h"
#include "section_mobile.h"
#include "section_radios.h"
#include "textes.h"
#include "commun/trace.h"

namespace {

constexpr int kEchap = 27;

void touche(Galerie& g) {
    int code = getch();
    if (code == 0) {
        getch();  // an extended key: the gallery has no use for it
        return;
    }
    if (code != kEchap) return;
    if (g.mode == Mode::normal) quitter_demander(g);
    else dialogue_fermer(g);
}

void clic_gauche(Galerie& g) {
    if (liste_clic(g)) return;
    if (cases_clic(g)) return;
    if (radios_clic(g)) return;
    if (champs_clic(g)) return;
    boutons_clic(g);
}

void suivre_bouton(Galerie& g, const commun::Lecture& l) {
    button* b = g.tenu.bt;
    if (commun::poussoir_suivre(g.tenu, l) == commun::Relache::dessus) boutons_agir(g, *b);
}

void pas_normal(Galerie& g, const commun::Lecture& l) {
    if (g.tenu.bt != nullptr) return suivre_bouton(g, l);
    if (g.glisse.actif) return mobile_suivre(g, l);
    if (l.appui_gauche) return clic_gauche(g);
    if (l.appui_droit) mobile_saisir(g, l);
}

}  // namespace

void galerie_init(Galerie& g) {
    g.compteur = 0;
    g.mode = Mode::normal;
    g.boutons_avant = 0;
    g.tenu = commun::Poussoir{nullptr};
    g.glisse = Glisse{false, 0, 0};
    g.barre = BarreEtat{false, 0, 0, 0};
    cases_init(g);
    radios_init(g);
    champs_init(g);
    liste_init(g);
    boutons_init(g);
    mobile_init(g);
    dialogues_init(g);
}

void galerie_tracer(Galerie& g) {
    commun::ecrire(disposition::titre, disposition::couleur_titre, textes::titre);
    commun::tracer_trait(0, disposition::trait_titre_y, 639, disposition::trait_titre_y,
                         disposition::couleur_trait);
    cases_tracer(g);
    radios_tracer(g);
    champs_tracer(g);
    liste_tracer(g);
    boutons_tracer(g);
    mobile_tracer(g);
    commun::ecrire(disposition::echap, disposition::couleur_conseil, textes::echap);
    commun::tracer_trait(0, disposition::trait_etat_y, 639, disposition::trait_etat_y,
                         disposition::couleur_trait);
}

Etape galerie_pas(Galerie& g) {
    commun::Lecture l = commun::lire_souris(g.boutons_avant);
    barre_etat_maj(g.barre, l);
    if (g.mode == Mode::normal) pas_normal(g, l);
    else if (dialogue_pas(g, l) == Etape::fin) return Etape::fin;
    // The turn's wait: kbhit sleeps until an event comes, a frame at most.
    if (kbhit()) touche(g);
    return Etape::continuer;
}

// The widgets have no destructors: their saved areas go only through the
// operations that put them back. effacer releases the background, maj then
// the picture.
void galerie_liberer(Galerie& g) {
    if (g.jours.obtenir_actif() == 1) g.jours.actif();
    for (objet* o : {static_cast<objet*>(&g.mobile), static_cast<objet*>(&g.panneau),
                     static_cast<objet*>(&g.confirmation), static_cast<objet*>(&g.fiche)}) {
        o->effacer();
        o->maj();
    }
}
