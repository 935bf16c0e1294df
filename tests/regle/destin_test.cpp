// Tests of the fate of a start: a table of starts whose fates are known,
// the diagonal spaceship of period 8 checked cell by cell, the rows of bits
// against the game's own step (EtendreVie, whole grids compared, the game's
// loop for the pictures) on many random starts, the populations of the run
// counted on the game's step, and the built game's own pictures
// (JEUVIE_TRACE) for the pictures and the save offer.
#include "regle/destin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "regle/grille.h"
#include "support/files.h"
#include "support/grid.h"
#include "support/program.h"

namespace {

// --- the game's step, whole grids ------------------------------------------------

Grille suivante(const Grille& g) {
    Grille d;
    EtendreVie(g.data(), d.data());
    return d;
}

// The live set of a moved by (dx, dy), or nothing when a cell would leave the grid.
bool deplacer(const std::set<int>& a, int dx, int dy, std::set<int>& moved) {
    moved.clear();
    for (int b : a) {
        int r = b / kColonnes + dy, c = b % kColonnes + dx;
        if (r < 0 || r >= kLignes || c < 0 || c >= kColonnes) return false;
        moved.insert(r * kColonnes + c);
    }
    return true;
}

// The top row and the leftmost column of a live set that is not empty.
std::pair<int, int> coin(const std::set<int>& e) {
    int haut = kLignes, gauche = kColonnes;
    for (int b : e) {
        haut = std::min(haut, b / kColonnes);
        gauche = std::min(gauche, b % kColonnes);
    }
    return {haut, gauche};
}

// The fate as the grids say it, with the naive searches: every earlier
// generation compared, every earlier generation moved onto every later one, and the
// game's own loop for the pictures.
Destin destin_des_grilles(const Grille& depart, int32_t limite) {
    Destin d;
    std::vector<Grille> vues;
    std::vector<std::set<int>> ensembles;
    Grille g = depart;
    for (int32_t t = 0;; ++t) {
        if (MortVie(g.data())) {
            d.fin = Fin::meurt;
            d.generation = t;
            break;
        }
        std::set<int> e = vivantes(g);
        if (int16_t(e.size()) > d.population_max) {
            d.population_max = int16_t(e.size());
            d.generation_max = t;
        }
        ensembles.push_back(e);
        for (int32_t s = 0; s < t && d.fin == Fin::non_resolu; ++s)
            if (vues[s] == g) {
                d.fin = Fin::periodique;
                d.generation = s;
                d.periode = t - s;
            }
        vues.push_back(g);
        if (d.fin == Fin::periodique) break;
        if (t == limite) {
            d.generation = t;
            break;
        }
        g = suivante(g);
    }
    // Past a cycle's return the generations repeat: every one up to the limit is known.
    auto ensemble = [&](int32_t u) -> const std::set<int>& {
        int32_t n = int32_t(ensembles.size());
        return u < n ? ensembles[u] : ensembles[d.generation + (u - d.generation) % d.periode];
    };
    int32_t fin = d.fin == Fin::periodique ? limite : int32_t(ensembles.size()) - 1;
    std::set<int> moved;
    for (int32_t gen = 0; gen <= fin && !d.vaisseau.trouve; ++gen)
        for (int16_t p = 1; p <= kPeriodeVaisseauMax && gen + p <= fin && !d.vaisseau.trouve; ++p) {
            const std::set<int>& a = ensemble(gen);
            const std::set<int>& b = ensemble(gen + p);
            if (a.empty() || b.empty()) continue;
            // A move keeps the top row and the leftmost column of a live set.
            int dy = coin(b).first - coin(a).first, dx = coin(b).second - coin(a).second;
            if ((dx || dy) && deplacer(a, dx, dy, moved) && moved == b)
                d.vaisseau = {true, p, int16_t(dx), int16_t(dy), gen};
        }
    // JeuVie's loop.
    Grille table = depart, dest;
    int16_t cpt = 0;
    do {
        ++cpt;
        EtendreVie(table.data(), dest.data());
        CopieVie(table.data(), dest.data());
    } while (MortVie(table.data()) == 0 && cpt < 20);
    d.images = cpt;
    d.offre = cpt == 20;
    return d;
}

void attendre_pareils(const Destin& a, const Destin& b, const std::string& quoi) {
    EXPECT_EQ(a.fin, b.fin) << quoi;
    EXPECT_EQ(a.generation, b.generation) << quoi;
    EXPECT_EQ(a.periode, b.periode) << quoi;
    EXPECT_EQ(a.images, b.images) << quoi;
    EXPECT_EQ(a.offre, b.offre) << quoi;
    EXPECT_EQ(a.population_max, b.population_max) << quoi;
    EXPECT_EQ(a.generation_max, b.generation_max) << quoi;
    EXPECT_EQ(a.vaisseau.trouve, b.vaisseau.trouve) << quoi;
    EXPECT_EQ(a.vaisseau.periode, b.vaisseau.periode) << quoi;
    EXPECT_EQ(a.vaisseau.dx, b.vaisseau.dx) << quoi;
    EXPECT_EQ(a.vaisseau.dy, b.vaisseau.dy) << quoi;
    EXPECT_EQ(a.vaisseau.generation, b.vaisseau.generation) << quoi;
}

std::string texte(const std::set<int>& cellules) {
    std::string s;
    for (int c : cellules) s += std::to_string(c) + " ";
    return s;
}

// --- known fates -------------------------------------------------------------------

// The diagonal spaceship of period 8, from a start of nine cells around the centre.
const std::set<int> kVaisseau = {484, 485, 487, 523, 525, 564, 565, 566, 602};

struct CasDestin {
    const char* nom;
    std::set<int> cellules;
    int32_t limite;
    Fin fin;
    int32_t generation;
    int32_t periode;
    int16_t images;
    bool offre;
};

TEST(CalculerDestin, KnownFates) {
    const CasDestin cas[] = {
        {"empty start: one empty picture", {}, 1000, Fin::meurt, 0, 0, 1, false},
        {"a single cell", {565}, 1000, Fin::meurt, 1, 0, 1, false},
        {"a 2 x 2 block", {525, 526, 564, 565}, 1000, Fin::meurt, 1, 0, 1, false},
        {"an L of three", {525, 564, 565}, 1000, Fin::meurt, 2, 0, 2, false},
        {"dies at 19: no offer", {447, 484, 485, 525, 526, 563, 565}, 1000, Fin::meurt, 19, 0, 19, false},
        {"dies at 20: the offer", {452, 489, 490, 526, 528, 565, 566, 602, 603}, 1000, Fin::meurt, 20, 0, 20, true},
        {"dies at 21", {521, 527, 561, 562, 564, 565, 602, 604, 640, 643}, 1000, Fin::meurt, 21, 0, 20, true},
        {"the blinker", {564, 565, 566}, 1000, Fin::periodique, 0, 2, 20, true},
        {"period 4", {527, 565, 566, 606}, 1000, Fin::periodique, 0, 4, 20, true},
        {"period 6", {528, 565, 566, 604, 606, 644, 683, 721, 722}, 1000, Fin::periodique, 5, 6, 20, true},
        {"period 7", {450, 488, 489, 526, 564, 565, 602, 642}, 1000, Fin::periodique, 5, 7, 20, true},
        {"period 8", {488, 525, 527, 528, 565, 602, 603, 605, 642}, 1000, Fin::periodique, 0, 8, 20, true},
        {"period 22", {409, 447, 448, 487, 526, 565, 604, 605, 643}, 1000, Fin::periodique, 5, 22, 20, true},
        {"the blinker, limit 0", {564, 565, 566}, 0, Fin::non_resolu, 0, 0, 20, true},
        {"the blinker, limit 1: its return is at 2", {564, 565, 566}, 1, Fin::non_resolu, 1, 0, 20, true},
        {"the blinker, limit 2", {564, 565, 566}, 2, Fin::periodique, 0, 2, 20, true},
        {"dies at 19, limit 5", {447, 484, 485, 525, 526, 563, 565}, 5, Fin::non_resolu, 5, 0, 19, false},
        {"the spaceship, limit 5", kVaisseau, 5, Fin::non_resolu, 5, 0, 20, true},
    };
    for (const CasDestin& c : cas) {
        Grille g = grille(c.cellules);
        Destin d = CalculerDestin(g.data(), c.limite);
        EXPECT_EQ(NomFin(d.fin), std::string(NomFin(c.fin))) << c.nom;
        EXPECT_EQ(d.generation, c.generation) << c.nom;
        EXPECT_EQ(d.periode, c.periode) << c.nom;
        EXPECT_EQ(d.images, c.images) << c.nom;
        EXPECT_EQ(d.offre, c.offre) << c.nom;
        attendre_pareils(d, destin_des_grilles(g, c.limite), c.nom);
    }
}

TEST(CalculerDestin, DiagonalSpaceshipOfPeriod8) {
    Grille g = grille(kVaisseau);
    Destin d = CalculerDestin(g.data());
    ASSERT_TRUE(d.vaisseau.trouve);
    EXPECT_EQ(d.vaisseau.periode, 8);
    EXPECT_EQ(std::abs(d.vaisseau.dx), 1);
    EXPECT_EQ(std::abs(d.vaisseau.dy), 1);
    // Generation g + 8 is generation g moved one cell diagonally, cell by cell,
    // and no earlier generation is moved by 1 to 24 generations later.
    std::vector<std::set<int>> gens;
    for (int t = 0; t <= d.vaisseau.generation + 8; ++t, g = suivante(g)) gens.push_back(vivantes(g));
    std::set<int> moved;
    ASSERT_TRUE(deplacer(gens[d.vaisseau.generation], d.vaisseau.dx, d.vaisseau.dy, moved));
    EXPECT_EQ(moved, gens.back());
    EXPECT_GE(gens.back().size(), 3u);
    attendre_pareils(d, destin_des_grilles(grille(kVaisseau), kLimiteDestin), "spaceship");
}

// The spaceship keeps moving as long as it is away from the edges: from
// generation g on, every 8 generations are the same live set moved once more.
TEST(CalculerDestin, TheSpaceshipTravels) {
    Grille g = grille(kVaisseau);
    Destin d = CalculerDestin(g.data());
    ASSERT_TRUE(d.vaisseau.trouve);
    for (int t = 0; t < d.vaisseau.generation; ++t) g = suivante(g);
    std::set<int> debut = vivantes(g), moved;
    for (int k = 1; k <= 5; ++k) {
        for (int t = 0; t < 8; ++t) g = suivante(g);
        ASSERT_TRUE(deplacer(debut, k * d.vaisseau.dx, k * d.vaisseau.dy, moved)) << k;
        EXPECT_EQ(vivantes(g), moved) << "after " << k << " periods";
    }
}

// --- the rows of bits against the game's step ----------------------------------------

uint32_t suivant(uint32_t* x) {
    *x = *x * 1103515245u + 12345u;
    return (*x >> 16) & 0x7FFF;
}

// A start as the game seeds it (the centre and cells next to live ones), of n cells.
Grille depart_semé(uint32_t* x, int n) {
    Grille g = grille({kCentre});
    for (int k = 1; k < n; ++k) {
        int16_t c;
        do c = int16_t(suivant(x) * kCellules / 32768);
        while (g[c] != 0 || Voisin(c, g.data()) < 1);
        g[c] = 1;
    }
    return g;
}

TEST(CalculerDestin, AgreesWithTheGamesStepOnSeededStarts) {
    uint32_t x = 2024;
    for (int i = 0; i < 400; ++i) {
        Grille g = depart_semé(&x, 2 + i % 29);
        int32_t limite = i % 5 == 0 ? 7 + i % 30 : 300;
        attendre_pareils(CalculerDestin(g.data(), limite), destin_des_grilles(g, limite),
                         texte(vivantes(g)) + "limit " + std::to_string(limite));
    }
}

// Crowded grids reach the edges and corners, where the rows of bits must stop.
TEST(CalculerDestin, AgreesWithTheGamesStepOnCrowdedGrids) {
    uint32_t x = 77;
    for (int i = 0; i < 30; ++i) {
        Grille g;
        int part = 1 + i % 7;
        for (int16_t& c : g) c = int16_t(suivant(&x) % 8 < uint32_t(part));
        attendre_pareils(CalculerDestin(g.data(), 150), destin_des_grilles(g, 150),
                         "crowded " + std::to_string(i));
    }
}

// Bits above column 38 are not cells: they change nothing.
TEST(CalculerDestinBits, StrayBitsAboveTheRowAreNoCells) {
    Grille g = grille({564, 565, 566});
    GrilleBits l;
    PaquerBits(g.data(), l);
    for (uint64_t& r : l) r |= ~kMasqueLigne;
    Destin d = CalculerDestinBits(l);
    EXPECT_EQ(d.fin, Fin::periodique);
    EXPECT_EQ(d.periode, 2);
    EXPECT_EQ(d.population_max, 3);
}

TEST(CalculerDestin, RunsAgainAndAgainOnOneThread) {
    // The working area is kept between runs: an earlier run, long or short,
    // must leave nothing that a later one takes for its own generations.
    Grille blinker = grille({564, 565, 566});
    Grille vaisseau = grille(kVaisseau);
    Destin premier = CalculerDestin(vaisseau.data());
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(CalculerDestin(blinker.data()).periode, 2);
        EXPECT_EQ(CalculerDestin(blinker.data(), 5000).periode, 2);
        Destin v = CalculerDestin(vaisseau.data(), i % 2 ? 10 : kLimiteDestin);
        if (i % 2 == 0) attendre_pareils(v, premier, "again " + std::to_string(i));
    }
}

// --- the populations run --------------------------------------------------------------

// The population of every generation from 0 to the last one the fate looked
// at, counted on the game's own step; the fate itself as without them.
void attendre_populations(const Grille& depart, int32_t limite, const std::string& quoi) {
    std::vector<int16_t> populations(3, int16_t{-7});  // what it held before goes
    Destin d = CalculerDestin(depart.data(), populations, limite);
    attendre_pareils(d, CalculerDestin(depart.data(), limite), quoi);
    int32_t derniere = d.fin == Fin::periodique ? d.generation + d.periode : d.generation;
    ASSERT_EQ(populations.size(), size_t(derniere) + 1) << quoi;
    EXPECT_EQ(DerniereGeneration(d), derniere) << quoi;
    Grille g = depart;
    for (int32_t t = 0; t <= derniere; ++t, g = suivante(g))
        ASSERT_EQ(populations[size_t(t)], int16_t(vivantes(g).size())) << quoi << ", generation " << t;
}

TEST(CalculerDestinPopulations, AreTheGamesStepsUpToTheFate) {
    const struct {
        const char* nom;
        std::set<int> cellules;
        int32_t limite;
    } cas[] = {
        {"empty: generation 0 alone", {}, 1000},
        {"dies at 19", {447, 484, 485, 525, 526, 563, 565}, 1000},
        {"the blinker, its return at 2", {564, 565, 566}, 1000},
        {"period 22 from 5", {409, 447, 448, 487, 526, 565, 604, 605, 643}, 1000},
        {"the spaceship, to its cycle", kVaisseau, 1000},
        {"unresolved at limit 5", kVaisseau, 5},
        {"limit 0", {564, 565, 566}, 0},
    };
    for (const auto& c : cas) attendre_populations(grille(c.cellules), c.limite, c.nom);
    uint32_t x = 99;
    for (int i = 0; i < 60; ++i)
        attendre_populations(depart_semé(&x, 2 + i % 29), i % 4 == 0 ? 40 : 1000,
                             "seeded " + std::to_string(i));
}

TEST(CalculerDestinPopulations, OnRowsOfBitsToo) {
    Grille g = grille(kVaisseau);
    GrilleBits l;
    PaquerBits(g.data(), l);
    std::vector<int16_t> bits, cases;
    Destin d = CalculerDestinBits(l, bits);
    CalculerDestin(g.data(), cases);
    EXPECT_EQ(bits, cases);
    EXPECT_EQ(bits.size(), size_t(DerniereGeneration(d)) + 1);
}

// --- the built game's own pictures ---------------------------------------------------

struct Jeu {
    std::vector<std::set<int>> images;  // the start first
    bool offre;
};

const char kQuestion[] = "Voulez-vous le faire (o/n) : ";

Jeu jouer(const TempFolder& dossier, const std::string& horloge) {
    std::string trace = dossier / ("trace" + horloge);
    Environment env = current_environment();
    for (const char* nom : {"JEUVIE_CONSOLE", "DISPLAY", "WAYLAND_DISPLAY"}) env.erase(nom);
    env["JEUVIE_VIDEO"] = "none";
    env["JEUVIE_DELAY_SCALE"] = "0";
    env["LC_ALL"] = "C";
    env["JEUVIE_CLOCK"] = horloge;
    env["JEUVIE_TRACE"] = trace;
    ChildRun r = run_program(dossier.path(), "0\nn\n9\n", env);
    Jeu j;
    for (const std::string& ligne : read_lines(trace)) {
        std::vector<int> c = cells_of(ligne);
        j.images.emplace_back(c.begin(), c.end());
    }
    j.offre = r.output.find(kQuestion) != std::string::npos;
    return j;
}

TEST(CalculerDestin, AgreesWithTheGamesPictures) {
    TempFolder dossier("jeuvie_destin_");
    std::set<bool> offres;
    for (const char* horloge : {"1007", "1010", "0", "12345", "65535", "31337", "4242", "777"}) {
        Jeu j = jouer(dossier, horloge);
        ASSERT_GE(j.images.size(), 2u) << horloge;
        Grille depart = grille(j.images.front());
        Destin d = CalculerDestin(depart.data());
        EXPECT_EQ(d.images, int16_t(j.images.size() - 1)) << "clock " << horloge;
        EXPECT_EQ(d.offre, j.offre) << "clock " << horloge;
        offres.insert(j.offre);
        if (d.fin == Fin::meurt && d.generation <= 20) {
            EXPECT_TRUE(j.images.back().empty()) << "clock " << horloge;
        }
    }
    EXPECT_EQ(offres.size(), 2u) << "games with and without the offer";
}

}  // namespace

// --- histories that merge: a start's fate from its generation 1's run ---------------

struct Suites {
    int dites = 0, refusees = 0, par_deux = 0;
};

// Whenever the Suite tells the fate, it is the start's own run's; a chain
// of two Suites too.
void attendre_par_la_suite(const Grille& g, int32_t limite, Suites& compte, const std::string& quoi) {
    GrilleBits l0, l1, l2;
    PaquerBits(g.data(), l0);
    GenerationBits(l0, l1);
    GenerationBits(l1, l2);
    Destin attendu = CalculerDestinBits(l0, limite), d;
    if (DestinParLaSuite(l0, CalculerSuiteBits(l1, limite), limite, d)) {
        ++compte.dites;
        attendre_pareils(d, attendu, quoi);
    } else {
        ++compte.refusees;
    }
    Suite s1;
    if (SuiteParLaSuite(l1, CalculerSuiteBits(l2, limite - 1), limite, s1) &&
        DestinParLaSuite(l0, s1, limite, d)) {
        ++compte.par_deux;
        attendre_pareils(d, attendu, quoi + " by two");
    }
}

TEST(DestinParLaSuite, TheStartsOwnFateOnSeededStartsAndCrowdedGrids) {
    uint32_t x = 99;
    Suites compte;
    for (int i = 0; i < 600; ++i) {
        int32_t limite = i % 6 == 0 ? 1 + i % 25 : kLimiteDestin;
        attendre_par_la_suite(depart_semé(&x, 2 + i % 12), limite, compte,
                              "seeded " + std::to_string(i) + " limit " + std::to_string(limite));
    }
    for (int i = 0; i < 40; ++i) {
        Grille g;
        for (int16_t& c : g) c = int16_t(suivant(&x) % 8 < uint32_t(1 + i % 4));
        attendre_par_la_suite(g, 150, compte, "crowded " + std::to_string(i));
    }
    EXPECT_GT(compte.dites, 300) << "most fates are told";
    EXPECT_GT(compte.par_deux, 300) << "most by a chain of two Suites too";
    EXPECT_GT(compte.refusees, 0);
}

// A spaceship from the start itself: its generation 1 knows nothing of
// generation 0, and the Suite's bits must refuse it, or tell it right.
TEST(DestinParLaSuite, ASpaceshipFromTheStart) {
    Grille g = grille(kVaisseau);
    Destin d = CalculerDestin(g.data());
    ASSERT_TRUE(d.vaisseau.trouve);
    for (int t = 0; t < d.vaisseau.generation; ++t) g = suivante(g);
    Suites compte;
    attendre_par_la_suite(g, kLimiteDestin, compte, "spaceship at 0");
    GrilleBits l;
    PaquerBits(g.data(), l);
    EXPECT_EQ(CalculerDestinBits(l).vaisseau.generation, 0);
}

// Where it cannot tell: a cycle from generation 1 (the blinker), a run
// unresolved at the limit.
TEST(DestinParLaSuite, RefusesWhatItCannotTell) {
    GrilleBits l0 = {}, l1;
    l0[14] = uint64_t{7} << 18;  // three in a row: period 2 from generation 0
    GenerationBits(l0, l1);
    Destin d;
    EXPECT_FALSE(DestinParLaSuite(l0, CalculerSuiteBits(l1, kLimiteDestin), kLimiteDestin, d));
    GrilleBits c0, c1;
    PaquerBits(grille(kVaisseau).data(), c0);
    GenerationBits(c0, c1);
    ASSERT_EQ(CalculerDestinBits(c0, 5).fin, Fin::non_resolu);
    EXPECT_FALSE(DestinParLaSuite(c0, CalculerSuiteBits(c1, 5), 5, d));
}
