// symetries: the board's symmetries that keep its centre in place: the
// columns reversed, the rows reversed, both (a half turn). The rule and the
// hard edges are the same under each, so a start's image has the same fate,
// its spaceship moving the other way along the reversed axis. The census of
// every start plays one start of each set of images (its orbit) and counts
// each image with the fate made from it.
// Limitation: the board is not square, so a quarter turn is no symmetry.
#pragma once

#include <cstdint>

#include "departs.h"
#include "regle/destin.h"

constexpr int kSymetries = 4;  // 0 itself, 1 columns reversed, 2 rows reversed, 3 both

Depart ImageDuDepart(const Depart& d, int s);     // its cells moved, ascending; the seed kept
Destin ImageDuDestin(const Destin& d, int s);     // the spaceship's move reversed along the axes

// A start's distinct images, itself first, when it is the smallest of them
// (by its cells, as the summary orders starts); 0 when another image is.
int Orbite(const Depart& d, Depart images[kSymetries], uint8_t symetries[kSymetries]);
