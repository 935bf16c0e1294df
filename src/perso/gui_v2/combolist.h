// combolist: a white field showing the choice, with an arrow button; actif
// drops a box of up to ten entries over a saved screen area and closes it.
// Texts are drawn cut at the list's edges, never outside it.
// Positions count from 1, with 0 for none. The area under the open box is
// the toolkit's one pair for the whole program (combolist_zone.h): one list
// at a time may be open.
#pragma once

#include <cstdint>

#include "perso/gui_v2/button.h"
#include "perso/gui_v2/objet.h"

class combolist : public objet {
public:
    void init(const char tb[][20], int16_t nb, int16_t i_x, int16_t i_y, const char* i_choix,
              int16_t act, int16_t sensitiv);
    int16_t obtenir_nbelem() const;
    void obtenir_choix(char* ch) const;                     // into a 20-byte buffer
    void mettre_choix(const char* ch);                      // no redraw
    int16_t obtenir_indice_elem(const char* ch) const;      // last position holding ch, or 0
    int16_t obtenir_elem_pos(char* ch, int16_t pos) const;  // 1 and the entry, or 0
    int16_t mettre_elem_pos(const char* ch, int16_t pos);   // 1, or 0 outside 1..nbelem
    int16_t curseur();              // position under the pointer while open, else 0
    int16_t clicgauche();           // left click on a row: selects it, closes, its position
    int16_t clicdroit();            // right click on a row: its position
    int16_t clic();                 // any button on a row: its position
    virtual void actif();           // opens the box when closed, closes it when open
    void tracer() override;         // field, arrow button, choice (cut before the button)
    int16_t ajout(const char* ch);  // appends an entry, 0 when full
    int16_t retrait(char* ch);      // removes the last entry into ch, 0 with one or none

private:
    void ouvrir();  // saves the area under the box into the pair, draws the box
    void fermer();  // raises the arrow button, puts back the area this list saved

    char liste[10][20];
    int16_t nbelem;
    char choix[20];
    button bt1;
};
