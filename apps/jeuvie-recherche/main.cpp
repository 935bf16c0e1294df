// chercher-motifs: the search behind the catalogue of the rule's patterns
// (data/motifs). It plays every start of the game's seeding (the 65536
// clock values), every pattern of up to six cells in a 5 x 5 box at the
// centre, and random soups, each to 1000 generations, and prints what it
// found: for each period the smallest oscillator (a group of cells periodic
// from its start), the spaceships, the longest-lived starts, the largest
// population, the smallest start that does not settle, the commonest ends.
// Its output, one line a pattern ("nom: cells"), is what tools/catalogue.py
// turns into the catalogue's files.
// With --fichier it writes one catalogue file instead (fichier.h):
//   chercher-motifs --fichier NOM [--texte LIGNE]... [--graine X | --depuis X G | CELLULE...]
// Usage: chercher-motifs [soupes [graine [boites]]]: random soups to play
// (200000 by default), the seed of their draw (12345), and whether the boxes
// are played too (1, the default; 0 for soups alone).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "evolution.h"
#include "fichier.h"
#include "graine.h"

namespace {

constexpr int kLimite = 1000;

struct Trouve {
    bool ok = false;
    Etat etat{};
    int cellules = 0;
    long valeur = 0;  // what the category ranks by
    std::string origine;
};

// The forme of a state: moved to the top-left corner, the least over its phases.
Etat coin(const Etat& e) {
    int haut = 0;
    while (haut < kLignes && e[haut] == 0) ++haut;
    uint64_t tout = 0;
    for (uint64_t l : e) tout |= l;
    int gauche = tout ? __builtin_ctzll(tout) : 0;
    Etat f{};
    for (int r = haut; r < kLignes; ++r) f[r - haut] = e[r] >> gauche;
    return f;
}

struct Fin {
    long nombre = 0;
    uint32_t graine = 0;
    int generation = 0, periode = 0;
};

struct Recherche {
    std::map<int, Trouve> oscillateurs;  // by period: fewest cells, away from the walls first
    std::map<int, Trouve> oscillateurs_bords;
    Trouve vaisseau, allumeur, long_loin, long_graine, peuplee;
    std::map<Etat, Fin> fins;  // the whole end of a periodic seeded game, by its forme
    long nombres[3] = {};
    std::map<int, long> periodes_graines;

    void garder(Trouve* t, const Etat& e, long valeur, bool mieux, const std::string& o) {
        if (t->ok && !mieux) return;
        *t = Trouve{true, e, Population(e), valeur, o};
    }

    // The groups of a cycle's phase that are oscillators on their own.
    void oscillateurs_de(const Histoire& h, const std::string& o) {
        const Etat& cycle = h.etats[h.generation];
        for (const Etat& g : Groupes(cycle)) {
            Histoire seul = Evoluer(g, 400);
            if (seul.fin != FinRecherche::periodique || seul.generation != 0) continue;
            // Its phase with the fewest cells.
            Etat meilleur = g;
            for (int k = 0; k < seul.periode; ++k)
                if (Population(seul.etats[k]) < Population(meilleur)) meilleur = seul.etats[k];
            auto& table = seul.bords ? oscillateurs_bords : oscillateurs;
            Trouve& t = table[seul.periode];
            int n = Population(meilleur);
            garder(&t, meilleur, n, n < t.cellules, o);
        }
    }

    void jouer(const Etat& depart, const std::string& o, bool graine, uint32_t valeur_graine) {
        Histoire h = Evoluer(depart, kLimite);
        int n = Population(depart);
        nombres[int(h.fin)]++;
        if (h.fin == FinRecherche::periodique) oscillateurs_de(h, o);
        if (h.vaisseau) garder(&vaisseau, depart, n, n < vaisseau.cellules, o);
        if (h.fin == FinRecherche::non_resolu)
            garder(&allumeur, depart, n, n < allumeur.cellules, o);
        long vie = h.fin == FinRecherche::non_resolu ? -1 : h.generation;
        if (!graine && !h.bords && n <= 10 && vie >= 0)
            garder(&long_loin, depart, vie, vie > long_loin.valeur ||
                   (vie == long_loin.valeur && n < long_loin.cellules), o);
        if (!graine) return;
        periodes_graines[h.fin == FinRecherche::periodique ? h.periode : -int(h.fin)]++;
        if (vie >= 0) garder(&long_graine, depart, vie, vie > long_graine.valeur, o);
        garder(&peuplee, depart, h.population_max, h.population_max > peuplee.valeur, o);
        if (h.fin == FinRecherche::periodique) {
            // The same end, wherever it stands and in whichever phase.
            Etat cle = coin(h.etats[h.generation]);
            for (int k = 1; k < h.periode; ++k) cle = std::min(cle, coin(h.etats[h.generation + k]));
            Fin& f = fins[cle];
            if (f.nombre++ == 0) f = Fin{1, valeur_graine, h.generation, h.periode};
        }
    }
};

Etat depuis_boite(uint64_t bits, int cote, int haut, int gauche) {
    Etat e{};
    for (int k = 0; k < cote * cote; ++k)
        if (bits >> k & 1) e[haut + k / cote] |= uint64_t{1} << (gauche + k % cote);
    return e;
}

// The next number with as many bits set, or with one more once they are all
// at the top of 36 bits (so every set of up to n cells comes, fewest first).
uint64_t suivant_de_meme_poids(uint64_t v) {
    uint64_t t = v | (v - 1);
    uint64_t w = (t + 1) | (((~t & -~t) - 1) >> (__builtin_ctzll(v) + 1));
    if (w >> 36) return (uint64_t{1} << (__builtin_popcountll(v) + 1)) - 1;
    return w;
}

void cellules(const Etat& e) {
    for (int r = 0; r < kLignes; ++r)
        for (int c = 0; c < kColonnes; ++c)
            if (e[r] >> c & 1) std::printf(" %d", Indice(r, c));
    std::printf("\n");
}

void montrer(const char* nom, const Trouve& t) {
    if (!t.ok) return;
    std::printf("%s: [%s, %d cellules, %ld]", nom, t.origine.c_str(), t.cellules, t.valeur);
    cellules(t.etat);
}

}  // namespace

// --fichier: the start is a seed's, a state of a seed's game, or the cells given.
int fichier(int argc, char** argv) {
    Description d;
    d.nom = argv[2];
    Etat motif{};
    for (int i = 3; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--texte" && i + 1 < argc) {
            d.lignes.push_back(argv[++i]);
        } else if (a == "--graine" && i + 1 < argc) {
            d.graine = std::atol(argv[++i]);
            motif = EtatDeGraine(uint32_t(d.graine));
        } else if (a == "--depuis" && i + 2 < argc) {
            d.depuis = std::atol(argv[++i]);
            d.generation = std::atol(argv[++i]);
            motif = EtatDeGraine(uint32_t(d.depuis));
            for (long g = 0; g < d.generation; ++g) motif = Suivant(motif);
        } else {
            int b = std::atoi(a.c_str());
            if (b < 0 || b >= kCellules) return 2;
            motif[b / kColonnes] |= uint64_t{1} << (b % kColonnes);
        }
    }
    std::fputs(FichierCatalogue(d, motif).c_str(), stdout);
    return 0;
}

int main(int argc, char** argv) {
    if (argc > 2 && std::string(argv[1]) == "--fichier") return fichier(argc, argv);
    long soupes = argc > 1 ? std::atol(argv[1]) : 200000;
    uint32_t x = argc > 2 ? uint32_t(std::atol(argv[2])) : 12345;
    bool boites = argc > 3 ? std::atoi(argv[3]) != 0 : true;
    Recherche r;
    for (uint32_t g = 0; g < 65536; ++g)
        r.jouer(EtatDeGraine(g), "graine " + std::to_string(g), true, g);
    std::fprintf(stderr, "graines: meurt %ld, periodique %ld, non resolu %ld\n", r.nombres[0],
                 r.nombres[1], r.nombres[2]);
    // Every pattern of up to seven cells in the 5 x 5 box at the centre, and
    // of up to six in the 6 x 6 box.
    for (uint32_t bits = 1; boites && bits < (1u << 25); ++bits)
        if (__builtin_popcount(bits) <= 7) r.jouer(depuis_boite(bits, 5, 12, 17), "boite 5", false, 0);
    for (uint64_t bits = 1; boites && bits < (uint64_t{1} << 36); bits = suivant_de_meme_poids(bits))
        if (__builtin_popcountll(bits) <= 6) r.jouer(depuis_boite(bits, 6, 11, 16), "boite 6", false, 0);
    std::fprintf(stderr, "boites faites\n");
    // Random soups of 4 x 4 to 12 x 12 at the centre, a quarter to five
    // eighths of their cells live.
    for (long s = 0; s < soupes; ++s) {
        int cote = 4 + int(s % 9);
        uint32_t huitiemes = 2 + uint32_t(s / 9 % 4);
        Etat e{};
        for (int k = 0; k < cote * cote; ++k) {
            x = x * 1103515245u + 12345u;
            if ((x >> 16) % 8 < huitiemes)
                e[14 - cote / 2 + k / cote] |= uint64_t{1} << (19 - cote / 2 + k % cote);
        }
        r.jouer(e, "soupe " + std::to_string(cote), false, 0);
    }
    for (auto& [p, t] : r.oscillateurs) montrer(("periode" + std::to_string(p)).c_str(), t);
    for (auto& [p, t] : r.oscillateurs_bords)
        montrer(("periode" + std::to_string(p) + "-bords").c_str(), t);
    montrer("vaisseau", r.vaisseau);
    montrer("allumeur", r.allumeur);
    montrer("longevif", r.long_loin);
    montrer("longevif-graine", r.long_graine);
    montrer("peuplee-graine", r.peuplee);
    std::vector<std::pair<long, Etat>> fins;
    for (auto& [cle, f] : r.fins) fins.push_back({f.nombre, cle});
    std::sort(fins.begin(), fins.end(), [](auto& a, auto& b) { return a.first > b.first; });
    for (size_t k = 0; k < fins.size() && k < 8; ++k) {
        const Fin& f = r.fins[fins[k].second];
        std::printf("fin%zu: [%ld graines, graine %u, generation %d, periode %d]", k + 1, f.nombre,
                    f.graine, f.generation, f.periode);
        cellules(fins[k].second);
    }
    for (auto& [p, n] : r.periodes_graines) std::printf("graines de periode %d: %ld\n", p, n);
    return 0;
}
