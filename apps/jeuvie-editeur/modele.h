// modele: what the editor edits, with no screen. The grid shown, its start
// pattern (the grid as it was before the first generation was computed, as
// a game keeps it in sauv), the generation, every change undoable, the run
// and its speed, and the fate of the start, computed again whenever the
// start changes. Every generation is the game's own step (EtendreVie).
//
// The populations of the start's generations, from 0 to the last one its
// fate ran, come with the fate.
//
// An edit of the grid at a later generation makes that grid the new start,
// at generation 0: the fate shown is always the fate of what was drawn.
// A random start is the game's for a clock value given (regle/graine.h): it
// reads neither the clock nor the environment. The game would play such a
// start as a random game; any other (drawn, opened, changed) it would play
// from its file, at menu choice 1.
#pragma once

#include <cstdint>
#include <vector>

#include "historique.h"
#include "regle/destin.h"
#include "regle/formats/formats.h"
#include "texte_destin.h"
#include "transformations.h"

enum class Vitesse : int16_t { jeu, demi, dixieme, maximale };  // 2.2 s, 0.5 s, 0.1 s, several a frame
constexpr int16_t kVitesses = 4;
unsigned DelaiMs(Vitesse v);  // the wait between two generations of a run

class Modele {
  public:
    void init();  // an empty grid at generation 0, nothing to undo, not running

    const int16_t* grille() const { return e_.grille; }
    const int16_t* depart() const { return e_.depart; }
    int32_t generation() const { return e_.generation; }
    int16_t population() const;
    const Destin& destin() const { return destin_; }
    // the start's generation g at [g], g from 0 to DerniereGeneration(destin())
    const std::vector<int16_t>& populations() const { return populations_; }
    Partie partie() const;  // how the game would play the start: its seed's or its file's
    int16_t cellule(int16_t c) const { return e_.grille[c]; }

    // Edits, each one undoable change (a stroke is one change in all).
    void basculer(int16_t c);                    // sets an empty cell, clears a live one
    void trait_commencer(int16_t etat);          // a stroke painting etat (1 live, 0 empty) begins
    void trait_poser(int16_t c);                 // the stroke reaches c
    void trait_finir();                          // the stroke ends
    bool trait_en_cours() const { return trait_; }
    int16_t trait_etat() const { return etat_trait_; }
    void vider();                                // every cell empty
    void hasard(int32_t horloge);                // the start a game gets when the clock reads horloge
    void remplacer(const int16_t* table);        // a pattern read from a file
    // The grid shown turned, flipped or moved whole: false, nothing changed,
    // when a live cell would leave the board; no change when no cell moves.
    bool transformer(Transformation t);

    // Generations.
    void pas();        // one generation, the game's step
    void revenir();    // back to the start pattern, generation 0

    bool annuler();  // false when nothing to undo
    bool refaire();  // false when nothing to redo
    const Historique& historique() const { return histo_; }

    // The run.
    bool en_marche() const { return marche_; }
    void mettre_marche(bool m) { marche_ = m; }
    Vitesse vitesse() const { return vitesse_; }
    void mettre_vitesse(Vitesse v) { vitesse_ = v; }

    // Saving: changes are unsaved while the grid differs from the one last
    // saved or opened (an empty grid at first).
    bool modifie() const;
    void enregistre();  // the grid shown is the one saved

  private:
    void changer_debut();  // before a change: noted for undo
    void changer_fin();    // after an edit: that grid is the start, at generation 0
    void nouveau_depart(); // the start changed: its fate again

    Etat e_;
    Historique histo_;
    Destin destin_;
    std::vector<int16_t> populations_;
    int16_t sauve_[kCellules];
    bool trait_ = false, trait_note_ = false;
    int16_t etat_trait_ = 0;
    bool marche_ = false;
    Vitesse vitesse_ = Vitesse::jeu;
};
