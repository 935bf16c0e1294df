// departs: the seeds' starts through the rule library's seeding, and the
// enumeration of the connected sets around the centre.
#include "departs.h"

#include <algorithm>

void BitsDe(const Depart& d, GrilleBits l) {
    for (int r = 0; r < kLignes; ++r) l[r] = 0;
    for (int i = 0; i < d.taille; ++i)
        l[d.cellules[i] / kColonnes] |= uint64_t{1} << (d.cellules[i] % kColonnes);
}

Depart DepartDeLaGraine(int32_t graine) {
    GrilleBits lignes;
    DepartDeGraineBits(graine, lignes);
    Depart d;
    d.graine = graine;
    // Row by row, each row's bits from its lowest: the cells in ascending order.
    for (int r = 0; r < kLignes; ++r)
        for (uint64_t l = lignes[r]; l != 0 && d.taille < kTailleMax; l &= l - 1)
            d.cellules[d.taille++] = static_cast<int16_t>(r * kColonnes + __builtin_ctzll(l));
    return d;
}

namespace {

// The eight neighbours; a set of ten cells around the centre stays nine
// cells from it, far from the edges, so no neighbour needs a test.
constexpr int16_t kVoisins[8] = {-kColonnes - 1, -kColonnes, -kColonnes + 1, -1,
                                 1,              kColonnes - 1, kColonnes,   kColonnes + 1};
// Each cell adds at most eight neighbours and a set has at most kTailleMax cells, so 80 places are
// enough.
constexpr int kPlaceNonEssayees = 8 * kTailleMax;

class Redelmeier {
  public:
    Redelmeier(int taille_min, int taille_max, Partage& partage, bool premier, const Visite& visite)
        : min_(taille_min), max_(taille_max), partage_(partage), premier_(premier), visite_(visite) {}

    void parcourir() {
        std::fill(std::begin(marque_), std::end(marque_), false);
        mien_ = partage_.prochain.fetch_add(1);
        marque_[kCentre] = true;
        ensemble_.taille = 1;
        ensemble_.cellules[0] = kCentre;
        if (min_ <= 1 && premier_) visiter();
        int16_t non_essayees[kPlaceNonEssayees];
        int n = 0;
        for (int16_t v : kVoisins) {
            marque_[kCentre + v] = true;
            non_essayees[n++] = static_cast<int16_t>(kCentre + v);
        }
        if (max_ > 1) etendre(non_essayees, n);
    }

  private:
    bool visiter() {
        if (ensemble_.taille < min_) return true;
        // Only the copy is sorted: etendre removes the last cell added, so ensemble_ must keep its
        // order of arrival.
        Depart d = ensemble_;
        std::sort(d.cellules, d.cellules + d.taille);
        if (!visite_(d)) arret_ = true;
        return !arret_;
    }

    // Whether this thread looks at the set just made and what grows from it.
    bool a_moi() {
        int taille = ensemble_.taille;
        if (taille < kTailleCoupe) return premier_;
        if (taille > kTailleCoupe) return true;
        // numero_ advances on sets left to others too, so all threads number them alike. A thread
        // that did set 0 and then drew 2 passes over set 1.
        bool mien = numero_++ == mien_;
        return mien;
    }

    void etendre(const int16_t* non_essayees, int n) {
        // A cell tried is left out of the later lists but stays marked, so no later set at this
        // level can take it again; this is what makes each set appear once.
        for (int i = n - 1; i >= 0 && !arret_; --i) {
            int16_t c = non_essayees[i];
            ensemble_.cellules[ensemble_.taille++] = c;
            bool mien = a_moi();
            // Below kTailleCoupe every thread goes down, even through sets it does not visit, or
            // its numbering would drift from the others'.
            bool descendre = ensemble_.taille < kTailleCoupe || mien;
            if (mien) visiter();
            if (descendre && ensemble_.taille < max_ && !arret_) {
                int16_t suivantes[kPlaceNonEssayees];
                std::copy(non_essayees, non_essayees + i, suivantes);
                int m = i;
                for (int16_t v : kVoisins) {
                    int16_t b = static_cast<int16_t>(c + v);
                    if (!marque_[b]) {
                        marque_[b] = true;
                        suivantes[m++] = b;
                    }
                }
                etendre(suivantes, m);
                // Only the marks made at this level are cleared; the first i cells belong to the
                // caller, which still needs them.
                for (int k = i; k < m; ++k) marque_[suivantes[k]] = false;
            }
            // The next number is drawn once the whole subtree is done, so a thread with a long one
            // does not hold back the others.
            if (mien && ensemble_.taille == kTailleCoupe) mien_ = partage_.prochain.fetch_add(1);
            --ensemble_.taille;
        }
    }

    int min_, max_;
    Partage& partage_;
    bool premier_;
    const Visite& visite_;
    bool marque_[kCellules];
    Depart ensemble_;
    int64_t numero_ = 0;  // the sets of kTailleCoupe cells met so far
    int64_t mien_ = 0;    // the next one this thread takes
    bool arret_ = false;
};

}  // namespace

void Enumerer(int taille_min, int taille_max, Partage& partage, bool premier, const Visite& visite) {
    // The cap keeps the set inside cellules and the lists inside kPlaceNonEssayees.
    Redelmeier(taille_min, std::min(taille_max, int(kTailleMax)), partage, premier, visite).parcourir();
}

uint64_t DepartsAttendus(int taille) {
    // The fixed shapes of 1 to 10 cells, 8-connected.
    static const uint64_t kFormes[] = {0, 1, 4, 20, 110, 638, 3832, 23592, 147941, 940982, 6053180};
    if (taille < 1 || taille > kTailleMax) return 0;
    // A shape of n cells can lie with any of its n cells on the centre: 4 shapes of two cells give
    // 8 sets, one for each neighbour.
    return kFormes[taille] * uint64_t(taille);
}
