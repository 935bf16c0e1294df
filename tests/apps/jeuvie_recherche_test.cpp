// Tests of the pattern search jeuvie-recherche: its finds on small boxes
// against a brute force of the test's own (its own step of the rule on a
// set of cells, its own fates, its own shapes up to turns, flips and
// phases), the spaceship found again, the command line, the progress bar
// and Ctrl+C on a terminal.
#include <gtest/gtest.h>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "regle/dimensions.h"
#include "regle/formats/formats.h"
#include "support/anglais.h"
#include "support/files.h"
#include "support/program.h"
#include "support/terminal_child.h"

namespace {

// --- the brute force ------------------------------------------------------------

using Cellules = std::set<std::pair<int, int>>;  // (row, column) on the board
using Forme = std::vector<std::pair<int, int>>;  // cells moved to the corner, sorted

// The rule on the bounded board: a live cell survives with exactly 2 live
// neighbours, an empty one is born with 3 or more. The neighbours are
// counted on a board of the test's own, one border of empty cells around it.
Cellules pas(const Cellules& c) {
    // The board is stored with one extra row and column on each side, so cell (l, k) sits at (l +
    // 1) * kLarge + k + 1 and a neighbour off the board still has a slot. The cells given must lie
    // on the board, or the indices leave the buffers.
    constexpr int kLarge = kColonnes + 2;
    // Kept from call to call to spare an allocation per generation. Both buffers must be all zero
    // again when the function returns: the next call counts on it.
    static thread_local std::vector<uint8_t> voisins((kLignes + 2) * kLarge, 0), vivante(voisins.size(), 0);
    std::vector<int> touchees;
    for (auto [l, k] : c) {
        vivante[size_t((l + 1) * kLarge + k + 1)] = 1;
        // dl and dk run from 0 to 2 instead of -1 to 1 because the border already shifts the
        // indices by one; dl = dk = 1 is the cell itself and is skipped.
        for (int dl = 0; dl <= 2; ++dl)
            for (int dk = 0; dk <= 2; ++dk)
                if (dl != 1 || dk != 1) {
                    int i = (l + dl) * kLarge + k + dk;
                    // The index is noted when its count leaves 0, so each touched slot is listed
                    // once. A live cell with no live neighbour is not listed unless touched, which
                    // is right: it dies.
                    if (voisins[size_t(i)]++ == 0) touchees.push_back(i);
                }
    }
    Cellules s;
    for (int i : touchees) {
        int l = i / kLarge - 1, k = i % kLarge - 1, n = voisins[size_t(i)];
        // Slots of the border get counts like the others, but nothing is born there.
        bool dedans = l >= 0 && l < kLignes && k >= 0 && k < kColonnes;
        if (dedans && (vivante[size_t(i)] ? n == 2 : n >= 3)) s.insert({l, k});
        // Together with the loop on vivante below, this undoes just the slots written in this
        // call, which costs far less than clearing the whole board for a few cells.
        voisins[size_t(i)] = 0;
    }
    for (auto [l, k] : c) vivante[size_t((l + 1) * kLarge + k + 1)] = 0;
    return s;
}

// Moves the cells so that the least row and the least column are 0, then sorts them, so that two
// sets equal up to a shift give equal vectors. Negative coordinates, as the flips produce, are
// fine; 1000 only has to exceed the least row and column. An empty list comes back empty.
Forme au_coin(std::vector<std::pair<int, int>> t) {
    int lmin = 1000, kmin = 1000;
    for (auto [l, k] : t) lmin = std::min(lmin, l), kmin = std::min(kmin, k);
    for (auto& [l, k] : t) l -= lmin, k -= kmin;
    std::sort(t.begin(), t.end());
    return t;
}

// The least of the eight turned and flipped images.
Forme forme(const Cellules& c) {
    Forme meilleure;
    // The three bits of s choose the image: 1 flips the rows, 2 flips the columns, 4 swaps rows
    // and columns. A column of three cells and a row of three both end as (0,0) (0,1) (0,2), which
    // sorts before (0,0) (1,0) (2,0).
    for (int s = 0; s < 8; ++s) {
        std::vector<std::pair<int, int>> t;
        for (auto [l, k] : c) {
            int a = s & 1 ? -l : l, b = s & 2 ? -k : k;
            t.push_back(s & 4 ? std::make_pair(b, a) : std::make_pair(a, b));
        }
        Forme f = au_coin(t);
        // The first image is taken without comparing, as the empty starting vector is less than
        // any other and would win.
        if (s == 0 || f < meilleure) meilleure = f;
    }
    return meilleure;
}

// The least shape over the start and the phases - 1 generations after it. When phases is the full
// period, every phase of the same cycle gives the same result, so a pattern met at two of its
// phases counts as one.
Forme forme_des_phases(Cellules c, int phases) {
    Forme meilleure = forme(c);
    for (int k = 1; k < phases; ++k) meilleure = std::min(meilleure, forme(c = pas(c)));
    return meilleure;
}

// One search: the number of cells, the box's width and height in that order, what to keep, and the
// last generation followed. It feeds both the brute force and the program's command line, so the
// two answer the same question.
struct Cas {
    int cellules, largeur, hauteur;
    // The option's name, then its number as text if it takes one: {"--periode", "2"}, but
    // {"--allumeurs"} alone.
    std::vector<std::string> garder;  // the options of what is kept
    int limite;
};

// What the brute force keeps of one start, and its shape; false when nothing.
bool garder(const Cellules& depart, const Cas& cas, Forme* f) {
    // The start is recorded as generation 0, so a return to it is told apart from a fall into a
    // later cycle by the number found. *f is written only when the answer is true.
    std::map<Cellules, int> vus{{depart, 0}};  // each generation's cells, to its number
    Cellules e = depart;
    std::string o = cas.garder[0];
    int valeur = cas.garder.size() > 1 ? std::stoi(cas.garder[1]) : 0;
    for (int g = 1; g <= cas.limite; ++g) {
        e = pas(e);
        // A spaceship is the start's own shape found elsewhere within 24 generations. The last
        // test rules out a return to the same place, which is an oscillator; that one goes on to
        // the map below and is refused for --vaisseaux.
        if (o == "--vaisseaux" && g <= 24 && !e.empty() && au_coin({e.begin(), e.end()}) ==
                                                               au_coin({depart.begin(), depart.end()}) &&
            e != depart)
            return *f = forme_des_phases(depart, g), true;
        // An empty board ends the run. It counts as long-lived if it took at least valeur
        // generations to die out, and is refused for the other options.
        if (e.empty()) return o == "--longevifs" && g >= valeur ? (*f = forme(depart), true) : false;
        auto [avant, neuf] = vus.emplace(e, g);
        // Generation g repeats generation i, so the run is a cycle from i on. A row of three cells
        // comes back at g = 2 with i = 0.
        if (!neuf) {
            int i = avant->second;
            // With i = 0 the start belongs to the cycle, and as this is the first repeat, g is its
            // least period: a pattern of period 2 is not kept for --periode 4.
            if (o == "--periode") return i == 0 && g == valeur ? (*f = forme_des_phases(depart, g), true) : false;
            // For --longevifs the life is counted up to i, where the cycle is entered, not up to
            // g, where it is noticed.
            return o == "--longevifs" && i >= valeur ? (*f = forme(depart), true) : false;
        }
    }
    // Reached when the pattern neither died nor repeated within the limit, which is what
    // --allumeurs keeps.
    return o == "--allumeurs" ? (*f = forme(depart), true) : false;
}

// Every set of n cells of the box at the board's centre, one by one.
void chaque_depart(const Cas& cas, int debut, Cellules& c, std::set<Forme>& trouves) {
    if (int(c.size()) == cas.cellules) {
        Forme f;
        if (garder(c, cas, &f)) trouves.insert(f);
        return;
    }
    int haut = (kLignes - cas.hauteur) / 2, gauche = (kColonnes - cas.largeur) / 2;
    // Taking the positions in increasing order gives each set once: 3 cells in 3 x 3 make 84 sets,
    // not 504 ordered choices. Position k is read row by row: in a box 5 wide, k = 7 is row 1,
    // column 2.
    for (int k = debut; k < cas.largeur * cas.hauteur; ++k) {
        std::pair<int, int> p{haut + k / cas.largeur, gauche + k % cas.largeur};
        c.insert(p);
        chaque_depart(cas, k + 1, c, trouves);
        // c is shared by all the levels of the recursion, so each level takes back its own cell
        // before trying the next.
        c.erase(p);
    }
}

// The shapes go into a set, so the many starts that are turns, flips, shifts or phases of one
// another leave a single entry.
std::set<Forme> force_brute(const Cas& cas) {
    std::set<Forme> trouves;
    Cellules c;
    chaque_depart(cas, 0, c, trouves);
    return trouves;
}

// --- the built program ------------------------------------------------------------

std::vector<std::string> noms_rle(const std::string& dossier) {
    std::vector<std::string> noms;
    DIR* d = opendir(dossier.c_str());
    while (dirent* e = readdir(d)) {
        std::string n = e->d_name;
        // A file named just ".rle" is left out, so cutting four characters off a name leaves
        // something.
        if (n.size() > 4 && n.compare(n.size() - 4, 4, ".rle") == 0) noms.push_back(n);
    }
    closedir(d);
    // readdir gives the names in no set order; sorting lets the tests compare whole lists.
    std::sort(noms.begin(), noms.end());
    return noms;
}

// The cells of a pattern file, read by the game's own reader.
Cellules lire(const std::string& chemin) {
    int16_t table[kCellules] = {};
    FILE* f = std::fopen(chemin.c_str(), "r");
    // An ASSERT cannot be used in a function that returns a value, so the failure is noted here
    // and an empty set is returned, which the caller's own checks then meet.
    EXPECT_NE(f, nullptr) << chemin;
    if (!f) return {};
    EXPECT_EQ(LireMotifTousFormats(f, table), LectureMotif::Valide) << chemin;
    std::fclose(f);
    Cellules c;
    for (int i = 0; i < kCellules; ++i)
        if (table[i]) c.insert({i / kColonnes, i % kColonnes});
    return c;
}

// Each test gets a fresh temporary folder, the one the program is run in. Without --sortie, the
// tests look for the finds in that folder itself.
class Recherche : public ::testing::Test {
  protected:
    ChildRun chercher(std::vector<std::string> args) const {
        args.insert(args.begin(), JEUVIE_RECHERCHE_BINARY);
        return run_command(dossier_.path(), args);
    }
    // The command line of a case. The box is written width first, so {3, 5, 1} becomes --boite
    // 5x1.
    std::vector<std::string> de_cas(const Cas& cas, const std::string& sortie, int fils) const {
        std::vector<std::string> a = {"--cellules", std::to_string(cas.cellules), "--boite",
                                      std::to_string(cas.largeur) + "x" + std::to_string(cas.hauteur),
                                      "--limite", std::to_string(cas.limite), "--sortie", sortie,
                                      "-j", std::to_string(fils)};
        a.insert(a.end(), cas.garder.begin(), cas.garder.end());
        return a;
    }
    // The program's finds of each case against the brute force's.
    void comparer(const std::vector<Cas>& cas) const {
        for (const Cas& c : cas) {
            std::string quoi = std::to_string(c.cellules) + " cellules, " + c.garder[0];
            std::set<Forme> attendus = force_brute(c);
            // Two empty sets would be equal and prove nothing.
            ASSERT_FALSE(attendus.empty()) << quoi << ": each case finds something";
            for (int fils : {1, 3}) {
                // One folder for each option, cell count and thread count, such as periode3-1 and
                // periode3-3. Two cases of one call must therefore differ in option or cell count,
                // or mkdir fails on the folder already there.
                std::string sortie = dossier_ / (c.garder[0].substr(2) + std::to_string(c.cellules) + "-" +
                                                 std::to_string(fils));
                ASSERT_EQ(mkdir(sortie.c_str(), 0777), 0);
                ChildRun r = chercher(de_cas(c, sortie, fils));
                ASSERT_EQ(r.status, 0) << quoi << r.errors;
                EXPECT_EQ(r.errors, "") << quoi;
                std::set<Forme> vus;
                std::vector<std::string> noms = noms_rle(sortie);
                for (const std::string& n : noms) {
                    Cellules motif = lire(sortie + "/" + n);
                    EXPECT_EQ(int(motif.size()), c.cellules) << quoi << " " << n;
                    Forme f;
                    // The file's pattern goes through the brute force's own test, so a find is
                    // judged by its fate and not by the name it was given. The same call gives the
                    // shape used for the two comparisons below.
                    ASSERT_TRUE(garder(motif, c, &f)) << quoi << ": " << n << " is not what was asked";
                    // insert says false when the shape is already there: the same pattern, turned,
                    // flipped or at another phase, was written under two names.
                    EXPECT_TRUE(vus.insert(f).second) << quoi << ": " << n << " was found twice";
                    EXPECT_EQ(read_lines(sortie + "/" + n)[0], "#N " + n.substr(0, n.size() - 4));
                }
                // Since each find was already checked as valid, a difference here is mostly a
                // pattern the program missed, or one that no start of the box reaches.
                EXPECT_EQ(vus, attendus) << quoi << ", " << fils << " fils";
                std::string total = std::to_string(noms.size()) + (noms.size() > 1 ? " motifs trouvés" : " motif trouvé");
                EXPECT_NE(r.output.find("\n" + total + ","), std::string::npos) << r.output;
            }
        }
    }
    TempFolder dossier_{"jeuvie_recherche_"};
};

// The program's finds are the brute force's, each once, on one thread or several;
// each file is read back by the game's reader, its #N its name. Each case
// finds something.
TEST_F(Recherche, TheFindsOfSmallBoxesAreTheBruteForces) {
    // Each option but --vaisseaux is tried. --longevifs 0 keeps any of the 10 starts in 5 x 1 that
    // die or repeat within the limit. --allumeurs has a limit of 20 because its keepers are
    // followed to the end for each of the 6435 starts.
    comparer({
        {3, 3, 3, {"--periode", "2"}, 1000},  {4, 3, 3, {"--periode", "4"}, 1000},
        {6, 4, 4, {"--periode", "2"}, 1000},  {5, 4, 4, {"--periode", "4"}, 1000},
        {4, 4, 3, {"--longevifs", "6"}, 1000}, {3, 5, 1, {"--longevifs", "0"}, 1000},
        {7, 5, 3, {"--allumeurs"}, 20},
    });
}

// The 11-cell phase of the spaceship fits in 5 x 4: the box's 167 960 starts.
TEST_F(Recherche, TheSpaceshipsOfFiveByFourAreTheBruteForces) {
    // The limit of 30 leaves room for the whole 24 generations in which the brute force looks for
    // a shifted copy.
    comparer({{11, 5, 4, {"--vaisseaux"}, 30}});
}

// The period-2 search of three cells in 3 x 3 finds the blinker alone, once.
TEST_F(Recherche, ThreeCellsOfPeriodTwoAreTheBlinkerOnce) {
    ChildRun r = chercher({"--cellules", "3", "--boite", "3x3", "--periode", "2"});
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_EQ(noms_rle(dossier_.path()), std::vector<std::string>{"periode2-1.rle"});
    // Where the row lies does not matter, since forme moves it to the corner and turns it.
    Cellules ligne = {{14, 18}, {14, 19}, {14, 20}};
    EXPECT_EQ(forme(lire(dossier_ / "periode2-1.rle")), forme(ligne));
    std::string texte = read_file(dossier_ / "periode2-1.rle");
    EXPECT_NE(texte.find("#C Trouve par jeuvie-recherche --cellules 3 --boite 3x3 --periode 2.\n"),
              std::string::npos) << texte;
    EXPECT_NE(texte.find("#C destin: periodique, periode 2, des la generation 0\n"), std::string::npos);
    // 84 is the number of ways to choose 3 cells out of 9, before turns and flips are merged.
    EXPECT_NE(r.output.find("84 départs en"), std::string::npos) << r.output;
}

// Ten cells in 5 x 5 find the catalogue's spaceship of period 8, and only it.
TEST_F(Recherche, TenCellsInFiveByFiveFindTheSpaceship) {
    ChildRun r = chercher({"--cellules", "10", "--boite", "5x5", "--vaisseaux", "-j", "4"});
    ASSERT_EQ(r.status, 0) << r.errors;
    ASSERT_EQ(noms_rle(dossier_.path()), std::vector<std::string>{"vaisseau-1.rle"});
    Cellules trouve = lire(dossier_ / "vaisseau-1.rle");
    Cellules catalogue = lire(std::string(JEUVIE_CATALOGUE_DIR) + "/vaisseau.rle");
    // The search and the catalogue may hold different phases of the same spaceship, so both are
    // reduced over the 8 generations of its period.
    EXPECT_EQ(forme_des_phases(trouve, 8), forme_des_phases(catalogue, 8));
    EXPECT_NE(read_file(dossier_ / "vaisseau-1.rle").find("#C vaisseau: periode 8,"), std::string::npos);
}

// rfind(text, 0) == 0 means that the output starts with the text. A refusal must give status 2,
// nothing on standard output and the usage on standard error, so a script cannot take it for a
// result.
TEST_F(Recherche, HelpVersionAndRefusedCommandLines) {
    ChildRun aide = chercher({"--help"});
    EXPECT_EQ(aide.status, 0);
    EXPECT_EQ(aide.output.rfind("Usage : jeuvie-recherche ", 0), 0u) << aide.output;
    EXPECT_NE(aide.output.find("--vaisseaux"), std::string::npos);
    EXPECT_EQ(noms_rle(dossier_.path()).size(), 0u) << "--help searched";
    ChildRun version = chercher({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.output.rfind("jeuvie-recherche 1.0\n", 0), 0u) << version.output;
    // Besides missing options, the table tries values just out of range (10 cells in a box of 9, a
    // side of 9, 0 threads), values of the wrong form, an option without its value, an unknown
    // option, and --help in company.
    const std::vector<std::vector<std::string>> refuses = {
        {},
        {"--cellules", "3", "--periode", "2"},
        {"--boite", "3x3", "--periode", "2"},
        {"--cellules", "3", "--boite", "3x3"},
        {"--cellules", "10", "--boite", "3x3", "--periode", "2"},
        {"--cellules", "0", "--boite", "3x3", "--periode", "2"},
        {"--cellules", "3", "--boite", "9x3", "--periode", "2"},
        {"--cellules", "3", "--boite", "3", "--periode", "2"},
        {"--cellules", "3", "--boite", "3x3", "--periode", "0"},
        {"--cellules", "3", "--boite", "3x3", "--longevifs", "x"},
        {"--cellules", "3", "--boite", "3x3", "--vaisseaux", "-j", "0"},
        {"--cellules", "3", "--boite", "3x3", "--vaisseaux", "--limite", "100001"},
        {"--cellules", "3", "--boite", "3x3", "--vaisseaux", "--sortie"},
        {"--cellules", "3", "--boite", "3x3", "--vaisseaux", "--bogus"},
        {"--help", "--vaisseaux"},
    };
    for (const auto& args : refuses) {
        ChildRun r = chercher(args);
        std::string quoi;
        for (const std::string& a : args) quoi += a + " ";
        EXPECT_EQ(r.status, 2) << quoi;
        EXPECT_EQ(r.output, "") << quoi;
        EXPECT_NE(r.errors.find("Usage : jeuvie-recherche "), std::string::npos) << quoi << r.errors;
    }
    // The wording is checked in full for one refusal: the option, the value as given and the range
    // expected come before the usage.
    ChildRun valeur = chercher({"--cellules", "3", "--boite", "3x3", "--periode", "0"});
    EXPECT_EQ(valeur.errors.rfind("jeuvie-recherche : valeur refusée pour --periode : 0 (un entier de 1 à "
                                  "100000 attendu)\n\nUsage : ", 0), 0u) << valeur.errors;
}

// Under an English locale: the summary, the count in English's number (0
// and 2 in the plural, 1 in the singular), the usage and the refusals.
TEST_F(Recherche, SpeaksEnglishUnderAnEnglishLocale) {
    if (!english_locale_installed()) GTEST_SKIP() << "en_US.UTF-8 is not installed (locale-gen en_US.UTF-8)";
    auto anglais = [&](std::vector<std::string> args) {
        args.insert(args.begin(), JEUVIE_RECHERCHE_BINARY);
        return run_in_english(dossier_.path(), args);
    };
    ChildRun r = anglais({"--cellules", "3", "--boite", "3x3", "--periode", "2"});
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_EQ(r.output.rfind("Search of 3 cells in a box of 3 × 3 in the centre, up to 1000 generations\n"
                             "84 starts in ", 0),
              0u)
        << r.output;
    EXPECT_NE(r.output.find(" s\n1 pattern found, each once up to rotations and reflections, in .\n"
                            "  periode2-1.rle   period 2 from generation 0\n"),
              std::string::npos)
        << r.output;
    // The locale changes what is printed, not what is saved: the pattern file keeps its unaccented
    // French lines.
    std::string texte = read_file(dossier_ / "periode2-1.rle");
    EXPECT_NE(texte.find("#C destin: periodique, periode 2, des la generation 0\n"), std::string::npos)
        << "the file's own lines stay as the format has them";
    // A lone cell dies at once, so there is nothing to write and the missing folder "absent" does
    // no harm: status 0. With a find to write, the same folder gives status 1, as
    // AnUnwritableFolderIsSaid checks.
    ChildRun rien = anglais({"--cellules", "1", "--boite", "1x1", "--periode", "2", "--sortie", "absent"});
    EXPECT_EQ(rien.status, 0) << rien.errors;
    EXPECT_NE(rien.output.find("Search of 1 cell in a box of 1 × 1 "), std::string::npos) << rien.output;
    EXPECT_NE(rien.output.find("\n1 start in "), std::string::npos) << rien.output;
    EXPECT_NE(rien.output.find(" s\n0 patterns found, each once"), std::string::npos) << rien.output;
    // Two cells fill the 2 x 1 box in one way, so "start" is singular although there are several
    // cells: its number follows the count of starts.
    ChildRun deux = anglais({"--cellules", "2", "--boite", "2x1", "--periode", "2", "--sortie", "absent"});
    EXPECT_NE(deux.output.find("\n1 start in "), std::string::npos) << deux.output;

    ChildRun aide = anglais({"--help"});
    EXPECT_EQ(aide.status, 0);
    EXPECT_EQ(aide.output.rfind("Usage: jeuvie-recherche --cellules N --boite WxH [--periode P]", 0), 0u)
        << aide.output;
    EXPECT_NE(aide.output.find("\nFiles: each pattern found in FOLDER/KIND-K.rle"), std::string::npos);
    for (const char* francais : {"é", "Usage :", "Fichiers", "garde"})
        EXPECT_EQ(aide.output.find(francais), std::string::npos) << francais;
    // dit is the message expected between the program's name and the usage. Several lines lack
    // other options too: a bad value is reported before a missing option, as with 9x3, where
    // nothing to keep is given either.
    const struct {
        std::vector<std::string> args;
        std::string dit;
    } refus[] = {
        {{"--cellules", "3", "--periode", "2"}, "--boite is missing"},
        {{"--boite", "3x3", "--periode", "2"}, "--cellules is missing"},
        {{"--cellules", "3", "--boite", "3x3"}, "nothing to keep: --periode, --vaisseaux, --allumeurs or --longevifs"},
        {{"--cellules", "3", "--boite", "9x3"}, "value refused for --boite: 9x3 (WxH expected, each side from 1 to 8)"},
        {{"--cellules", "", "--boite", "3x3"}, "value missing for --cellules (a number of cells expected)"},
        {{"--sortie", "", "--boite", "3x3"}, "value missing for --sortie (a folder name expected)"},
    };
    for (const auto& c : refus) {
        ChildRun n = anglais(c.args);
        EXPECT_EQ(n.status, 2) << c.dit;
        EXPECT_EQ(n.errors.rfind("jeuvie-recherche: " + c.dit + "\n\nUsage: jeuvie-recherche ", 0), 0u)
            << n.errors;
    }
}

// A folder that cannot be written is said, and fails.
TEST_F(Recherche, AnUnwritableFolderIsSaid) {
    ChildRun r = chercher({"--cellules", "3", "--boite", "3x3", "--periode", "2", "--sortie", "absent"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.errors.find("impossible d'écrire absent/periode2-1.rle"), std::string::npos) << r.errors;
}

// On a terminal: the bar with the time left, then Ctrl+C: the finds so far
// are written, and the summary says how far the search got.
TEST_F(Recherche, CtrlCOnATerminalKeepsTheFinds) {
    // Built before the child starts, so that the pointers put in argv stay valid until execv.
    std::string binaire = JEUVIE_RECHERCHE_BINARY, sortie = dossier_.path();
    TerminalRun t = run_in_terminal(
        [&] {
            // The 8 217 822 536 ways to choose 10 cells out of 49 make a search far too long to
            // end by itself before the key is sent.
            const char* argv[] = {binaire.c_str(), "--cellules", "10", "--boite", "7x7", "--longevifs",
                                  "100", "-j", "2", "--sortie", sortie.c_str(), nullptr};
            execv(argv[0], const_cast<char**>(argv));
            // execv returns only if it fails, so 123 means that the program did not start.
            return 123;
        },
        "\x03", 1000);
    ASSERT_FALSE(t.killed) << t.output;
    // 130 is 128 + 2, the usual status for an end by SIGINT, which the terminal raises on the byte
    // 0x03.
    EXPECT_EQ(t.status, 130) << t.output;
    EXPECT_NE(t.output.find("départs/s  reste "), std::string::npos) << t.output;
    // A carriage return, then the sequence that erases to the end of the line.
    size_t efface = t.output.find("\r\033[K");
    ASSERT_NE(efface, std::string::npos);
    EXPECT_LT(efface, t.output.find("Recherche de 10 cellules")) << "the bar is wiped before the summary";
    EXPECT_NE(t.output.find("Interrompu après "), std::string::npos) << t.output;
    EXPECT_NE(t.output.find(" sur 8 217 822 536 ("), std::string::npos) << t.output;
    std::vector<std::string> noms = noms_rle(sortie);
    ASSERT_GE(noms.size(), 1u) << t.output;
    // The files on disk and the list in the summary must agree even though the search was cut
    // short: each file written is named there.
    for (const std::string& n : noms) {
        EXPECT_EQ(n.rfind("longevif-", 0), 0u) << n;
        EXPECT_NE(t.output.find("  " + n + " "), std::string::npos) << n;
    }
}

}  // namespace
