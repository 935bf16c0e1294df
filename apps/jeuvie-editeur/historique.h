// historique: the editor's undo and redo, one whole state a change. A state
// is small (two grids, a generation and a flag), so whole copies are kept rather than
// differences: an undo is one copy back, whatever the change was.
// Limitation: the oldest changes are dropped past kProfondeur.
#pragma once

#include <cstdint>
#include <cstddef>
#include <deque>

#include "regle/dimensions.h"

constexpr size_t kProfondeur = 1000;  // changes that can be undone

struct Etat {
    int16_t grille[kCellules];  // the grid shown
    int16_t depart[kCellules];  // the start pattern: the grid at generation 0
    int32_t generation;         // of the grid shown
    bool de_graine;             // the start is a seed's (h, « Graine »), as a random game's
};

class Historique {
  public:
    void noter(const Etat& avant);           // a change is made: avant can be undone; redo is lost
    bool annuler(Etat& courant);             // courant back one change; false when none
    bool refaire(Etat& courant);             // the undone change again; false when none
    size_t annulables() const { return avant_.size(); }
    size_t refaisables() const { return apres_.size(); }
    void vider();                            // nothing to undo or redo

  private:
    std::deque<Etat> avant_, apres_;
};
