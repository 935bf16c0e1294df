// fenetre: framed windows with a title bar and checkered borders; fenetretxt
// adds a key prompt, fenetre1 and fenetre2 one or two push buttons near the
// bottom. Windows only lay out and draw; the caller tests bt1 and bt2.
#pragma once

#include <cstdint>

#include "perso/gui_v2/button.h"
#include "perso/gui_v2/objet.h"

class fenetre : public objet {
public:
    void init(const char* xlibel, int16_t xa, int16_t ya, int16_t xb, int16_t yb);  // rectangle and title
    void mettre_libelle(const char* libel);  // new title (cut to 29); no redraw
    void obtenir_libelle(char* libel) const;  // copies the title into a 30-byte buffer
    void tracer() override;                   // cyan body, blue bands, white title

private:
    char libelle[30];
};

class fenetretxt : public fenetre {
public:
    void tracer() override;  // grey body, green bands, title and "<Appuyez sur une touche>"
    char libelle[30];        // a second title that nothing reads: the base's is drawn
};

class fenetre1 : public fenetre {
public:
    void init(const char* xlibel, const char* bt1_titre, int16_t xa, int16_t ya, int16_t xb, int16_t yb);  // window and bt1
    void tracer() override;  // the window, then bt1
    button bt1;
};

class fenetre2 : public fenetre {
public:
    void init(const char* xlibel, const char* bt1_titre, const char* bt2_titre, int16_t xa, int16_t ya,
              int16_t xb, int16_t yb);  // window, bt1 left and bt2 right near the bottom
    void tracer() override;  // the window, then bt1, then bt2
    button bt1;
    button bt2;
};
