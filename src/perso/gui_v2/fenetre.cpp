// fenetre: the title-bar windows. Every window is a solid body with five
// checkered bands (top, left, right and bottom borders, and the separator
// under the title) and a white title; fenetretxt adds the key prompt,
// fenetre1 and fenetre2 their push buttons near the bottom edge.
//
// Limitations: windows read neither mouse nor keyboard; a window too small
// for its title or buttons is drawn as computed, nothing is clipped to it.
// Titles and captions over 29 characters are cut to 29, and the button slots
// are measured on the caption as kept.
#include "perso/gui_v2/fenetre.h"

#include <cstring>

#include "perso/gui_v2/copie.h"
#include "perso/gui_v2/graph.h"
#include "perso/mouse_v2.h"
#include "platform/graphics.h"
#include "langue/traduction.h"

namespace {

const char kInvite[] = N_437("<Appuyez sur une touche>");

// Body, bands and title of any window, in the colours of its class. The
// caller hides the pointer around it.
void cadre(const fenetre& f, int corps, int bandes) {
    int x1 = f.obtenir_x(), y1 = f.obtenir_y();
    int x2 = x1 + f.obtenir_largeur(), y2 = y1 + f.obtenir_hauteur();
    setfillpattern(Gray50, corps);
    bar(x1, y1, x2, y2);
    setfillpattern(Gray20, bandes);
    bar(x1, y1, x2, y1 + 5);
    bar(x1, y1, x1 + 5, y2);
    bar(x2 - 5, y1, x2, y2);
    bar(x1, y2 - 5, x2, y2);
    bar(x1, y1 + 20, x2, y1 + 25);
    setcolor(WHITE);
    char tmp[kLibelle];
    f.obtenir_libelle(tmp);
    outtextxy(x1 + 15, y1 + 10, tmp);
}

// Width of the slot a dialog button is centred in: room for short captions.
int largeur_case(const char* titre) {
    int n = longueur_libelle(titre);
    return n <= 2 ? 50 : 8 * n + 34;
}

// Sets up a dialog button at left edge bx on row by, then gives it its
// caption, which also sets its final width.
void poser(button& b, int bx, int by, int blargeur, const char* titre) {
    b.init(static_cast<int16_t>(bx), static_cast<int16_t>(by), static_cast<int16_t>(bx + blargeur),
           static_cast<int16_t>(by + 15), 0, 1);
    b.mettre_libelle(titre);
}

}  // namespace

// --- fenetre ---------------------------------------------------------------------

void fenetre::init(const char* xlibel, int16_t xa, int16_t ya, int16_t xb, int16_t yb) {
    objet::init(xa, ya, xb, yb, 0, 1);
    copie(libelle, xlibel);
}

void fenetre::mettre_libelle(const char* libel) { copie(libelle, libel); }

void fenetre::obtenir_libelle(char* libel) const {
    std::memcpy(libel, libelle, std::strlen(libelle) + 1);
}

void fenetre::tracer() {
    CacheMouse();
    cadre(*this, CYAN, BLUE);
    AfficheMouse();
}

// --- fenetretxt ------------------------------------------------------------------

void fenetretxt::tracer() {
    CacheMouse();
    cadre(*this, LIGHTGRAY, GREEN);
    int largeur = obtenir_largeur();
    int tmpvar = obtenir_x() + 15;
    if (largeur > 220) tmpvar += (largeur - 220) / 2;
    outtextxy(tmpvar, obtenir_y() + obtenir_hauteur() - 20, langue::Traduire437(kInvite));
    AfficheMouse();
}

// --- fenetre1 --------------------------------------------------------------------

void fenetre1::init(const char* xlibel, const char* bt1_titre, int16_t xa, int16_t ya, int16_t xb,
                    int16_t yb) {
    fenetre::init(xlibel, xa, ya, xb, yb);
    int by = obtenir_y() + obtenir_hauteur() - 30;
    int blargeur = largeur_case(bt1_titre);
    int bx = obtenir_x() + (obtenir_largeur() - blargeur) / 2 + 5;
    poser(bt1, bx, by, blargeur, bt1_titre);
}

void fenetre1::tracer() {
    fenetre::tracer();
    bt1.tracer();
}

// --- fenetre2 --------------------------------------------------------------------

namespace {

// How far a slot's centre stands from the window's centre line: at least 30.
int decalage(int blargeur) {
    int tmpint = blargeur / 2 + 3;
    return tmpint > 30 ? tmpint : 30;
}

}  // namespace

void fenetre2::init(const char* xlibel, const char* bt1_titre, const char* bt2_titre, int16_t xa,
                    int16_t ya, int16_t xb, int16_t yb) {
    fenetre::init(xlibel, xa, ya, xb, yb);
    int by = obtenir_y() + obtenir_hauteur() - 30;
    int b1 = largeur_case(bt1_titre);
    poser(bt1, obtenir_x() - decalage(b1) + (obtenir_largeur() - b1) / 2, by, b1, bt1_titre);
    int b2 = largeur_case(bt2_titre);
    poser(bt2, obtenir_x() + decalage(b2) + (obtenir_largeur() - b2) / 2, by, b2, bt2_titre);
}

void fenetre2::tracer() {
    fenetre::tracer();
    bt1.tracer();
    bt2.tracer();
}
