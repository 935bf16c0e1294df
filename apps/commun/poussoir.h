// poussoir: what the gallery and the editor make of a push button. The button looks pressed
// while the left button is held on it, raised when the pointer slides off,
// and it acts when the left button is released over it.
#pragma once

#include "commun/lecture.h"
#include "perso/gui_v2/button.h"

namespace commun {

enum class Relache { tenu, dessus, ailleurs };  // still held; released over the button; released off it

struct Poussoir {
    button* bt;  // the button that holds the press, or null
};

bool poussoir_saisir(Poussoir& p, button& b);             // a left click on b: pressed look, b holds the press
Relache poussoir_suivre(Poussoir& p, const Lecture& l);   // follows the held press; drops it once released
void poussoir_lacher(Poussoir& p);                        // drops a held press without acting, raised look

}  // namespace commun
