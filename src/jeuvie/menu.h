// menu: the game's main menu, read line by line from standard input.
//
// Choice 0 plays a random game, 1 a loaded one, 2 shows About, 9 ends; any
// other line says it was mistyped and asks again.
#pragma once

int MenuPrincipal();  // the menu loop; the exit status after 9
