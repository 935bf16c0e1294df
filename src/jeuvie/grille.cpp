// grille: the grid operations and the rule: a live cell survives with exactly
// two live neighbours, an empty cell is born with three or more.
//
// Limitation: table and dest of EtendreVie must be two different arrays, since
// every count is taken from the old generation.
#include "jeuvie/grille.h"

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

namespace {

// The next state of the inner cells of row r, columns 1 to 37: all eight
// neighbours lie inside the grid, so the edge tests of the readers are left
// out. A plain loop without branches, which the compiler can vectorise.
void ligne_interieure(const int16_t* table, int16_t* dest, int r) {
    const int16_t* haut = table + (r - 1) * kColonnes;
    const int16_t* ici = table + r * kColonnes;
    const int16_t* bas = table + (r + 1) * kColonnes;
    int16_t* sortie = dest + r * kColonnes;
    for (int c = 1; c < kColonnes - 1; ++c) {
        int n = haut[c - 1] + haut[c] + haut[c + 1] + ici[c - 1] + ici[c + 1] + bas[c - 1] +
                bas[c] + bas[c + 1];
        bool vivante = ici[c] != 0;
        sortie[c] = static_cast<int16_t>((vivante & (n == 2)) | (!vivante & (n >= 3)));
    }
}

void cellule_du_bord(const int16_t* table, int16_t* dest, int i) {
    int16_t n = Voisin(static_cast<int16_t>(i), table);
    if (table[i] != 0)
        dest[i] = n == 2 ? 1 : 0;
    else
        dest[i] = n >= 3 ? 1 : 0;
}

}  // namespace

// The edge cells go through Voisin and its readers; the inner ones, nine in
// ten, through a faster loop that counts the same eight neighbours.
void EtendreVie(const int16_t* table, int16_t* dest) {
    for (int c = 0; c < kColonnes; ++c) {
        cellule_du_bord(table, dest, c);
        cellule_du_bord(table, dest, kCellules - kColonnes + c);
    }
    for (int r = 1; r < kLignes - 1; ++r) {
        cellule_du_bord(table, dest, r * kColonnes);
        ligne_interieure(table, dest, r);
        cellule_du_bord(table, dest, r * kColonnes + kColonnes - 1);
    }
}
