// formulaire: a form of two text fields, a check box and three radio
// buttons, read when "Valider" is pressed. A click in a field types into it
// until Enter (the arrows move, Delete blanks, typing overwrites; Backspace
// does nothing); the mask says what each place takes ("A" a letter or a
// space, "9" a digit). Labels beside the widgets are the program's own text.
#include <cstdio>

#include "exemple.h"

namespace {

// An edit until Enter, then the field's normal look again.
void saisir(text& champ) {
    if (!champ.clicgauche()) return;
    champ.tracer();
    while (BoutonGauche()) delay(10);
}

void libelle(int x, int y, const char* texte) {
    CacheMouse();
    setcolor(WHITE);
    outtextxy(x, y, texte);
    AfficheMouse();
}

}  // namespace

int main() {
    demarrer("Formulaire");
    text nom, age;
    nom.init(150, 40, "AAAAAAAAAAAA", "", 0, 1);  // 12 letters or spaces
    age.init(150, 70, "999", "", 0, 1);           // 3 digits
    checkbox abonne;
    abonne.init(150, 104, 0, 1);
    const int16_t rx[] = {155, 255, 355}, ry[] = {135, 135, 135};
    radioset niveau;
    niveau.init(rx, ry, 3, 0, 1);
    button valider;
    valider.init(150, 170, "Valider", 0, 1);

    libelle(40, 45, "Nom");
    libelle(40, 75, "Age");
    libelle(40, 106, "Abonne");
    libelle(40, 132, "Niveau");
    libelle(165, 132, "un");
    libelle(265, 132, "deux");
    libelle(365, 132, "trois");
    nom.tracer();
    age.tracer();
    abonne.tracer();
    niveau.tracer();
    valider.tracer();

    bool valide = false;
    while (!valide && !echap()) {
        saisir(nom);
        saisir(age);
        if (abonne.clicgauche())
            while (BoutonGauche()) delay(10);  // else it flips at every poll
        niveau.clicgauche();  // a held button makes no second change
        valide = appuyer(valider);
        delay(10);
    }
    closegraph();
    if (valide)
        std::printf("nom=%s age=%s abonne=%d niveau=%d\n", nom.txt, age.txt, abonne.obtenir_actif(),
                    niveau.obtenir_eltcourant() + 1);
    return 0;
}
