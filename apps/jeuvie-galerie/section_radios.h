// section_radios: the gallery's group of three radio buttons with their labels.
#pragma once

#include "etat.h"

void radios_init(Galerie& g);    // a group of three radio buttons
void radios_tracer(Galerie& g);  // the section's title, the group and its labels
bool radios_clic(Galerie& g);    // the dot moves: true when the press was the group's
