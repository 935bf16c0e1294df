// symetries: a start's images and the fates that go with them.
#include "symetries.h"

#include <algorithm>

namespace {

constexpr int16_t image(int cellule, int s) {
    int r = cellule / kColonnes, c = cellule % kColonnes;
    if (s & 1) c = kColonnes - 1 - c;
    if (s & 2) r = kLignes - 1 - r;
    return static_cast<int16_t>(r * kColonnes + c);
}

// Each cell's image by each symmetry, so that no division is made a start.
struct Images {
    int16_t de[kSymetries][kCellules];
    constexpr Images() : de() {
        for (int s = 0; s < kSymetries; ++s)
            for (int b = 0; b < kCellules; ++b) de[s][b] = image(b, s);
    }
};
constexpr Images kImages;

bool memes(const Depart& a, const Depart& b) {
    return a.taille == b.taille && std::equal(a.cellules, a.cellules + a.taille, b.cellules);
}

bool avant(const Depart& a, const Depart& b) {
    return std::lexicographical_compare(a.cellules, a.cellules + a.taille, b.cellules,
                                        b.cellules + b.taille);
}

// The cells moved, in no order; their smallest.
int16_t deplacer(const Depart& d, int s, Depart& i) {
    i = d;
    int16_t plus_petite = kCellules;
    for (int k = 0; k < d.taille; ++k) {
        i.cellules[k] = kImages.de[s][d.cellules[k]];
        plus_petite = std::min(plus_petite, i.cellules[k]);
    }
    return plus_petite;
}

// The half turn takes cell b to kCellules - 1 - b: its image in order is
// the start's backwards.
void ranger(Depart& i, int s) {
    if (s == 3)
        std::reverse(i.cellules, i.cellules + i.taille);
    else
        std::sort(i.cellules, i.cellules + i.taille);
}

}  // namespace

Depart ImageDuDepart(const Depart& d, int s) {
    Depart i;
    deplacer(d, s, i);
    ranger(i, s);
    return i;
}

Destin ImageDuDestin(const Destin& d, int s) {
    Destin i = d;
    if (s & 1) i.vaisseau.dx = static_cast<int16_t>(-i.vaisseau.dx);
    if (s & 2) i.vaisseau.dy = static_cast<int16_t>(-i.vaisseau.dy);
    return i;
}

// Most starts are not the smallest of their images, and most often an
// image's smallest cell says so before any image is put in order.
int Orbite(const Depart& d, Depart images[kSymetries], uint8_t symetries[kSymetries]) {
    if (d.taille > 0 && kCellules - 1 - d.cellules[d.taille - 1] < d.cellules[0]) return 0;  // the half turn's smallest
    Depart i[kSymetries];
    for (int s = 1; s < kSymetries; ++s)
        if (deplacer(d, s, i[s]) < d.cellules[0]) return 0;
    images[0] = d;
    symetries[0] = 0;
    int n = 1;
    for (int s = 1; s < kSymetries; ++s) {
        ranger(i[s], s);
        if (avant(i[s], d)) return 0;
        if (std::none_of(images, images + n, [&](const Depart& j) { return memes(i[s], j); })) {
            images[n] = i[s];
            symetries[n++] = static_cast<uint8_t>(s);
        }
    }
    return n;
}
