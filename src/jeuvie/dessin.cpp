// dessin: the grid's lines and the cells' marks, drawn with the graphics
// library.
//
// Limitation: a mark is redrawn over the last one, never erased; an empty
// cell's black circle is what clears a cell that died.
#include "jeuvie/dessin.h"

#include "regle/grille.h"
#include "platform/graphics.h"

namespace {

constexpr int kBlanc = 15;
constexpr int kNoir = 0;

}  // namespace

void TracerGrille(const int16_t*) {
    setcolor(kBlanc);
    for (int k = 0; k <= kColonnes; ++k) line(8 + 16 * k, 7, 8 + 16 * k, 471);
    for (int k = 0; k <= kLignes; ++k) line(9, 7 + 16 * k, 631, 7 + 16 * k);
}

void TracerVie(const int16_t* table) {
    setcolor(kBlanc);
    for (int c = 0; c < kColonnes; ++c) {
        for (int r = 0; r < kLignes; ++r) {
            setcolor(table[r * kColonnes + c] == 1 ? kBlanc : kNoir);
            circle(16 + 16 * c, 15 + 16 * r, 5);
        }
    }
}
