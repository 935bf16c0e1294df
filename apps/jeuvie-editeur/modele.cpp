// modele: edits, generations and the undo of each, over whole states.
#include "modele.h"

#include <cstring>

#include "regle/graine.h"
#include "regle/grille.h"
#include "jeuvie/partie.h"  // kAffichageMs: the game's pace

unsigned DelaiMs(Vitesse v) {
    switch (v) {
        case Vitesse::jeu:
            return kAffichageMs;
        case Vitesse::demi:
            return 500;
        case Vitesse::dixieme:
            return 100;
        case Vitesse::maximale:
            break;
    }
    return 0;
}

void Modele::init() {
    InitGrille(e_.grille);
    InitGrille(e_.depart);
    InitGrille(sauve_);
    e_.generation = 0;
    e_.de_graine = false;
    histo_.vider();
    trait_ = trait_note_ = false;
    marche_ = false;
    vitesse_ = Vitesse::jeu;
    // Comes last: the fate is computed from e_.depart, which must already be empty.
    nouveau_depart();
}

int16_t Modele::population() const {
    int16_t n = 0;
    for (int16_t c = 0; c < kCellules; ++c) n += e_.grille[c] != 0;
    return n;
}

void Modele::changer_debut() { histo_.noter(e_); }

void Modele::changer_fin() {
    // Compared before the copy makes them equal: an edit that ends on the same start, such as
    // opening the same pattern again, keeps the fate already computed.
    bool depart_change = std::memcmp(e_.depart, e_.grille, sizeof e_.grille) != 0;
    CopieVie(e_.depart, e_.grille);
    e_.generation = 0;
    e_.de_graine = false;
    if (depart_change) nouveau_depart();
}

void Modele::nouveau_depart() { destin_ = CalculerDestin(e_.depart, populations_); }

void Modele::basculer(int16_t c) {
    changer_debut();
    e_.grille[c] = e_.grille[c] ? 0 : 1;
    changer_fin();
}

void Modele::trait_commencer(int16_t etat) {
    trait_ = true;
    trait_note_ = false;
    etat_trait_ = etat ? 1 : 0;
}

void Modele::trait_poser(int16_t c) {
    // Cells already in the stroke's state do not count, so a stroke that changes nothing leaves
    // neither an undo nor a new start.
    if (!trait_ || e_.grille[c] == etat_trait_) return;
    // The stroke is noted once, at its first cell that changes.
    if (!trait_note_) changer_debut();
    trait_note_ = true;
    e_.grille[c] = etat_trait_;
}

void Modele::trait_finir() {
    if (trait_ && trait_note_) changer_fin();
    trait_ = trait_note_ = false;
}

void Modele::vider() {
    // An empty grid at a later generation still goes through: emptying it then makes the empty
    // grid the start.
    if (population() == 0 && e_.generation == 0) return;
    changer_debut();
    InitGrille(e_.grille);
    changer_fin();
}

void Modele::hasard(int32_t horloge) {
    changer_debut();
    DepartDeGraine(horloge, e_.grille);
    changer_fin();
    // Set after changer_fin, which clears it.
    e_.de_graine = true;
}

void Modele::remplacer(const int16_t* table) {
    changer_debut();
    CopieVie(e_.grille, table);
    changer_fin();
}

bool Modele::transformer(Transformation t) {
    int16_t apres[kCellules];
    if (!Transformer(e_.grille, t, apres)) return false;
    // A pattern mapped onto itself succeeds without an undo entry, and a later generation is not
    // made the start.
    if (std::memcmp(apres, e_.grille, sizeof apres) == 0) return true;
    changer_debut();
    CopieVie(e_.grille, apres);
    changer_fin();
    return true;
}

// changer_fin is not called: the start and its fate stay while the grid moves on. Undo steps back
// one generation.
void Modele::pas() {
    changer_debut();
    int16_t dest[kCellules];
    EtendreVie(e_.grille, dest);
    CopieVie(e_.grille, dest);
    ++e_.generation;
}

// Undoable too. e_.depart does not change, so neither the fate nor de_graine is touched.
void Modele::revenir() {
    if (e_.generation == 0) return;
    changer_debut();
    CopieVie(e_.grille, e_.depart);
    e_.generation = 0;
}

bool Modele::annuler() {
    int16_t depart[kCellules];
    // histo_.annuler overwrites e_, so the start is kept aside to tell whether it changed. The
    // fate is not part of Etat and has to be computed again then.
    CopieVie(depart, e_.depart);
    if (!histo_.annuler(e_)) return false;
    if (std::memcmp(depart, e_.depart, sizeof depart) != 0) nouveau_depart();
    return true;
}

bool Modele::refaire() {
    int16_t depart[kCellules];
    CopieVie(depart, e_.depart);
    if (!histo_.refaire(e_)) return false;
    if (std::memcmp(depart, e_.depart, sizeof depart) != 0) nouveau_depart();
    return true;
}

Partie Modele::partie() const { return e_.de_graine ? Partie::hasard : Partie::chargee; }

// Compares the cells themselves, so undoing back to the saved grid counts as unmodified; the
// generation plays no part.
bool Modele::modifie() const { return std::memcmp(sauve_, e_.grille, sizeof sauve_) != 0; }

void Modele::enregistre() { CopieVie(sauve_, e_.grille); }
