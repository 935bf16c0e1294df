// section_champs: the gallery's three text fields, each with its mask.
#pragma once

#include "etat.h"

void champs_init(Galerie& g);    // letters, signed number, password
void champs_tracer(Galerie& g);  // the section's title, the labels and the fields
bool champs_clic(Galerie& g);    // runs the edit of the field clicked, until Enter
