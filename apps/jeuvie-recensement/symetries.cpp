// symetries: a start's images and the fates that go with them.
#include "symetries.h"

#include <algorithm>

namespace {

int16_t image(int16_t cellule, int s) {
    int r = cellule / kColonnes, c = cellule % kColonnes;
    if (s & 1) c = kColonnes - 1 - c;
    if (s & 2) r = kLignes - 1 - r;
    return static_cast<int16_t>(r * kColonnes + c);
}

bool memes(const Depart& a, const Depart& b) {
    return a.taille == b.taille && std::equal(a.cellules, a.cellules + a.taille, b.cellules);
}

bool avant(const Depart& a, const Depart& b) {
    return std::lexicographical_compare(a.cellules, a.cellules + a.taille, b.cellules,
                                        b.cellules + b.taille);
}

}  // namespace

Depart ImageDuDepart(const Depart& d, int s) {
    Depart i = d;
    for (int k = 0; k < d.taille; ++k) i.cellules[k] = image(d.cellules[k], s);
    std::sort(i.cellules, i.cellules + i.taille);
    return i;
}

Destin ImageDuDestin(const Destin& d, int s) {
    Destin i = d;
    if (s & 1) i.vaisseau.dx = static_cast<int16_t>(-i.vaisseau.dx);
    if (s & 2) i.vaisseau.dy = static_cast<int16_t>(-i.vaisseau.dy);
    return i;
}

int Orbite(const Depart& d, Depart images[kSymetries], uint8_t symetries[kSymetries]) {
    images[0] = d;
    symetries[0] = 0;
    int n = 1;
    for (int s = 1; s < kSymetries; ++s) {
        Depart i = ImageDuDepart(d, s);
        if (avant(i, d)) return 0;
        if (std::none_of(images, images + n, [&](const Depart& j) { return memes(i, j); })) {
            images[n] = i;
            symetries[n++] = static_cast<uint8_t>(s);
        }
    }
    return n;
}
