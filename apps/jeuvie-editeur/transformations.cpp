// transformations: each live cell sent to its place, in coordinates doubled
// so that a box's centre, a cell's centre or a corner between cells, is whole.
#include "transformations.h"

#include "regle/grille.h"

namespace {

struct Place {
    int r, c;
};

// The turn's centre, doubled: the box's own, or the nearer cell whose row +
// column is even when the box's centre is no fixed point of a quarter turn.
Place centre_du_tour(const Cadre& k) {
    int y = k.haut + k.bas, x = k.gauche + k.droite;
    if ((y + x) % 2 == 0) return {y, x};
    if (y % 2 != 0) {
        int r = (y - 1) / 2, c = x / 2;
        if ((r + c) % 2 != 0) ++r;
        return {2 * r, 2 * c};
    }
    int r = y / 2, c = (x - 1) / 2;
    if ((r + c) % 2 != 0) ++c;
    return {2 * r, 2 * c};
}

// Where the cell at (r, c) goes.
Place destination(Transformation t, const Cadre& k, Place centre, int r, int c) {
    switch (t) {
        case Transformation::quart_de_tour: {
            // (dy, dx) becomes (dx, -dy): right goes down, top goes right.
            int dy = 2 * r - centre.r, dx = 2 * c - centre.c;
            return {(centre.r + dx) / 2, (centre.c - dy) / 2};
        }
        case Transformation::gauche_droite: return {r, k.gauche + k.droite - c};
        case Transformation::haut_bas: return {k.haut + k.bas - r, c};
        case Transformation::haut: return {r - 1, c};
        case Transformation::bas: return {r + 1, c};
        case Transformation::gauche: return {r, c - 1};
        case Transformation::droite: break;
    }
    return {r, c + 1};
}

bool sur_la_grille(Place p) { return p.r >= 0 && p.r < kLignes && p.c >= 0 && p.c < kColonnes; }

}  // namespace

Cadre CadreDe(const int16_t* grille) {
    Cadre k;
    for (int16_t i = 0; i < kCellules; ++i) {
        if (!grille[i]) continue;
        int16_t r = i / kColonnes, c = i % kColonnes;
        if (k.vide) k = {false, r, r, c, c};
        if (r > k.bas) k.bas = r;
        if (c < k.gauche) k.gauche = c;
        if (c > k.droite) k.droite = c;
    }
    return k;
}

bool Transformer(const int16_t* grille, Transformation t, int16_t* dest) {
    Cadre k = CadreDe(grille);
    int16_t resultat[kCellules];
    InitGrille(resultat);
    Place centre = k.vide ? Place{0, 0} : centre_du_tour(k);
    for (int16_t i = 0; i < kCellules; ++i) {
        if (!grille[i]) continue;
        Place p = destination(t, k, centre, i / kColonnes, i % kColonnes);
        if (!sur_la_grille(p)) return false;
        resultat[p.r * kColonnes + p.c] = 1;
    }
    CopieVie(dest, resultat);
    return true;
}
