// courbe: the population's curve under the status lines: the population of
// the start's generations from 0 to the last its fate ran (the first empty
// one, the period's first return, or the fate's limit of 1000), with the
// generation shown marked under it in yellow. It follows the start as the
// fate does; each update draws again only the columns that changed.
//
// The n generations share the curve's W columns: generation g takes the
// columns from g * W / n up to (g + 1) * W / n excluded, and at least the
// first of them (whole divisions). A column's bar is its highest
// generation's: ceil(p * 16 / the largest population) rows for a population
// p. The generation shown g is itself while g < n; past a cycle's return,
// S + (g - S) mod P; past a death, N; past the limit of an unresolved
// fate, off the curve: no mark. An empty start draws no bar and no mark.
#pragma once

#include <cstdint>

#include "etat.h"
#include "regle/destin.h"

void courbe_maj(Editeur& e);      // the columns that differ from the model's, drawn again
void courbe_oublier(Editeur& e);  // the screen was drawn anew: the next update draws it all
// the place of generation g on a curve of n generations of the fate d, -1 off it
int32_t place_sur_courbe(const Destin& d, int32_t n, int32_t g);
