// radio: a white disc of radius 5 with a black outline, and a black dot of
// radius 2 when selected; radioset: up to ten of them, one current.
//
// Limitations: clicgauche reads the buttons' present state, not a press. A
// group keeps at most 10 buttons (a larger count keeps 10, a negative one 0).
// A current index outside the buttons in use selects none, and the group
// then clears no former button when another becomes current.
#include "perso/gui_v2/radio.h"

#include "perso/gui_v2/graph.h"
#include "perso/mouse_v2.h"
#include "platform/graphics.h"

namespace {

constexpr int16_t kBoutons = 10;  // the table rad

}  // namespace

// --- radio -----------------------------------------------------------------------

void radio::init(int16_t i_x, int16_t i_y, int16_t i_actif, int16_t sensitif) {
    objet::init(static_cast<int16_t>(i_x - 5), static_cast<int16_t>(i_y - 5),
                static_cast<int16_t>(i_x + 5), static_cast<int16_t>(i_y + 5), i_actif, sensitif);
}

int16_t radio::clicgauche() {
    int x1 = obtenir_x(), y1 = obtenir_y();
    if (BoutonGaucheXY(static_cast<int16_t>(x1), static_cast<int16_t>(y1),
                       static_cast<int16_t>(x1 + obtenir_largeur()),
                       static_cast<int16_t>(y1 + obtenir_hauteur())) == 0)
        return 0;
    if (obtenir_actif() != 0) return 0;
    if (est_sensitive() == 0) return 0;
    actif();
    return 1;
}

void radio::tracer() {
    CacheMouse();
    int cx = obtenir_x() + 5, cy = obtenir_y() + 5;
    setcolor(BLACK);
    setfillpattern(Gray50, WHITE);
    fillellipse(cx, cy, 5, 5);
    if (obtenir_actif() != 0) {
        setfillpattern(Gray50, BLACK);
        fillellipse(cx, cy, 2, 2);
    }
    AfficheMouse();
}

void radio::actif() {
    CacheMouse();
    int c = obtenir_actif() == 1 ? WHITE : BLACK;
    setcolor(c);
    setfillpattern(Gray50, c);
    fillellipse(obtenir_x() + 5, obtenir_y() + 5, 2, 2);
    mettre_actif(obtenir_actif() == 1 ? 0 : 1);
    AfficheMouse();
}

// --- radioset --------------------------------------------------------------------

namespace {

bool en_service(int16_t i, int16_t nbelem) { return i >= 0 && i < nbelem; }

}  // namespace

void radioset::init(const int16_t* i_x, const int16_t* i_y, int16_t nb, int16_t eltc,
                    int16_t sensitiv) {
    if (nb > kBoutons) nb = kBoutons;
    if (nb < 0) nb = 0;
    nbelem = nb;
    eltcourant = eltc;
    for (int16_t i = 0; i < nbelem; ++i) rad[i].init(i_x[i], i_y[i], i == eltc ? 1 : 0, sensitiv);
}

int16_t radioset::clicgauche() {
    int16_t renvoie = -1;
    for (int16_t i = 0; i < nbelem; ++i)
        if (rad[i].clicgauche() != 0) renvoie = i;
    if (renvoie >= 0) mettre_eltcourant(renvoie);
    return static_cast<int16_t>(renvoie + 1);
}

void radioset::tracer() {
    for (int16_t i = 0; i < nbelem; ++i) rad[i].tracer();
}

int16_t radioset::obtenir_nbelem() const { return nbelem; }

int16_t radioset::obtenir_eltcourant() const { return eltcourant; }

void radioset::mettre_eltcourant(int16_t eltc) {
    if (en_service(eltcourant, nbelem)) {
        rad[eltcourant].mettre_actif(0);
        rad[eltcourant].tracer();
    }
    eltcourant = eltc;
    if (en_service(eltc, nbelem)) {
        rad[eltc].mettre_actif(1);
        rad[eltc].tracer();
    }
}
