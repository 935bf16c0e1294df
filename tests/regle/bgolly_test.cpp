// Tests against the reference Life program, bgolly (Debian's golly): start
// patterns written by jeuvie-motif as RLE, run by bgolly with the game's rule
// on its bounded 39 x 29 plane, give generation after generation exactly the
// cells of the game's own pictures (JEUVIE_TRACE) for the same start; and
// RLE that bgolly writes loads in choice 1 centred, as its box says. bgolly
// writes positions only in its macrocell files (its hashlife algorithm), so
// those are what the cells are read from. Skipped where bgolly is missing.
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>
#include <vector>

#include "regle/formats/formats.h"
#include "regle/grille.h"
#include "support/files.h"
#include "support/grid.h"
#include "support/macrocell.h"
#include "support/program.h"

namespace {

const char kRegle[] = "B345678/S2:P39,29";

class Bgolly : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!on_path("bgolly")) GTEST_SKIP() << "bgolly is missing (Debian package golly)";
        ASSERT_FALSE(dossier_.path().empty());
    }
    std::string chemin(const std::string& nom) const { return dossier_ / nom; }

    // The pattern of those cells in the game's own format, and as RLE by jeuvie-motif.
    std::string ecrire(const std::string& nom, const std::set<int>& cellules) const {
        char texte[kTailleMotif];
        write_file(chemin(nom),
                   std::string(texte, FormaterMotif(grille(cellules).data(), texte, sizeof texte)));
        ChildRun r = run_command(dossier_.path(), {JEUVIE_MOTIF_BINARY, "--to", "rle", nom});
        EXPECT_EQ(r.status, 0) << r.errors;
        write_file(chemin(nom + ".rle"), r.output);
        return nom + ".rle";
    }

    // bgolly's pattern after that many generations of the file, with its position.
    Macrocell apres(const std::string& rle, int generations) const {
        ChildRun r =
            run_command(dossier_.path(), {"bgolly", "-q", "-q", "-h", "-m",
                                          std::to_string(generations), "-o", "sortie.mc", rle});
        EXPECT_EQ(r.status, 0) << r.output << r.errors;
        Macrocell m = read_macrocell(read_file(chemin("sortie.mc")));
        EXPECT_TRUE(m.ok) << read_file(chemin("sortie.mc"));
        EXPECT_EQ(m.rule, kRegle);
        EXPECT_EQ(m.generation, generations);
        return m;
    }

    // Where bgolly puts the board's top-left cell: found from a pattern with
    // the two opposite corners, which must lie 38 columns and 28 rows apart.
    void etalonner() {
        Macrocell m = apres(ecrire("coins", {0, 1130}), 0);
        ASSERT_EQ(m.cells.size(), 2u);
        auto [haut_gauche, bas_droite] = std::pair(*m.cells.begin(), *m.cells.rbegin());
        ASSERT_EQ(bas_droite.first - haut_gauche.first, kColonnes - 1);
        ASSERT_EQ(bas_droite.second - haut_gauche.second, kLignes - 1);
        origine_ = haut_gauche;
    }

    // bgolly's cells as grid indices; a cell off the board is kept as -1.
    std::set<int> indices(const Macrocell& m) const {
        std::set<int> s;
        for (auto [x, y] : m.cells) {
            long c = x - origine_.first, r = y - origine_.second;
            bool dedans = c >= 0 && c < kColonnes && r >= 0 && r < kLignes;
            s.insert(dedans ? static_cast<int>(r * kColonnes + c) : -1);
        }
        return s;
    }

    std::vector<std::set<int>> images(const std::string& nom) const {
        LoadedGame partie = play_loaded(dossier_.path(), nom);
        EXPECT_EQ(partie.run.status, 0);
        return partie.pictures;
    }

    TempFolder dossier_{"jeuvie_bgolly_"};
    std::pair<long, long> origine_;
};

std::set<int> au_hasard(uint32_t graine, uint32_t huitiemes) {
    std::set<int> s;
    for (int i = 0; i < kCellules; ++i) {
        graine = graine * 1103515245u + 12345u;
        if ((graine >> 16) % 8 < huitiemes) s.insert(i);
    }
    return s;
}

struct Depart {
    const char* nom;
    std::set<int> cellules;
};

std::vector<Depart> departs() {
    return {
        {"blinker", {564, 565, 566}},
        {"four orthogonal neighbours", {526, 564, 566, 604}},
        {"a random start of the game", {565, 566, 604, 527, 528, 643}},
        {"triples along every edge",
         {1, 2, 3, 195, 234, 273, 1127, 1128, 1129, 428, 467, 506, 0, 1092, 1130}},
        {"a quarter of the board", au_hasard(7, 2)},
        {"half the board", au_hasard(11, 4)},
        {"three quarters of the board", au_hasard(13, 6)},
    };
}

TEST_F(Bgolly, TwentyGenerationsGiveTheGamesOwnPictures) {
    ASSERT_NO_FATAL_FAILURE(etalonner());
    for (const Depart& d : departs()) {
        std::string rle = ecrire("depart", d.cellules);
        std::vector<std::set<int>> vues = images("depart");
        ASSERT_FALSE(vues.empty()) << d.nom;
        ASSERT_EQ(vues[0], d.cellules) << d.nom;
        for (int g = 0; g <= 20; ++g) {
            std::set<int> reference = indices(apres(rle, g));
            // A game ends with its first empty picture: every later one is empty.
            std::set<int> vue = g < static_cast<int>(vues.size()) ? vues[g] : std::set<int>{};
            ASSERT_EQ(vue, reference) << d.nom << ", generation " << g;
        }
        EXPECT_TRUE(vues.size() == 21 || vues.back().empty()) << d.nom;
    }
}

// What bgolly writes as RLE is the box of its live cells; choice 1 centres
// that box, so the cells are bgolly's own, moved as a whole.
TEST_F(Bgolly, ItsRleLoadsInChoice1Centred) {
    struct Cas {
        Depart depart;
        int generations;
    };
    for (const Cas& c :
         {Cas{departs()[0], 1}, Cas{departs()[3], 1}, Cas{departs()[2], 4}, Cas{departs()[5], 6}}) {
        std::string rle = ecrire("depart", c.depart.cellules);
        Macrocell m = apres(rle, c.generations);
        ASSERT_FALSE(m.cells.empty()) << c.depart.nom;
        ChildRun r = run_command(
            dossier_.path(),
            {"bgolly", "-q", "-q", "-m", std::to_string(c.generations), "-o", "sortie.rle", rle});
        ASSERT_EQ(r.status, 0) << r.errors;
        long x0 = LONG_MAX, y0 = LONG_MAX, x1 = LONG_MIN, y1 = LONG_MIN;
        for (auto [x, y] : m.cells) {
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
        long gauche = (kColonnes - (x1 - x0 + 1)) / 2, haut = (kLignes - (y1 - y0 + 1)) / 2;
        std::set<int> attendu;
        for (auto [x, y] : m.cells)
            attendu.insert(static_cast<int>((haut + y - y0) * kColonnes + gauche + x - x0));
        std::vector<std::set<int>> vues = images("sortie.rle");
        ASSERT_FALSE(vues.empty()) << c.depart.nom << "\n" << read_file(chemin("sortie.rle"));
        EXPECT_EQ(vues[0], attendu) << c.depart.nom << "\n" << read_file(chemin("sortie.rle"));
    }
}

// Blanks and line ends among the runs: a blank between a count and its tag
// drops the count, a line end does not. Both readers' cells, moved to the
// top-left corner, must be the same.
TEST_F(Bgolly, BlanksAmongRunsReadAsItReadsThem) {
    const char* runs[] = {"3 o!",       "2\tbo$3o!", "o2 $o!", "3o 2bo!",
                          "bo\n2\n$o!", "4\r\no$2 o!", "3\n o!"};
    auto au_coin = [](std::vector<std::pair<long, long>> cellules) {
        long x0 = LONG_MAX, y0 = LONG_MAX;
        for (auto [x, y] : cellules) x0 = std::min(x0, x), y0 = std::min(y0, y);
        std::set<std::pair<long, long>> s;
        for (auto [x, y] : cellules) s.insert({x - x0, y - y0});
        return s;
    };
    for (const char* r : runs) {
        std::string texte = std::string("x = 9, y = 3, rule = ") + kRegle + "\n" + r + "\n";
        write_file(chemin("blancs.rle"), texte);
        Macrocell m = apres("blancs.rle", 0);
        std::vector<std::pair<long, long>> reference(m.cells.begin(), m.cells.end());
        std::vector<int16_t> table(kCellules, 0);
        ASSERT_EQ(LireRle(texte, table.data()), LectureMotif::Valide) << texte;
        std::vector<std::pair<long, long>> lues;
        for (int i = 0; i < kCellules; ++i)
            if (table[i]) lues.push_back({i % kColonnes, i / kColonnes});
        EXPECT_EQ(au_coin(lues), au_coin(reference)) << texte;
    }
}

}  // namespace
