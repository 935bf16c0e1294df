// Tests of the game's display and run: the grid lines and the cell marks
// pixel by pixel, the random start's invariants over many clock seconds and its
// equality with the rule library's seeding over every seed, and
// whole games checked through their pictures and the save offer.
#include "jeuvie/jeu.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "regle/graine.h"
#include "regle/grille.h"
#include "perso/gui_v2/graph.h"
#include "platform/console.h"
#include "platform/machine/display.h"
#include "platform/picture/framebuffer.h"
#include "platform/graphics.h"
#include "platform/capture/screenshot.h"
#include "support/files.h"
#include "support/grid.h"
#include "support/program.h"
#include "support/watched_backend.h"

namespace {

// No window and no waiting, unless the one who runs the tests says otherwise.
const bool kEnvironnement = [] {
    return setenv("JEUVIE_VIDEO", "none", 0) == 0 && setenv("JEUVIE_DELAY_SCALE", "0", 0) == 0;
}();

using platform::kScreenHeight;
using platform::kScreenWidth;

// --- the picture -------------------------------------------------------------

bool sur_ligne_verticale(int x, int y) {
    return x >= 8 && x <= 632 && (x - 8) % 16 == 0 && y >= 7 && y <= 471;
}
bool sur_ligne_horizontale(int x, int y) {
    return y >= 7 && y <= 471 && (y - 7) % 16 == 0 && x >= 9 && x <= 631;
}
bool sur_grille(int x, int y) {
    return sur_ligne_verticale(x, y) || sur_ligne_horizontale(x, y);
}

// The cell whose mark's box, x 11 + 16c..21 + 16c and y 10 + 16r..20 + 16r,
// holds (x, y), or -1.
int case_du_cercle(int x, int y) {
    if (x < 11 || y < 10) return -1;
    int c = (x - 11) / 16, r = (y - 10) / 16;
    if (c >= kColonnes || r >= kLignes || x > 21 + 16 * c || y > 20 + 16 * r) return -1;
    return r * kColonnes + c;
}

// Writes the picture and a difference picture (wrong pixels in light red over
// the picture in dark grey) for a person to look at.
void ecrire_images(const char* nom, const std::function<bool(int, int)>& faux) {
    const platform::FrameBuffer& ecran = platform::framebuffer();
    static platform::FrameBuffer difference;
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x)
            difference.pixels[y][x] = faux(x, y) ? 12 : (ecran.pixels[y][x] ? 8 : 0);
    std::string base = output_path(nom);
    platform::screenshot_write(ecran, (base + "_actual.png").c_str());
    platform::screenshot_write(difference, (base + "_diff.png").c_str());
}

// The screen holds the grid lines and the marks of exactly the live cells:
// white pixels only on the grid or inside a live cell's box; in each live box
// a ring of radius 5 around the centre, its four extreme points white.
::testing::AssertionResult image_conforme(const char* nom, const std::set<int>& vives) {
    const auto& px = platform::framebuffer().pixels;
    auto faux = [&](int x, int y) {
        int couleur = px[y][x];
        if (sur_grille(x, y)) return couleur != 15;
        int b = case_du_cercle(x, y);
        if (b < 0 || !vives.count(b)) return couleur != 0;
        double dx = x - (16 + 16 * (b % kColonnes)), dy = y - (15 + 16 * (b / kColonnes));
        double d = std::sqrt(dx * dx + dy * dy);
        bool extreme = (dx == 0 && std::abs(dy) == 5) || (dy == 0 && std::abs(dx) == 5);
        if (extreme) return couleur != 15;
        if (d < 3.5) return couleur != 0;
        return couleur != 0 && couleur != 15;
    };
    long n = 0;
    ::testing::AssertionResult r = ::testing::AssertionFailure();
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x)
            if (faux(x, y) && ++n <= 8)
                r << "(" << x << ", " << y << ") is " << int(px[y][x]) << "; ";
    if (n == 0) return ::testing::AssertionSuccess();
    ecrire_images(nom, faux);
    return r << n << " pixels wrong";
}

// Each live cell's ring: every row and column of its box holds a white pixel,
// and the ring is symmetric about the centre.
::testing::AssertionResult anneaux_complets(const std::set<int>& vives) {
    const auto& px = platform::framebuffer().pixels;
    for (int b : vives) {
        int cx = 16 + 16 * (b % kColonnes), cy = 15 + 16 * (b / kColonnes);
        for (int d = -5; d <= 5; ++d) {
            bool ligne = false, colonne = false;
            for (int e = -5; e <= 5; ++e) {
                ligne |= px[cy + d][cx + e] == 15;
                colonne |= px[cy + e][cx + d] == 15;
            }
            if (!ligne || !colonne)
                return ::testing::AssertionFailure() << "cell " << b << ": a gap at offset " << d;
            for (int e = -5; e <= 5; ++e)
                if (px[cy + d][cx + e] != px[cy - d][cx - e] ||
                    px[cy + d][cx + e] != px[cy + e][cx + d])
                    return ::testing::AssertionFailure() << "cell " << b << ": not symmetric";
        }
    }
    return ::testing::AssertionSuccess();
}

class Image : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(kEnvironnement);
        InitGraph();
    }
    void TearDown() override { closegraph(); }
};

TEST_F(Image, TheGridIs40VerticalAnd30HorizontalWhiteLines) {
    Grille g = grille({});
    TracerGrille(g.data());
    EXPECT_TRUE(image_conforme("grid", {}));
    const auto& px = platform::framebuffer().pixels;
    EXPECT_EQ(px[7][8], 15);      // top-left corner
    EXPECT_EQ(px[471][632], 15);  // bottom-right corner
    EXPECT_EQ(px[6][8], 0);       // the vertical lines stop at y 7 and 471
    EXPECT_EQ(px[472][632], 0);
    EXPECT_EQ(px[23][633], 0);  // the horizontal ones do not pass the outer lines
}

TEST_F(Image, LiveCellsAreRingsInsideTheirSquares) {
    const std::set<int> vives = {0, 38, 565, 1092, 1130, 40, 41, 80};
    Grille g = grille(vives);
    TracerGrille(g.data());
    TracerVie(g.data());
    EXPECT_TRUE(image_conforme("live_cells", vives));
    EXPECT_TRUE(anneaux_complets(vives));
}

TEST_F(Image, AnEmptyCellsMarkIsDrawnBlackOverAnOldWhiteOne) {
    const std::set<int> avant = {0, 38, 564, 565, 566, 1130};
    const std::set<int> apres = {526, 565, 604, 1130};
    Grille g = grille(avant);
    TracerGrille(g.data());
    TracerVie(g.data());
    g = grille(apres);
    TracerVie(g.data());
    EXPECT_TRUE(image_conforme("redrawn", apres));
    g = grille({});
    TracerVie(g.data());
    EXPECT_TRUE(image_conforme("all_empty", {}));
}

// --- the random start ------------------------------------------------------------

TEST(GenererVie, OneClusterOf2To10CellsAroundTheCentre) {
    std::set<size_t> tailles;
    for (int seconde = 0; seconde < 3000; ++seconde) {
        setenv("JEUVIE_CLOCK", std::to_string(1700000000L + seconde * 7919L).c_str(), 1);
        randomize();
        size_t attendu = static_cast<size_t>(random(9) + 2);
        Grille g = grille({});
        GenererVie(g.data());
        std::set<int> v = vivantes(g);
        ASSERT_TRUE(v.count(kCentre)) << seconde;
        ASSERT_EQ(v.size(), attendu) << seconde;
        ASSERT_EQ(amas(g), v) << "not one cluster, second " << seconde;
        for (int b : v) {
            int r = b / kColonnes, c = b % kColonnes;
            ASSERT_LE(std::abs(r - 14), 9) << b;
            ASSERT_LE(std::abs(c - 19), 9) << b;
        }
        for (int16_t x : g) ASSERT_TRUE(x == 0 || x == 1);
        tailles.insert(v.size());
    }
    EXPECT_EQ(tailles, (std::set<size_t>{2, 3, 4, 5, 6, 7, 8, 9, 10}));
    unsetenv("JEUVIE_CLOCK");
}

TEST(GenererVie, TwoGamesInTheSameSecondGetTheSameStart) {
    setenv("JEUVIE_CLOCK", "1234567", 1);
    Grille a = grille({}), b = grille({});
    GenererVie(a.data());
    for (int i = 0; i < 50; ++i) random(1000);
    GenererVie(b.data());
    EXPECT_EQ(a, b);
    int differents = 0;
    for (int s = 1; s <= 20; ++s) {
        setenv("JEUVIE_CLOCK", std::to_string(1234567 + s).c_str(), 1);
        Grille c = grille({});
        GenererVie(c.data());
        differents += c != a;
    }
    EXPECT_GE(differents, 15) << "the start should follow the clock";
    unsetenv("JEUVIE_CLOCK");
}

// The rule library's seeding (regle/graine.h) is the game's own: for every
// clock value the game can tell apart, the same grid as GenererVie draws
// under that JEUVIE_CLOCK.
TEST(GenererVie, EverySeedDrawsTheStartOfTheRuleLibrarysSeeding) {
    Grille jeu{}, pur{};
    for (int32_t graine = 0; graine < kGrainesDistinctes; ++graine) {
        setenv("JEUVIE_CLOCK", std::to_string(graine).c_str(), 1);
        InitGrille(jeu.data());
        GenererVie(jeu.data());
        pur.fill(7);  // every cell must be written
        DepartDeGraine(graine, pur.data());
        ASSERT_EQ(pur, jeu) << "seed " << graine;
    }
    unsetenv("JEUVIE_CLOCK");
}

// The generator as a value against randomize() and random(n): past the 16
// bits a seed keeps, for negative clocks, and for the n where random(n)
// draws nothing (n <= 0) or where r * n would wrap in 32 bits.
TEST(GenererVie, TheGeneratorAsAValueDrawsAsRandom) {
    const int kN[] = {9, kCellules, 1, 0, -5, 2, 32768, 1 << 20, 1 << 30, 2147483647, 1131};
    for (long horloge : {0L, 1L, 4321L, 65535L, 65536L * 3 + 4321, 1700000000L, -1L, -65537L}) {
        setenv("JEUVIE_CLOCK", std::to_string(horloge).c_str(), 1);
        randomize();
        Generateur g = GenerateurDeGraine(horloge);
        for (int tour = 0; tour < 20; ++tour)
            for (int n : kN) ASSERT_EQ(g.Tirer(n), random(n)) << horloge << " n " << n;
    }
    unsetenv("JEUVIE_CLOCK");
}

// --- whole games -----------------------------------------------------------------

struct Partie {
    std::vector<std::string> images;  // the live cells of each picture, as JEUVIE_TRACE has them
    std::string sortie;               // standard output
    std::string reste;                // standard input left unread
    int statut;                       // exit status of the child, 3 when JeuVie returned
};

// Plays JeuVie(start, mode) in a child with the given standard input.
Partie jouer(const std::set<int>& depart, int16_t mode, const std::string& entree) {
    TempFolder dossier("jeuvie_jeu_");
    if (dossier.path().empty()) return {{}, "mkdtemp failed", "", -1};
    const std::string& d = dossier.path();
    ChildRun r = run_child(d, entree, [&] {
        setenv("JEUVIE_TRACE", (d + "/trace").c_str(), 1);
        setenv("LC_ALL", "C", 1);
        Grille g = grille(depart);
        InitGraph();
        JeuVie(g.data(), mode);
        if (platform::display_is_open()) return 93;
        std::fflush(stdout);
        std::string reste;
        for (int c; (c = std::getchar()) != EOF;) reste += static_cast<char>(c);
        write_file(d + "/reste", reste);
        return 3;
    });
    Partie p;
    p.statut = r.status;
    p.sortie = r.output;
    p.reste = read_file(d + "/reste");
    p.images = read_lines(d + "/trace");
    return p;
}

const char kQuestion[] =
    "\n\nVous avez la possibilit\x82  de sauvegarder la grille dans un fichier texte."
    "\nVoulez-vous le faire (o/n) : ";

TEST(JeuVie, ASingleCellShowsTwoPicturesAndNoOffer) {
    Partie p = jouer({565}, 1, "n\n");
    EXPECT_EQ(p.statut, 3);
    EXPECT_EQ(p.images, (std::vector<std::string>{"565 ", ""}));
    EXPECT_EQ(p.sortie, "");
    EXPECT_EQ(p.reste, "n\n");
}

TEST(JeuVie, AnEmptyStartStillShowsOneGeneration) {
    Partie p = jouer({}, 0, "");
    EXPECT_EQ(p.statut, 3);
    EXPECT_EQ(p.images, (std::vector<std::string>{"", ""}));
}

TEST(JeuVie, ABlinkerRunsTwentyGenerations) {
    for (int16_t mode : {0, 1}) {
        Partie p = jouer({564, 565, 566}, mode, "n\nreste\n");
        EXPECT_EQ(p.statut, 3);
        ASSERT_EQ(p.images.size(), 21u) << "mode " << mode;
        for (size_t i = 0; i < p.images.size(); ++i)
            EXPECT_EQ(p.images[i], i % 2 ? "526 565 604 " : "564 565 566 ") << i;
        EXPECT_EQ(p.sortie, mode ? kQuestion : "") << "mode " << mode;
        EXPECT_EQ(p.reste, mode ? "reste\n" : "n\nreste\n") << "mode " << mode;
    }
}

TEST(JeuVie, DyingAtGenerationTwentyStillMakesTheOffer) {
    Partie p = jouer({525, 527, 565, 566, 567, 604, 643, 645}, 1, "o\nmotif\n");
    EXPECT_EQ(p.statut, 3);
    ASSERT_EQ(p.images.size(), 21u);
    EXPECT_EQ(p.images[20], "");
    EXPECT_NE(p.images[19], "");
    EXPECT_EQ(p.sortie, std::string(kQuestion) + "\nDonnez le nom du fichier a sauvegarder : ");
    EXPECT_EQ(p.reste, "");
}

TEST(JeuVie, DyingEarlyMakesNoOffer) {
    Partie p = jouer({565, 566, 604, 605}, 1, "o\n");  // a block dies at once
    EXPECT_EQ(p.images, (std::vector<std::string>{"565 566 604 605 ", ""}));
    EXPECT_EQ(p.sortie, "");
}

TEST(JeuVie, EachPictureIsHeld2200Milliseconds) {
    std::string avant = std::getenv("JEUVIE_DELAY_SCALE");
    setenv("JEUVIE_DELAY_SCALE", "0.002", 1);  // 4.4 ms a picture
    auto debut = std::chrono::steady_clock::now();
    Partie p = jouer({565}, 0, "");
    double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count();
    setenv("JEUVIE_DELAY_SCALE", avant.c_str(), 1);
    EXPECT_EQ(p.images.size(), 2u);
    EXPECT_GE(ms, 2 * 2200 * 0.002);
}

// Between two pictures nothing wakes the monitor but the end of the
// picture's time: a game of twenty generations sleeps 21 times.
TEST(JeuVie, TheMonitorSleepsOnceAPicture) {
    TempFolder dossier("jeuvie_sommes_");
    ASSERT_FALSE(dossier.path().empty());
    ChildRun r = run_child(dossier.path(), "", [] {
        setenv("JEUVIE_DELAY_SCALE", "0.02", 1);  // 44 ms a picture
        Watch watch;
        if (!platform::display_open_with(watched_backend(watch, platform::video::kNoAbilities)))
            return 99;
        Grille g = grille({564, 565, 566});  // a blinker lives on
        InitGraph();
        JeuVie(g.data(), 0);
        return watch.waiting_pumps();
    });
    EXPECT_EQ(r.status, 21);
}

}  // namespace
