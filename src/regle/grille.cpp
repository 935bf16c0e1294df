// grille: the grid operations and the rule: a live cell survives with exactly
// two live neighbours, an empty cell is born with three or more.
//
// EtendreVie counts on rows of bits (bits.h), the readers stay for their
// callers. Limitation: table and dest of EtendreVie must be two different
// arrays, since every count is taken from the old generation.
#include "regle/grille.h"

#include "regle/bits.h"

namespace {

bool premiere_ligne(int16_t b) {
    return b < kColonnes;
}
bool derniere_ligne(int16_t b) {
    return b >= kCellules - kColonnes;
}
bool premiere_colonne(int16_t b) {
    return b % kColonnes == 0;
}
bool derniere_colonne(int16_t b) {
    return b % kColonnes == kColonnes - 1;
}

}  // namespace

void InitGrille(int16_t* table) {
    for (int i = 0; i < kCellules; ++i) table[i] = 0;
}

void CopieVie(int16_t* table, const int16_t* dest) {
    for (int i = 0; i < kCellules; ++i) table[i] = dest[i];
}

int16_t MortVie(const int16_t* table) {
    for (int i = 0; i < kCellules; ++i)
        if (table[i] == 1) return 0;
    return 1;
}

int16_t Droite(int16_t b, const int16_t* T) {
    return derniere_colonne(b) ? 0 : T[b + 1];
}

int16_t Gauche(int16_t b, const int16_t* T) {
    return premiere_colonne(b) ? 0 : T[b - 1];
}

int16_t Haut(int16_t b, const int16_t* T) {
    return premiere_ligne(b) ? 0 : T[b - kColonnes];
}

int16_t Bas(int16_t b, const int16_t* T) {
    return derniere_ligne(b) ? 0 : T[b + kColonnes];
}

int16_t DiagHD(int16_t b, const int16_t* T) {
    return premiere_ligne(b) || derniere_colonne(b) ? 0 : T[b - kColonnes + 1];
}

int16_t DiagHG(int16_t b, const int16_t* T) {
    return premiere_ligne(b) || premiere_colonne(b) ? 0 : T[b - kColonnes - 1];
}

int16_t DiagBG(int16_t b, const int16_t* T) {
    return derniere_ligne(b) || premiere_colonne(b) ? 0 : T[b + kColonnes - 1];
}

int16_t DiagBD(int16_t b, const int16_t* T) {
    return derniere_ligne(b) || derniere_colonne(b) ? 0 : T[b + kColonnes + 1];
}

int16_t Voisin(int16_t b, const int16_t* T) {
    return static_cast<int16_t>(Droite(b, T) + Gauche(b, T) + Haut(b, T) + Bas(b, T) +
                                DiagHD(b, T) + DiagHG(b, T) + DiagBD(b, T) + DiagBG(b, T));
}

// The rows of bits compute every cell at once; the grid is packed into them
// and the next generation unpacked from them.
void EtendreVie(const int16_t* table, int16_t* dest) {
    GrilleBits avant, apres;
    PaquerBits(table, avant);
    GenerationBits(avant, apres);
    DepaquerBits(apres, dest);
}
