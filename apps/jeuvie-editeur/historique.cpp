// historique: two stacks of whole states.
#include "historique.h"

// Whole states move between two stacks: each undo or redo pushes the current state on one side
// before taking the newest from the other.
void Historique::noter(const Etat& avant) {
    avant_.push_back(avant);
    if (avant_.size() > kProfondeur) avant_.pop_front();
    apres_.clear();
}

bool Historique::annuler(Etat& courant) {
    if (avant_.empty()) return false;
    apres_.push_back(courant);
    courant = avant_.back();
    avant_.pop_back();
    return true;
}

bool Historique::refaire(Etat& courant) {
    if (apres_.empty()) return false;
    // No trim is needed: redo states came out of avant_, so both stacks together stay within
    // kProfondeur.
    avant_.push_back(courant);
    courant = apres_.back();
    apres_.pop_back();
    return true;
}

void Historique::vider() {
    avant_.clear();
    apres_.clear();
}
