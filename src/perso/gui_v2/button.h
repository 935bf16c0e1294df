// button: light grey push button with a relief frame and a black caption.
// est_actif 1 draws it pressed, any other value raised.
#pragma once

#include <cstdint>

#include "perso/gui_v2/objet.h"

class button : public objet {
public:
    void init(int16_t xa, int16_t ya, int16_t xb, int16_t yb, int16_t act, int16_t sensitiv);  // empty caption
    void init(int16_t xa, int16_t ya, const char* libel, int16_t act, int16_t sensitiv);       // sized to the caption
    void mettre_libelle(const char* libel);  // new caption (cut to 29), width follows; no redraw
    void obtenir_libelle(char* libel) const;  // copies the caption into a 30-byte buffer
    void tracer() override;                   // body, frame, caption
    virtual void actif();                     // the four frame lines for est_actif

private:
    char libelle[30];
};
