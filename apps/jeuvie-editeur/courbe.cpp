// courbe: the columns wanted from the model's populations, compared with the
// ones shown, and each one that differs drawn with the BGI calls, the
// pointer hidden around the whole update.
#include "courbe.h"

#include <algorithm>
#include <vector>

#include "perso/mouse_v2.h"
#include "platform/graphics.h"

namespace d = disposition;

namespace {

constexpr int32_t kLargeur = d::courbe_largeur;
constexpr int32_t kRangs = d::courbe_base - d::courbe_haut + 1;

struct Colonnes {
    int32_t premiere, fin;  // fin excluded
};

// For g < n the range stays inside the curve. With 10 columns and 4 generations: 0-1, 2-4, 5-6,
// 7-9. With 20 generations, 0 and 1 both get column 0, which the max keeps from being empty.
Colonnes colonnes_de(int32_t g, int32_t n) {
    int32_t a = g * kLargeur / n, b = (g + 1) * kLargeur / n;
    return {a, std::max(b, a + 1)};
}

// The wanted picture: each column's bar and whether it carries the mark.
void voulue(const Editeur& e, int16_t* hauteur, bool* marquee) {
    std::fill(hauteur, hauteur + kLargeur, int16_t{0});
    std::fill(marquee, marquee + kLargeur, false);
    const std::vector<int16_t>& p = e.m.populations();
    int32_t n = int32_t(p.size());
    int32_t plus = n ? *std::max_element(p.begin(), p.end()) : 0;
    // Covers an empty list as well as an empty start, and keeps the division below from a zero
    // divisor.
    if (plus == 0) return;
    for (int32_t g = 0; g < n; ++g) {
        // Rounded up, so a living generation shows at least one row: with 16 rows and a largest
        // population of 100, 1 gives 1, 50 gives 8 and 100 gives 16.
        int16_t h = int16_t((p[size_t(g)] * kRangs + plus - 1) / plus);
        Colonnes c = colonnes_de(g, n);
        for (int32_t k = c.premiere; k < c.fin; ++k) hauteur[k] = std::max(hauteur[k], h);
    }
    int32_t i = place_sur_courbe(e.m.destin(), n, e.m.generation());
    if (i < 0) return;
    Colonnes c = colonnes_de(i, n);
    std::fill(marquee + c.premiere, marquee + c.fin, true);
}

// Black above and colour below cover the whole column, so the old bar needs no clearing first. The
// two tests skip a part that has no rows.
void tracer_colonne(int32_t k, int16_t h, bool marquee) {
    int x = d::courbe_x + k;
    if (h < kRangs) {
        setcolor(BLACK);
        line(x, d::courbe_haut, x, d::courbe_base - h);
    }
    if (h > 0) {
        setcolor(marquee ? d::couleur_marque : d::couleur_courbe);
        line(x, d::courbe_base - h + 1, x, d::courbe_base);
    }
    setcolor(marquee ? d::couleur_marque : BLACK);
    line(x, d::marque_haut, x, d::marque_bas);
}

}  // namespace

int32_t place_sur_courbe(const Destin& d, int32_t n, int32_t g) {
    if (g < n) return g;
    switch (d.fin) {
        // With a cycle entered at 10 and a period of 3, generation 15 stands at 10 + 5 % 3 = 12.
        case Fin::periodique: return d.generation + (g - d.generation) % d.periode;
        case Fin::meurt: return n - 1;
        case Fin::non_resolu: break;
    }
    return -1;
}

void courbe_maj(Editeur& e) {
    int16_t hauteur[kLargeur];
    bool marquee[kLargeur];
    voulue(e, hauteur, marquee);
    CourbeMontree& m = e.courbe;
    // While tracee is false the stored columns do not match the screen, so they are neither
    // compared nor used to skip a column.
    bool toute = !m.tracee;
    if (!toute && std::equal(hauteur, hauteur + kLargeur, m.hauteur) &&
        std::equal(marquee, marquee + kLargeur, m.marquee))
        return;  // most turns of a run: the pointer is left alone
    CacheMouse();
    if (toute) {
        setcolor(d::couleur_trait);
        line(d::courbe_x, d::courbe_trait_y, d::courbe_x + kLargeur - 1, d::courbe_trait_y);
    }
    for (int32_t k = 0; k < kLargeur; ++k) {
        if (!toute && m.hauteur[k] == hauteur[k] && m.marquee[k] == marquee[k]) continue;
        tracer_colonne(k, hauteur[k], marquee[k]);
        // Recorded along with the drawing, so the next update compares with what is on the screen.
        m.hauteur[k] = hauteur[k];
        m.marquee[k] = marquee[k];
    }
    AfficheMouse();
    m.tracee = true;
}

void courbe_oublier(Editeur& e) { e.courbe.tracee = false; }
