// jeu: the game's face, what main and the programs built on the game include:
// the menu (menu.h), the About screen (apropos.h), the run of a game
// (partie.h) and its picture (dessin.h).
#pragma once

#include "jeuvie/apropos.h"
#include "jeuvie/dessin.h"
#include "jeuvie/menu.h"
#include "jeuvie/partie.h"
