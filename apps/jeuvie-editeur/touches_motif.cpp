// touches_motif: a key to its transformation, and the transformation done
// on the model or refused with the status's message.
#include "touches_motif.h"

#include "affichage.h"
#include "textes.h"

namespace {

// The transformation of a key; false when the key is none of them.
bool transformation_de(int code, bool etendue, Transformation& t) {
    if (etendue) {
        switch (code) {
            case kMajHaut: t = Transformation::haut; return true;
            case kMajBas: t = Transformation::bas; return true;
            case kMajGauche: t = Transformation::gauche; return true;
            case kMajDroite: t = Transformation::droite; return true;
            default: return false;
        }
    }
    switch (code) {
        case 'r': t = Transformation::quart_de_tour; return true;
        case 'f': t = Transformation::gauche_droite; return true;
        case 'F': t = Transformation::haut_bas; return true;
        default: return false;
    }
}

}  // namespace

bool touche_motif(Editeur& e, int code, bool etendue) {
    Transformation t;
    if (!transformation_de(code, etendue, t)) return false;
    transformer_motif(e, t);
    return true;
}

void transformer_motif(Editeur& e, Transformation t) {
    e.m.mettre_marche(false);
    dire(e, e.m.transformer(t) ? "" : textes::hors_grille);
    rafraichir(e);
}
