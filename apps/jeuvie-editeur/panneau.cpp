// panneau: a press on the panel's widgets, and each push button's command
// once it is released over itself.
#include "panneau.h"

#include "commandes.h"
#include "dialogues.h"
#include "commun/poussoir.h"

bool panneau_clic(Editeur& e) {
    if (int16_t v = e.vitesses.clicgauche()) {
        e.m.mettre_vitesse(Vitesse(v - 1));
        return true;
    }
    if (e.arret.clicgauche()) return true;
    if (e.graine.clicgauche()) {
        e.graine.tracer();  // the edit ends in the field's active look
        semer_graine(e);
        return true;
    }
    for (button* b : {&e.marche, &e.pas, &e.depart, &e.vider, &e.annuler, &e.refaire, &e.hasard,
                      &e.ouvrir, &e.sauver, &e.aide, &e.quitter})
        if (commun::poussoir_saisir(e.tenu, *b)) return true;
    return false;
}

void panneau_agir(Editeur& e, button& b) {
    if (&b == &e.marche) return basculer_marche(e);
    if (&b == &e.pas) return un_pas(e);
    if (&b == &e.depart) return retour_depart(e);
    if (&b == &e.vider) return tout_vider(e);
    if (&b == &e.annuler) return defaire(e);
    if (&b == &e.refaire) return refaire(e);
    if (&b == &e.hasard) return au_hasard(e);
    if (&b == &e.ouvrir) return ouvrir_dialogue(e);
    if (&b == &e.sauver) return sauver(e);
    if (&b == &e.aide) return aide_ouvrir(e);
    if (&b == &e.quitter) return quitter_demander(e);
}
