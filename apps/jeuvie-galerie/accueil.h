// accueil: the greeting, a fenetretxt shown over the gallery until a key.
#pragma once

#include "panneaux.h"

void accueil_init(fenetre_accueil& f);  // sets the window up; draws nothing
void accueil(fenetre_accueil& f);       // shows it, waits for one key, hides it again
