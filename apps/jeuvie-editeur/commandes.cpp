// commandes: the commands of the keys and of the panel's buttons, each one
// on the model, then the redraw of what changed.
#include "commandes.h"

#include <cstdio>
#include <cstdlib>

#include "affichage.h"
#include "platform/console.h"
#include "textes.h"

namespace {

// Generations a turn at the top speed: about 480 a second at 60 frames.
constexpr int kPasParImageMax = 8;

}  // namespace

void arreter(Editeur& e) {
    e.m.mettre_marche(false);
    rafraichir(e);
}

void basculer_marche(Editeur& e) {
    e.m.mettre_marche(!e.m.en_marche());
    e.dernier_pas = e.horloge();
    dire(e, "");
    rafraichir(e);
}

void un_pas(Editeur& e) {
    e.m.mettre_marche(false);
    e.m.pas();
    rafraichir(e);
}

void retour_depart(Editeur& e) {
    e.m.mettre_marche(false);
    e.m.revenir();
    rafraichir(e);
}

void tout_vider(Editeur& e) {
    e.m.mettre_marche(false);
    e.m.vider();
    rafraichir(e);
}

// The game seeds from the clock's low 16 bits: that seed drawn, and shown in
// the seed field, where typing it back draws this start again.
void au_hasard(Editeur& e) {
    e.m.mettre_marche(false);
    int32_t graine = int32_t(calendar_time() & 0xFFFF);
    e.m.hasard(graine);
    std::snprintf(e.graine.txt, sizeof e.graine.txt, "%ld", long(graine));
    e.graine.tracer();
    rafraichir(e);
}

void semer_graine(Editeur& e) {
    char* fin = nullptr;
    long v = std::strtol(e.graine.txt, &fin, 10);
    if (fin == e.graine.txt) return;
    e.m.mettre_marche(false);
    e.m.hasard(int32_t(v));
    rafraichir(e);
}

void defaire(Editeur& e) {
    e.m.mettre_marche(false);
    dire(e, e.m.annuler() ? "" : textes::rien_a_annuler);
    rafraichir(e);
}

void refaire(Editeur& e) {
    e.m.mettre_marche(false);
    dire(e, e.m.refaire() ? "" : textes::rien_a_refaire);
    rafraichir(e);
}

void basculer_curseur(Editeur& e) {
    e.m.mettre_marche(false);
    e.m.basculer(e.curseur);
    rafraichir(e);
}

void deplacer_curseur(Editeur& e, int16_t dr, int16_t dc) {
    int r = e.curseur / kColonnes + dr, c = e.curseur % kColonnes + dc;
    if (r < 0 || r >= kLignes || c < 0 || c >= kColonnes) return;
    placer_curseur(e, int16_t(r * kColonnes + c));
}

void avancer_marche(Editeur& e) {
    if (!e.m.en_marche()) return;
    int64_t t = e.horloge();
    if (t - e.dernier_pas < int64_t(DelaiMs(e.m.vitesse()))) return;
    e.dernier_pas = t;
    // At the top speed a turn, which waits for the next frame, takes several
    // generations: a step costs microseconds, a frame 16 ms.
    int pas = e.m.vitesse() == Vitesse::maximale ? kPasParImageMax : 1;
    for (int k = 0; k < pas && e.m.en_marche(); ++k) {
        e.m.pas();
        // As a game ends on its first empty generation.
        if (e.arret.obtenir_actif() == 1 && e.m.population() == 0) e.m.mettre_marche(false);
    }
    rafraichir(e);
}
