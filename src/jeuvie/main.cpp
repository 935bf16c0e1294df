// main: the game's entry point; the menu loop does everything.
#include "jeuvie/jeu.h"

int main() {
    return MenuPrincipal();
}
