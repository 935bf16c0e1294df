// clavier: the speeds, the check box and the seed field's own typing, each
// drawn as the widget draws itself.
#include "clavier.h"

#include <cstring>

#include "affichage.h"
#include "commandes.h"
#include "disposition.h"
#include "focus.h"
#include "perso/gui_v2/copie.h"
#include "platform/graphics.h"
#include "textes.h"

namespace d = disposition;

namespace {

constexpr int kEntree = 13, kEchap = 27, kRetour = 8;

// While graine_neuve holds, the length counts as 0, so the first digit replaces the seed shown:
// 123 then 4 gives 4. Later digits are appended, and dropped once the text is as long as format.
void taper_chiffre(Editeur& e, char c) {
    size_t n = e.graine_neuve ? 0 : std::strlen(e.graine.txt);
    if (n >= std::strlen(e.graine.format)) return;
    e.graine.txt[n] = c;
    e.graine.txt[n + 1] = '\0';
    e.graine_neuve = false;
    e.graine.tracer();
}

// Clearing graine_neuve makes the next digit follow what is left: 123, Backspace, then 4 gives
// 124.
void effacer_chiffre(Editeur& e) {
    size_t n = std::strlen(e.graine.txt);
    if (n > 0) e.graine.txt[n - 1] = '\0';
    e.graine_neuve = false;
    e.graine.tracer();
}

void tirer(Editeur& e) {
    semer_graine(e);
    // graine_quitter restores graine_avant, so Escape now gives back this text.
    copie(e.graine_avant, e.graine.txt);
    e.graine_neuve = true;
}

}  // namespace

void choisir_vitesse(Editeur& e, int16_t i) {
    // Tested before the cast, so a bad index changes neither the radios nor the model.
    if (i < 0 || i >= kVitesses) return;
    e.vitesses.mettre_eltcourant(i);
    e.m.mettre_vitesse(Vitesse(i));
}

void basculer_arret(Editeur& e) {
    e.arret.mettre_actif(e.arret.obtenir_actif() == 1 ? 0 : 1);
    e.arret.actif();
}

void graine_entrer(Editeur& e) {
    // A second call would save a half-typed seed over the one Escape must restore.
    if (e.clavier_graine) return;
    e.clavier_graine = true;
    e.graine_neuve = true;
    copie(e.graine_avant, e.graine.txt);
    cadre_focus(e.graine, d::couleur_focus);
    dire(e, textes::graine_clavier);
    rafraichir(e);
}

void graine_quitter(Editeur& e) {
    if (!e.clavier_graine) return;
    e.clavier_graine = false;
    copie(e.graine.txt, e.graine_avant);
    e.graine.tracer();
    cadre_focus(e.graine, BLACK);
    // Only the prompt is cleared: a message said since then stays.
    if (e.message == textes::graine_clavier) dire(e, "");
    rafraichir(e);
}

void graine_touche(Editeur& e, int code, bool etendue) {
    if (etendue) return;
    if (code >= '0' && code <= '9') return taper_chiffre(e, char(code));
    if (code == kRetour) return effacer_chiffre(e);
    if (code == kEntree) return tirer(e);
    if (code == kEchap) return graine_quitter(e);
}
