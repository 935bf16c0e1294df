// actions: the commands of the keys and of the panel's buttons, the mouse
// on the grid, and the redrawing of what changed (cells and status lines).
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "texte_destin.h"
#include "dessin.h"
#include "disposition.h"
#include "commandes.h"
#include "regle/grille.h"
#include "platform/console.h"
#include "textes.h"

namespace d = disposition;

namespace {

// Generations a turn at the top speed: about 480 a second at 60 frames.
constexpr int kPasParImageMax = 8;

void ligne_etat(Editeur& e, int i, d::Point p, int couleur, const std::string& texte, d::Rect zone) {
    if (e.etat_montre[i] == texte) return;
    vider_zone(zone);
    ecrire(p, couleur, texte.c_str());
    e.etat_montre[i] = texte;
}

d::Rect zone_de(d::Point p) { return {0, p.y, 639, int16_t(p.y + 9)}; }

void etat_maj(Editeur& e) {
    char t[kTailleBilan];
    std::snprintf(t, sizeof t, "%s%ld%s%d%s", textes::generation, long(e.m.generation()),
                  textes::population, int(e.m.population()),
                  e.m.en_marche() ? textes::en_marche : textes::arrete);
    ligne_etat(e, 0, d::etat_generation, d::couleur_libelle, t, zone_de(d::etat_generation));
    TexteDestin(e.m.destin(), t);
    ligne_etat(e, 1, d::etat_destin, d::couleur_libelle, std::string(textes::destin) + t,
               zone_de(d::etat_destin));
    TexteJeu(e.m.destin(), t);
    ligne_etat(e, 2, d::etat_jeu, d::couleur_libelle, std::string(textes::jeu) + t, zone_de(d::etat_jeu));
    ligne_etat(e, 3, d::etat_message, d::couleur_titre, e.message, zone_de(d::etat_message));
    std::string bas = e.fichier[0] ? e.fichier : textes::sans_fichier;
    if (e.m.modifie()) bas += textes::modifie;
    bas.resize(80 - std::strlen(textes::conseil) - 2, ' ');
    bas += textes::conseil;
    ligne_etat(e, 4, d::texte_etat, d::couleur_conseil, bas, d::barre_etat);
}

void grille_maj(Editeur& e) {
    for (int16_t c = 0; c < kCellules; ++c)
        if (e.montre[c] != e.m.cellule(c)) {
            tracer_cellule(c, e.m.cellule(c));
            e.montre[c] = e.m.cellule(c);
        }
}

void placer_curseur(Editeur& e, int16_t c) {
    if (c == e.curseur) return;
    tracer_curseur(e.curseur, false);
    e.curseur = c;
    tracer_curseur(e.curseur, true);
}

// The cells from the stroke's last one to c, so that a fast move leaves no gap.
void poser_jusqua(Editeur& e, int16_t c) {
    int16_t a = e.derniere < 0 ? c : e.derniere;
    int ra = a / kColonnes, ca = a % kColonnes, rb = c / kColonnes, cb = c % kColonnes;
    int n = std::max(std::abs(rb - ra), std::abs(cb - ca));
    for (int k = 1; k <= n; ++k) {
        int r = ra + (rb - ra) * k / n, col = ca + (cb - ca) * k / n;
        e.m.trait_poser(int16_t(r * kColonnes + col));
    }
    e.m.trait_poser(c);
    e.derniere = c;
}

}  // namespace

void dire(Editeur& e, const std::string& message) { e.message = message; }

void rafraichir(Editeur& e) {
    grille_maj(e);
    etat_maj(e);
}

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

void redo(Editeur& e) {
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

bool grille_appui(Editeur& e, const Lecture& l) {
    int16_t c = cellule_en(l.x, l.y);
    if (c < 0) return false;
    e.m.mettre_marche(false);
    e.m.trait_commencer(l.appui_gauche ? !e.m.cellule(c) : 0);
    e.derniere = -1;
    e.bouton_trait = l.appui_gauche ? 1 : 2;
    poser_jusqua(e, c);
    grille_maj(e);  // before the cursor moves, whose pointer show presents: the cell comes with it
    placer_curseur(e, c);
    return true;
}

void grille_suivre(Editeur& e, const Lecture& l) {
    if ((l.boutons & e.bouton_trait) == 0) {
        e.m.trait_finir();
        e.derniere = -1;
        rafraichir(e);
        return;
    }
    int16_t c = cellule_en(l.x, l.y);
    if (c >= 0) {
        poser_jusqua(e, c);
        placer_curseur(e, c);
    }
    grille_maj(e);
}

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
        if (poussoir_saisir(e.tenu, *b)) return true;
    return false;
}

void panneau_agir(Editeur& e, button& b) {
    if (&b == &e.marche) return basculer_marche(e);
    if (&b == &e.pas) return un_pas(e);
    if (&b == &e.depart) return retour_depart(e);
    if (&b == &e.vider) return tout_vider(e);
    if (&b == &e.annuler) return defaire(e);
    if (&b == &e.refaire) return redo(e);
    if (&b == &e.hasard) return au_hasard(e);
    if (&b == &e.ouvrir) return ouvrir_dialogue(e);
    if (&b == &e.sauver) return sauver(e);
    if (&b == &e.aide) return aide_ouvrir(e);
    if (&b == &e.quitter) return quitter_demander(e);
}
