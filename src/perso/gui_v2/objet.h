// objet: the base widget. A screen rectangle (edges included), three flags and
// two saved screen areas on the heap: plan1, the background under the widget,
// and plan2, the widget's own picture.
#pragma once

#include <cstdint>

class objet {
public:
    void init(int16_t xa, int16_t ya, int16_t xb, int16_t yb, int16_t act, int16_t sensitiv);  // sets every field
    void mettre_x(int16_t x);         // x1 = x; x2 stays
    void mettre_y(int16_t y);         // y1 = y; y2 stays
    void mettre_largeur(int16_t l);   // x2 = x1 + l
    void mettre_hauteur(int16_t h);   // y2 = y1 + h
    int16_t obtenir_x() const;        // x1
    int16_t obtenir_y() const;        // y1
    int16_t obtenir_largeur() const;  // x2 - x1
    int16_t obtenir_hauteur() const;  // y2 - y1
    void mettre_actif(int16_t act);   // est_actif = act
    int16_t obtenir_actif() const;
    void enabl();                     // sensitive = 1
    void disabl();                    // sensitive = 0
    int16_t est_visible() const;
    int16_t est_sensitive() const;

    int16_t curseur();     // 1 when the pointer is inside, whatever the buttons
    int16_t clicgauche();  // 1 when the left button alone is down inside and the widget is sensitive
    int16_t clicdroit();   // the same with the right button alone
    int16_t clic();        // the left button alone or the right button alone

    void* memoriser(int16_t plan);  // a new buffer holding the rectangle's pixels; frees slot plan (1: plan1, else plan2) first
    void effacer();                 // paints the rectangle in the background colour, frees plan1
    void maj();                     // puts the background back, frees plan2: the next view redraws
    void restaurer();               // puts the background back, keeps plan1
    void hide();                    // takes a shown widget off the screen
    void view();                    // shows the widget (saved picture, or tracer)
    void deplacer(int16_t x, int16_t y);  // moves by (x, y) and draws at the new place

    virtual void tracer();  // draws the widget; nothing here

private:
    int16_t x1, x2, y1, y2;
    int16_t est_actif;
    int16_t visible;
    int16_t sensitive;
    void* plan1;
    void* plan2;
};
