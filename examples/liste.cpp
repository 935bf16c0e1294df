// liste: a combo list of colours. A click on the field opens its box (the
// program calls actif: the list opens only when asked); a click on an entry
// chooses it and closes the box, a click elsewhere closes it. The choice is
// read with obtenir_choix. Escape ends and prints the choice.
#include <cstdio>

#include "exemple.h"

namespace {

const char kCouleurs[][20] = {"rouge", "vert", "bleu", "jaune", "cyan"};

}  // namespace

int main() {
    demarrer("Liste");
    combolist couleurs;
    couleurs.init(kCouleurs, 5, 200, 100, kCouleurs[0], 0, 1);
    couleurs.tracer();
    while (!echap()) {
        if (couleurs.obtenir_actif() == 1 && BoutonGauche()) {
            couleurs.clicgauche();  // on an entry: chosen, and the box closes
            if (couleurs.obtenir_actif() == 1) couleurs.actif();  // elsewhere: closed
            while (BoutonGauche()) delay(10);
        } else if (couleurs.objet::clicgauche()) {  // the field itself
            couleurs.actif();
            while (BoutonGauche()) delay(10);
        }
        delay(10);
    }
    char choix[20];
    couleurs.obtenir_choix(choix);
    closegraph();
    std::printf("%s\n", choix);
    return 0;
}
