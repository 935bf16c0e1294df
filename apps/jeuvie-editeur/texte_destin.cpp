// texte_destin: the fate and the game in words, in the user's language, each
// escape of code page 437 in a literal of its own so that a following letter
// is never read as a digit.
#include "texte_destin.h"

#include <cstdio>

#include "langue/traduction.h"

namespace {

int fin(const Destin& d, char* texte, size_t n) {
    switch (d.fin) {
        case Fin::meurt:
            return std::snprintf(texte, n, _437("meurt \x85" " la g\x82" "n\x82" "ration %d"),
                                 int(d.generation));
        case Fin::periodique:
            return std::snprintf(texte, n, _437("p\x82" "riode %d d\x8A" "s la g\x82" "n\x82" "ration %d"),
                                 int(d.periode), int(d.generation));
        case Fin::non_resolu:
            break;
    }
    return std::snprintf(texte, n, _437("non r\x82" "solu apr\x8A" "s %d g\x82" "n\x82" "rations"),
                         int(d.generation));
}

}  // namespace

void TexteDestin(const Destin& d, char* texte) {
    int k = 0;
    if (d.vaisseau.trouve)
        k = std::snprintf(texte, kTailleTexte, _437("vaisseau de p\x82" "riode %d, "),
                          int(d.vaisseau.periode));
    fin(d, texte + k, kTailleTexte - size_t(k));
}

void TexteJeu(const Destin& d, Partie p, char* texte) {
    if (p == Partie::hasard) return TexteJeu(d, texte);
    std::snprintf(texte, kTailleTexte, _437("depuis un fichier (choix 1), le jeu montrerait %d images"),
                  int(d.images) + 1);
}

void TexteJeu(const Destin& d, char* texte) {
    std::snprintf(texte, kTailleTexte, _437("le jeu montrerait %d images, %s"), int(d.images) + 1,
                  d.offre ? _437("puis l'offre de sauvegarde") : _437("sans offre de sauvegarde"));
}
