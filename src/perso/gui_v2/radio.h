// radio: a white disc with a black dot when selected; radioset: up to ten of
// them keeping exactly one current.
#pragma once

#include <cstdint>

#include "perso/gui_v2/objet.h"

class radio : public objet {
public:
    void init(int16_t i_x, int16_t i_y, int16_t i_actif, int16_t sensitif);  // (i_x, i_y) is the centre
    int16_t clicgauche();    // left click on a button not selected: selects it, 1
    void tracer() override;  // disc and, when selected, the dot
    void actif();            // flips the state and draws the dot for it
};

class radioset {
public:
    void init(const int16_t* i_x, const int16_t* i_y, int16_t nb, int16_t eltc, int16_t sensitiv);  // up to 10 buttons
    int16_t clicgauche();                // a click making another current: its index + 1, else 0
    void tracer();                       // every button in use
    int16_t obtenir_nbelem() const;      // buttons in use, 0 to 10
    int16_t obtenir_eltcourant() const;  // counted from 0
    void mettre_eltcourant(int16_t eltc);  // button eltc current, both redrawn; none if out of range

private:
    int16_t nbelem;
    int16_t eltcourant;

public:
    radio rad[10];  // entries 0 to nbelem - 1 are in use
};
