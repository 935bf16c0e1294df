// dialogue: a question in a window with two buttons (fenetre2), then its
// answer in a window with one (fenetre1). The windows only draw: the program
// asks their buttons bt1 and bt2. view shows a window over what lies under
// it and hide puts that back. Escape answers "Annuler".
#include <cstdio>

#include "exemple.h"

namespace {

// The button of the window that was clicked: 1 for bt1, 2 for bt2, 0 on Escape.
int attendre(fenetre2& f) {
    for (;;) {
        if (echap()) return 0;
        if (appuyer(f.bt1)) return 1;
        if (appuyer(f.bt2)) return 2;
        delay(10);
    }
}

void attendre(fenetre1& f) {
    while (!echap() && !appuyer(f.bt1)) delay(10);
}

}  // namespace

int main() {
    demarrer("Dialogue");
    fenetre2 question;
    question.init("Enregistrer la partie ?", "OK", "Annuler", 170, 150, 470, 250);
    question.view();
    bool oui = attendre(question) == 1;
    question.hide();

    fenetre1 reponse;
    reponse.init(oui ? "Partie enregistree" : "Rien n'est enregistre", "OK", 170, 150, 470, 250);
    reponse.view();
    attendre(reponse);
    closegraph();
    std::printf("%s\n", oui ? "OK" : "Annuler");
    return 0;
}
