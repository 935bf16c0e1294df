// evolution: the history of a start, kept in a table of states by hash.
#include "evolution.h"

#include <bit>
#include <unordered_map>

namespace {

// Plays a start generation by generation until it dies, repeats or reaches the limit, and splits a
// state into groups of cells. Evoluer keeps every state it meets, while two tables indexed by hash
// give the generation where a whole board or a shape was seen. A hash only points to a candidate:
// the cells themselves are compared before a cycle or a spaceship is declared.
uint64_t hacher(const Etat& e) {
    uint64_t h = 1469598103934665603ull;
    for (uint64_t l : e) h = (h ^ l) * 1099511628211ull, h ^= h >> 29;
    return h;
}

// The live cells moved to the top-left corner, and by how much.
struct Forme {
    Etat cellules{};
    int haut = 0, gauche = 0;
};

Forme forme(const Etat& e) {
    Forme f;
    int haut = 0;
    while (haut < kLignes && e[haut] == 0) ++haut;
    uint64_t tout = 0;
    for (uint64_t l : e) tout |= l;
    // An empty board keeps 0: countr_zero would give 64, and shifting a 64-bit word by 64 is
    // undefined.
    int gauche = tout ? std::countr_zero(tout) : 0;
    for (int r = haut; r < kLignes; ++r) f.cellules[r - haut] = e[r] >> gauche;
    f.haut = haut;
    f.gauche = gauche;
    return f;
}

}  // namespace

int Population(const Etat& e) {
    int n = 0;
    for (uint64_t l : e) n += std::popcount(l);
    return n;
}

Etat Suivant(const Etat& e) {
    Etat s;
    GenerationBits(e.data(), s.data());
    return s;
}

bool ToucheBords(const Etat& e) {
    uint64_t bords = (uint64_t{1} << 0) | (uint64_t{1} << (kColonnes - 1));
    if (e[0] || e[kLignes - 1]) return true;
    for (uint64_t l : e)
        if (l & bords) return true;
    return false;
}

int Indice(int ligne, int colonne) { return ligne * kColonnes + colonne; }

// The bounds come before the shift, so Groupes can ask about neighbours off the board.
bool Vivante(const Etat& e, int ligne, int colonne) {
    return ligne >= 0 && ligne < kLignes && colonne >= 0 && colonne < kColonnes &&
           (e[ligne] >> colonne & 1);
}

Histoire Evoluer(const Etat& depart, int limite) {
    Histoire h;
    std::unordered_map<uint64_t, int> vus;
    std::unordered_map<uint64_t, int> formes;  // shape hash to its last generation
    h.etats.push_back(depart);
    for (int g = 0;; ++g) {
        const Etat& e = h.etats[g];
        int n = Population(e);
        // The strict comparison keeps the first generation that reaches the maximum.
        if (n > h.population_max) h.population_max = n, h.generation_max = g;
        h.bords = h.bords || ToucheBords(e);
        if (n == 0) {
            h.fin = FinRecherche::meurt;
            h.generation = g;
            return h;
        }
        // emplace leaves the earlier generation in place: a board seen at 3 and again at 5 gives
        // generation 3, period 2.
        auto [it, nouveau] = vus.emplace(hacher(e), g);
        if (!nouveau && h.etats[it->second] == e) {
            h.fin = FinRecherche::periodique;
            h.generation = it->second;
            h.periode = g - it->second;
            return h;
        }
        Forme f = forme(e);
        auto [jt, neuve] = formes.emplace(hacher(f.cellules), g);
        if (!neuve) {
            Forme avant = forme(h.etats[jt->second]);
            if (!h.vaisseau && avant.cellules == f.cellules &&
                (avant.haut != f.haut || avant.gauche != f.gauche)) {
                h.vaisseau = true;
                h.v_periode = g - jt->second;
                h.v_dx = f.gauche - avant.gauche;
                h.v_dy = f.haut - avant.haut;
                h.v_generation = jt->second;
            }
            // Keeping the latest sighting makes the period the gap between two successive ones: a
            // corner at column 10 in generation 6 and column 11 in generation 10 gives period 4,
            // dx 1.
            jt->second = g;
        }
        // Tested last, so the state at the limit is itself examined; fin keeps its default,
        // non_resolu.
        if (g == limite) {
            h.generation = limite;
            return h;
        }
        h.etats.push_back(Suivant(e));
    }
}

std::vector<Etat> Groupes(const Etat& e) {
    Etat reste = e;
    std::vector<Etat> groupes;
    for (int r = 0; r < kLignes; ++r) {
        while (reste[r]) {
            Etat g{};
            std::vector<std::pair<int, int>> pile{{r, std::countr_zero(reste[r])}};
            // A cell leaves reste as soon as it is piled, so it is visited once and belongs to one
            // group.
            reste[r] &= reste[r] - 1;
            g[r] |= uint64_t{1} << pile[0].second;
            while (!pile.empty()) {
                auto [l, c] = pile.back();
                pile.pop_back();
                for (int dl = -2; dl <= 2; ++dl)
                    for (int dc = -2; dc <= 2; ++dc)
                        if (Vivante(reste, l + dl, c + dc)) {
                            reste[l + dl] &= ~(uint64_t{1} << (c + dc));
                            g[l + dl] |= uint64_t{1} << (c + dc);
                            pile.push_back({l + dl, c + dc});
                        }
            }
            groupes.push_back(g);
        }
    }
    return groupes;
}
