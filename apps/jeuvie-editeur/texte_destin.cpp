// texte_destin: the fate and the game in words, each escape of code page 437
// in a literal of its own so that a following letter is never read as a digit.
#include "texte_destin.h"

#include <cstdio>

namespace {

const char kGeneration[] = "g\x82" "n\x82" "ration";
const char kPeriode[] = "p\x82" "riode";

int fin(const Destin& d, char* texte, size_t n) {
    switch (d.fin) {
        case Fin::meurt:
            return std::snprintf(texte, n, "meurt \x85 la %s %d", kGeneration, int(d.generation));
        case Fin::periodique:
            return std::snprintf(texte, n, "%s %d d\x8A" "s la %s %d", kPeriode, int(d.periode),
                                 kGeneration, int(d.generation));
        case Fin::non_resolu:
            break;
    }
    return std::snprintf(texte, n, "non r\x82" "solu apr\x8A" "s %d %ss", int(d.generation),
                         kGeneration);
}

}  // namespace

void TexteDestin(const Destin& d, char* texte) {
    int k = 0;
    if (d.vaisseau.trouve)
        k = std::snprintf(texte, kTailleTexte, "vaisseau de %s %d, ", kPeriode,
                          int(d.vaisseau.periode));
    fin(d, texte + k, kTailleTexte - size_t(k));
}

void TexteJeu(const Destin& d, Partie p, char* texte) {
    if (p == Partie::hasard) return TexteJeu(d, texte);
    std::snprintf(texte, kTailleTexte, "depuis un fichier (choix 1), le jeu montrerait %d images",
                  int(d.images) + 1);
}

void TexteJeu(const Destin& d, char* texte) {
    std::snprintf(texte, kTailleTexte, "le jeu montrerait %d images, %s", int(d.images) + 1,
                  d.offre ? "puis l'offre de sauvegarde" : "sans offre de sauvegarde");
}
