// section_cases: the gallery's three check boxes with their labels.
#pragma once

#include "etat.h"

void cases_init(Galerie& g);    // three check boxes
void cases_tracer(Galerie& g);  // the section's title, the boxes and their labels
bool cases_clic(Galerie& g);    // a box flips: true when the press was one of theirs
