// section_liste: the gallery's combo list of the days.
#pragma once

#include "etat.h"

void liste_init(Galerie& g);    // the combo list of the days
void liste_tracer(Galerie& g);  // the section's title and the closed list
bool liste_clic(Galerie& g);    // opens, chooses, or closes when clicked elsewhere
