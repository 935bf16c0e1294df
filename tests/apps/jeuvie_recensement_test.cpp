// Tests of the census jeuvie-recensement: the enumeration of the connected
// starts against a brute force (the same sets, each once, on one thread or
// shared among several), the seeds' starts against the built game's own
// pictures (JEUVIE_TRACE under the JEUVIE_CLOCK of the CSV), the CSV's lines,
// Ctrl+C, and the command line.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "demande.h"
#include "departs.h"
#include "fils.h"
#include "motif.h"
#include "recensement.h"
#include "regle/destin.h"
#include "regle/formats/formats.h"
#include "resume.h"
#include "symetries.h"
#include "memoire.h"
#include "regle/grille.h"
#include "support/anglais.h"
#include "support/files.h"
#include "support/grid.h"
#include "support/macrocell.h"
#include "support/program.h"
#include "support/terminal_child.h"

// POSIX leaves this declaration to the program; posix_spawn below takes it to hand the child the
// test's own environment.
extern char** environ;

namespace {

using Ensemble = std::vector<int16_t>;  // ascending cells

// Only the first taille cells count. They are copied in the order given, without sorting, so that
// the enumeration test can check that order itself.
Ensemble ensemble(const Depart& d) {
    return Ensemble(d.cellules, d.cellules + d.taille);
}

// --- the enumeration --------------------------------------------------------------

// The brute force: every set of n cells is a set of n - 1 cells and one more
// cell next to one of them, the duplicates merged by a std::set.
std::map<int, std::set<Ensemble>> par_croissance(int taille_max) {
    std::map<int, std::set<Ensemble>> r;
    // Growth starts from the centre alone, so every larger set holds the centre and is connected
    // to it.
    r[1] = {{kCentre}};
    for (int n = 2; n <= taille_max; ++n)
        for (const Ensemble& e : r[n - 1])
            for (int16_t c : e)
                for (int dr = -1; dr <= 1; ++dr)
                    for (int dc = -1; dc <= 1; ++dc) {
                        // No edge check is needed for the sizes used here: 6 cells reach at most 5
                        // rows or columns from the centre at row 14, column 19, so the sum never
                        // wraps to another row.
                        int16_t v = int16_t(c + dr * kColonnes + dc);
                        // This also drops the step where dr and dc are both 0, which gives c
                        // itself.
                        if (std::find(e.begin(), e.end(), v) != e.end()) continue;
                        Ensemble plus = e;
                        // Inserting in ascending order gives a set the same vector whichever cell
                        // was added last; without it the std::set would keep one copy for each
                        // order of growth.
                        plus.insert(std::upper_bound(plus.begin(), plus.end(), v), v);
                        r[n].insert(plus);
                    }
    return r;
}

// Runs the enumeration on fils threads that share one Partage, and returns all that they visited.
// Duplicates are kept on purpose, since the caller checks that there are none.
std::vector<Ensemble> enumerer(int taille_min, int taille_max, int fils) {
    Partage partage;
    // One list per thread, all created before the first thread starts, so the visits need no lock
    // and the outer vector never moves under them.
    std::vector<std::vector<Ensemble>> vus(fils);
    std::vector<std::thread> t;
    for (int k = 0; k < fils; ++k)
        t.emplace_back([&, k] {
            // Exactly one thread, number 0, passes true for the fourth argument. k is captured by
            // value because the loop changes it while the threads run.
            Enumerer(taille_min, taille_max, partage, k == 0, [&](const Depart& d) {
                vus[k].push_back(ensemble(d));
                return true;
            });
        });
    // The lists may only be read once every thread has ended.
    for (std::thread& x : t) x.join();
    std::vector<Ensemble> tous;
    for (auto& v : vus) tous.insert(tous.end(), v.begin(), v.end());
    return tous;
}

TEST(Enumerer, TheSameSetsAsTheBruteForceEachOnce) {
    constexpr int kMax = 6;
    std::map<int, std::set<Ensemble>> attendu = par_croissance(kMax);
    // The same expectations with one thread and with three: sharing the work must neither lose a
    // set nor give it to two threads.
    for (int fils : {1, 3}) {
        std::vector<Ensemble> vus = enumerer(2, kMax, fils);
        std::map<int, std::set<Ensemble>> obtenu;
        for (const Ensemble& e : vus) {
            // Two orders of the same cells would count as different sets below, so the ascending
            // order is checked before the search for duplicates.
            ASSERT_TRUE(std::is_sorted(e.begin(), e.end()));
            EXPECT_TRUE(obtenu[int(e.size())].insert(e).second) << "seen twice, " << fils << " threads";
        }
        for (int n = 2; n <= kMax; ++n) {
            EXPECT_EQ(obtenu[n].size(), attendu[n].size()) << n << " cells, " << fils << " threads";
            EXPECT_EQ(obtenu[n], attendu[n]) << n << " cells, " << fils << " threads";
            // Ties the expected count to the brute force, so the larger sizes can rely on it. For
            // 2 cells it is 8: the centre and any one of its 8 neighbours.
            EXPECT_EQ(obtenu[n].size(), DepartsAttendus(n)) << n << " cells";
        }
        // The enumeration was asked for sizes from 2 up. count is used because the brackets would
        // create the entry they look for.
        EXPECT_EQ(obtenu.count(1), 0u);
    }
}

// Beyond the brute force's reach: the counts of 7 and 8 cells, shared among
// threads, are n times the fixed 8-connected shapes of n cells.
TEST(Enumerer, CountsOfSevenAndEightCells) {
    for (int n : {7, 8}) {
        // The four threads count into the same variable, so it has to be atomic.
        std::atomic<uint64_t> compte{0};
        Partage partage;
        std::vector<std::thread> t;
        for (int k = 0; k < 4; ++k)
            t.emplace_back([&, k] {
                // Here the fewest and the most cells are the same n, so each visit must bring
                // exactly n. EXPECT is used because ASSERT returns without a value, which a visit
                // returning bool does not allow.
                Enumerer(n, n, partage, k == 0, [&](const Depart& d) {
                    EXPECT_EQ(d.taille, n);
                    ++compte;
                    return true;
                });
            });
        for (std::thread& x : t) x.join();
        EXPECT_EQ(compte.load(), DepartsAttendus(n)) << n << " cells";
    }
    // 7 * 23592 = 165144: a fixed shape of 7 cells gives 7 starts, one for each of its cells
    // placed on the centre.
    EXPECT_EQ(DepartsAttendus(7), 165144u);
}

// --- the board's symmetries -----------------------------------------------------

TEST(Symetries, ACellsImageUnderEachSymmetry) {
    struct Cas {
        int16_t cellule, images[kSymetries];
    };
    const Cas cas[] = {
        {kCentre, {kCentre, kCentre, kCentre, kCentre}},
        {0, {0, 38, 1092, 1130}},           // the corners, one another's images
        {kCentre + 1, {566, 564, 566, 564}},  // the centre's row stays, its column too
        {kCentre - kColonnes, {526, 526, 604, 604}},
    };
    for (const Cas& c : cas)
        for (int s = 0; s < kSymetries; ++s) {
            Depart d;
            d.taille = 1;
            d.cellules[0] = c.cellule;
            EXPECT_EQ(ImageDuDepart(d, s).cellules[0], c.images[s]) << c.cellule << " by " << s;
        }
}

// Each start of 2 to 7 cells is in exactly one orbit, the one of the
// smallest of its images, and every image is itself a start.
TEST(Symetries, EachStartInOneOrbit) {
    std::vector<Ensemble> tous = enumerer(2, 7, 1);
    std::set<Ensemble> attendus(tous.begin(), tous.end());
    std::multiset<Ensemble> comptes;
    Depart images[kSymetries];
    uint8_t symetries[kSymetries];
    for (const Ensemble& e : tous) {
        Depart d;
        d.taille = int16_t(e.size());
        std::copy(e.begin(), e.end(), d.cellules);
        int n = Orbite(d, images, symetries);
        if (n > 0) {
            EXPECT_EQ(ensemble(images[0]), e);
        }
        for (int i = 0; i < n; ++i) {
            EXPECT_TRUE(std::is_sorted(images[i].cellules, images[i].cellules + images[i].taille));
            EXPECT_EQ(ensemble(images[i]), ensemble(ImageDuDepart(d, symetries[i])));
            comptes.insert(ensemble(images[i]));
        }
    }
    EXPECT_EQ(comptes.size(), attendus.size());
    EXPECT_EQ(std::set<Ensemble>(comptes.begin(), comptes.end()), attendus);
}

void attendre_memes(const Destin& a, const Destin& b, const std::string& qui) {
    EXPECT_EQ(a.fin, b.fin) << qui;
    EXPECT_EQ(a.generation, b.generation) << qui;
    EXPECT_EQ(a.periode, b.periode) << qui;
    EXPECT_EQ(a.images, b.images) << qui;
    EXPECT_EQ(a.offre, b.offre) << qui;
    EXPECT_EQ(a.population_max, b.population_max) << qui;
    EXPECT_EQ(a.generation_max, b.generation_max) << qui;
    EXPECT_EQ(a.vaisseau.trouve, b.vaisseau.trouve) << qui;
    EXPECT_EQ(a.vaisseau.periode, b.vaisseau.periode) << qui;
    EXPECT_EQ(a.vaisseau.dx, b.vaisseau.dx) << qui;
    EXPECT_EQ(a.vaisseau.dy, b.vaisseau.dy) << qui;
    EXPECT_EQ(a.vaisseau.generation, b.vaisseau.generation) << qui;
}

Destin destin_de(const Depart& d, int32_t limite) {
    GrilleBits l;
    BitsDe(d, l);
    return CalculerDestinBits(l, limite);
}

// The fate an image is counted with is the one its own run gives: on every
// start of 2 to 6 cells, at a short limit (unresolved, the game's pictures
// run on) and the default one, and on the four spaceships of nine cells.
TEST(Symetries, AnImagesFateIsItsOwn) {
    std::vector<Ensemble> tous = enumerer(2, 6, 1);
    const Ensemble vaisseaux[] = {{369, 406, 408, 445, 448, 485, 486, 525, 565},
                                  {370, 409, 447, 448, 485, 488, 524, 526, 565},
                                  {370, 409, 411, 447, 450, 487, 488, 526, 565},
                                  {369, 409, 448, 449, 486, 489, 526, 528, 565}};
    tous.insert(tous.end(), std::begin(vaisseaux), std::end(vaisseaux));
    int vus = 0;
    for (int32_t limite : {3, kLimiteDestin})
        for (const Ensemble& e : tous) {
            Depart d;
            d.taille = int16_t(e.size());
            std::copy(e.begin(), e.end(), d.cellules);
            Destin destin = destin_de(d, limite);
            vus += destin.vaisseau.trouve;
            for (int s = 1; s < kSymetries; ++s)
                attendre_memes(ImageDuDestin(destin, s), destin_de(ImageDuDepart(d, s), limite),
                               Cellules(d) + " by " + std::to_string(s) + " to " + std::to_string(limite));
        }
    EXPECT_GE(vus, 4) << "the spaceships seen";
}

// The cache of generation 1 runs gives each start its own run's fate, the
// shortest limits included (where it cannot tell and the start is run).
TEST(Memoire, EachStartsOwnFate) {
    std::vector<Ensemble> tous = enumerer(2, 6, 1);
    for (int32_t limite : {1, 2, 5, kLimiteDestin}) {
        Memoire memoire(limite);
        for (const Ensemble& e : tous) {
            Depart d;
            d.taille = int16_t(e.size());
            std::copy(e.begin(), e.end(), d.cellules);
            GrilleBits l;
            BitsDe(d, l);
            attendre_memes(memoire.destin(l), CalculerDestinBits(l, limite),
                           Cellules(d) + " to " + std::to_string(limite));
        }
    }
}

TEST(Enumerer, AVisitAnsweringFalseStops) {
    Partage partage;
    int vus = 0;
    // The first 99 visits answer true and the hundredth false. One more visit after that would
    // take the count to 101.
    Enumerer(2, 10, partage, true, [&](const Depart&) { return ++vus < 100; });
    EXPECT_EQ(vus, 100);
}

// --- the seeds' starts ------------------------------------------------------------

bool connexe_autour_du_centre(const Ensemble& e) {
    // The fill below starts from the centre, so a start without it is refused at once.
    if (std::find(e.begin(), e.end(), kCentre) == e.end()) return false;
    std::set<int16_t> reste(e.begin(), e.end()), atteints = {kCentre};
    std::vector<int16_t> pile = {kCentre};
    while (!pile.empty()) {
        int16_t c = pile.back();
        pile.pop_back();
        // Rows and columns are compared apart because close numbers are not always neighbours:
        // cells 38 and 39 are the end of row 0 and the start of row 1, 38 columns away from each
        // other.
        for (int16_t v : reste)
            if (!atteints.count(v) && std::abs(v / kColonnes - c / kColonnes) <= 1 &&
                std::abs(v % kColonnes - c % kColonnes) <= 1) {
                atteints.insert(v);
                pile.push_back(v);
            }
    }
    // The cells reached all come from the start, so equal sizes mean that none was left out.
    return atteints.size() == reste.size();
}

// Threads sharing the seeds are the program's: -j 1 and -j 8 give one CSV
// (below, with the built program).
TEST(DepartDeLaGraine, EverySeedOnceAConnectedStartAroundTheCentre) {
    std::set<int> tailles;
    for (int32_t g = 0; g < kGraines; ++g) {
        Depart d = DepartDeLaGraine(g);
        ASSERT_EQ(d.graine, g);
        ASSERT_GE(d.taille, kTailleMin);
        ASSERT_LE(d.taille, kTailleMax);
        ASSERT_TRUE(connexe_autour_du_centre(ensemble(d))) << "seed " << g;
        tailles.insert(d.taille);
    }
    EXPECT_EQ(tailles.size(), 9u);  // every size from 2 to 10
}

TEST(DepartDeLaGraine, LeavesTheClockSettingAlone) {
    setenv("JEUVIE_CLOCK", "4321", 1);
    DepartDeLaGraine(1);
    EXPECT_STREQ(std::getenv("JEUVIE_CLOCK"), "4321");
    unsetenv("JEUVIE_CLOCK");
    DepartDeLaGraine(1);
    EXPECT_EQ(std::getenv("JEUVIE_CLOCK"), nullptr);
}

// --- the built program ------------------------------------------------------------

class Recensement : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_FALSE(dossier_.path().empty()); }
    ChildRun recenser(std::vector<std::string> args) const {
        args.insert(args.begin(), JEUVIE_RECENSEMENT_BINARY);
        return run_command(dossier_.path(), args);
    }
    // The census refuses args: status 2, nothing on standard output, and on
    // standard error "jeuvie-recensement : dit", a blank line and the usage.
    ChildRun refuse(const std::vector<std::string>& args, const std::string& dit) const {
        ChildRun r = recenser(args);
        std::string quoi = args[0] + (args.size() > 1 ? " " + args[1] : "");
        EXPECT_EQ(r.status, 2) << quoi;
        EXPECT_EQ(r.output, "") << quoi;
        EXPECT_EQ(r.errors.rfind("jeuvie-recensement : " + dit + "\n\nUsage : jeuvie-recensement ", 0), 0u)
            << quoi << "\n" << r.errors;
        return r;
    }
    // The census with args, its standard output a full disk (/dev/full);
    // status 125 when there is no /dev/full.
    ChildRun recenser_sur_disque_plein(std::vector<std::string> args) const {
        args.insert(args.begin(), JEUVIE_RECENSEMENT_BINARY);
        return run_child(dossier_.path(), "", [&] {
            int plein = open("/dev/full", O_WRONLY);
            if (plein < 0 || dup2(plein, 1) < 0) return 125;
            std::vector<char*> argv;
            for (std::string& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            return 123;
        });
    }
    // Whether, within a minute, lines reached the census's temporary CSV in
    // the folder: the census is then running, its handlers in place.
    bool csv_en_cours() const {
        auto debut = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() - debut < std::chrono::seconds(60)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            bool vu = false;
            DIR* d = opendir(dossier_.path().c_str());
            while (dirent* e = readdir(d)) {
                struct stat st;
                std::string nom = e->d_name;
                if (nom.rfind(".jeuvie-recensement-", 0) == 0 && stat((dossier_ / nom).c_str(), &st) == 0 &&
                    st.st_size > 1000)
                    vu = true;
            }
            closedir(d);
            if (vu) return true;
        }
        return false;
    }
    // The census of every start started in the background, its CSV into csv,
    // its summary into sortie; its pid, -1 when it could not start.
    pid_t lancer_toutes(const std::string& csv, const std::string& sortie) const {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, sortie.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        std::string binaire = JEUVIE_RECENSEMENT_BINARY;
        const char* argv[] = {binaire.c_str(), "--toutes", "-j", "2", "--csv", csv.c_str(), nullptr};
        pid_t pid;
        int fait = posix_spawn(&pid, argv[0], &actions, nullptr, const_cast<char**>(argv), environ);
        posix_spawn_file_actions_destroy(&actions);
        return fait == 0 ? pid : -1;
    }
    TempFolder dossier_{"jeuvie_recensement_"};
};

std::vector<std::string> champs(const std::string& ligne) {
    std::vector<std::string> c;
    std::stringstream s(ligne);
    std::string x;
    while (std::getline(s, x, ',')) c.push_back(x);
    // getline gives nothing after a final comma: "a,b," yields only two fields, and the empty
    // third is added here. Without it a line with an empty last column would look one field short.
    if (!ligne.empty() && ligne.back() == ',') c.push_back("");
    return c;
}

const char kEntete[] =
    "graine,cellules,destin,generation,periode,population_max,generation_max,images,offre,vaisseau";

// The summary without its line of time: "N départs en X s".
std::string sans_duree(const std::string& resume) {
    size_t debut = resume.find(" départs en ");
    if (debut == std::string::npos) return resume;
    return resume.substr(0, debut) + resume.substr(resume.find('\n', debut));
}

// The CSV line of a few seeds against the game played at that clock: its
// start, its pictures after the start, and whether the save offer came.
TEST_F(Recensement, TheSeedsCsvAgreesWithTheGamesPictures) {
    ChildRun r = recenser({"--csv", "graines.csv", "-j", "3"});
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_EQ(r.errors, "");
    std::vector<std::string> lignes = read_lines(dossier_ / "graines.csv");
    ASSERT_EQ(lignes.size(), size_t(kGraines) + 1);
    EXPECT_EQ(lignes[0], kEntete);
    std::set<std::string> offres;
    // Seed g is on line g + 1, after the header. The list holds both ends, 0 and 65535, so a shift
    // of one line would show.
    for (int graine : {0, 1007, 1010, 4242, 27398, 31337, 65535}) {
        std::vector<std::string> c = champs(lignes[graine + 1]);
        ASSERT_EQ(c.size(), 10u) << lignes[graine + 1];
        EXPECT_EQ(c[0], std::to_string(graine));
        std::string trace = dossier_ / ("trace" + std::to_string(graine));
        Environment env = current_environment();
        // The tester's own console and display settings are removed, so the game's run depends on
        // the values set below.
        for (const char* nom : {"JEUVIE_CONSOLE", "DISPLAY", "WAYLAND_DISPLAY"}) env.erase(nom);
        env["JEUVIE_VIDEO"] = "none";
        env["JEUVIE_DELAY_SCALE"] = "0";
        env["LC_ALL"] = "C";
        env["JEUVIE_CLOCK"] = c[0];
        env["JEUVIE_TRACE"] = trace;
        ChildRun jeu = run_program(dossier_.path(), "0\nn\n9\n", env);
        std::vector<std::string> images = read_lines(trace);
        // The start and at least one picture after it; this also protects the reading of the first
        // picture below.
        ASSERT_GE(images.size(), 2u) << "seed " << graine;
        std::string depart;
        for (int cell : cells_of(images[0])) {
            // The cells are joined as the CSV writes them: 564 and 565 become "564-565".
            if (!depart.empty()) depart += '-';
            depart += std::to_string(cell);
        }
        EXPECT_EQ(c[1], depart) << "seed " << graine;
        // The first picture is the start, which the CSV does not count: a trace of 12 pictures
        // must give 11.
        EXPECT_EQ(c[7], std::to_string(images.size() - 1)) << "seed " << graine;
        bool offre = jeu.output.find("Voulez-vous le faire (o/n) : ") != std::string::npos;
        EXPECT_EQ(c[8], offre ? "1" : "0") << "seed " << graine;
        offres.insert(c[8]);
    }
    // Had all the seeds gone the same way, a column holding a constant would have passed the
    // comparison above.
    EXPECT_EQ(offres.size(), 2u) << "seeds with and without the offer";
    // Seed 27398 is the one whose game shows the spaceship.
    EXPECT_EQ(champs(lignes[27398 + 1])[9], "1");
    EXPECT_NE(r.output.find("65 536 départs"), std::string::npos) << r.output;
}

TEST_F(Recensement, EveryLineOfTheSeedsCsvIsWhole) {
    ChildRun r = recenser({"--csv", "g.csv", "--limite", "30"});
    ASSERT_EQ(r.status, 0) << r.errors;
    std::vector<std::string> lignes = read_lines(dossier_ / "g.csv");
    ASSERT_EQ(lignes.size(), size_t(kGraines) + 1);
    const std::set<std::string> fins = {"meurt", "periodique", "non_resolu"};
    for (size_t i = 1; i < lignes.size(); ++i) {
        std::vector<std::string> c = champs(lignes[i]);
        ASSERT_EQ(c.size(), 10u) << lignes[i];
        // Line i belongs to seed i - 1, so the lines come in the order of the seeds however the
        // work was shared.
        ASSERT_EQ(c[0], std::to_string(i - 1));
        ASSERT_TRUE(fins.count(c[2])) << lignes[i];
        if (c[2] == "meurt") {
            ASSERT_EQ(c[4], "0") << lignes[i];
        }
        // An unresolved start was followed up to the limit, so its generation is the 30 given on
        // the command line.
        if (c[2] == "non_resolu") {
            ASSERT_EQ(c[3], "30") << lignes[i];
        }
    }
    // Nothing but the CSV is left in the folder: the temporary file was renamed.
    DIR* d = opendir(dossier_.path().c_str());
    int fichiers = 0;
    // Temporary files have "recensement" in their names, as the Ctrl+C test shows, while g.csv
    // does not.
    while (dirent* e = readdir(d))
        if (std::string(e->d_name).find("recensement") != std::string::npos) ++fichiers;
    closedir(d);
    EXPECT_EQ(fichiers, 0);
}

// Ctrl+C in the middle of --toutes: the summary of what was done, and the
// CSV holds exactly those starts, in whole lines.
TEST_F(Recensement, CtrlCEndsWithTheSummaryAndWholeLines) {
    std::string sortie = dossier_ / "sortie", csv = dossier_ / "toutes.csv";
    pid_t pid = lancer_toutes(csv, sortie);
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(csv_en_cours());
    kill(pid, SIGINT);
    int statut = 0;
    ASSERT_EQ(waitpid(pid, &statut, 0), pid);
    ASSERT_TRUE(WIFEXITED(statut));
    EXPECT_EQ(WEXITSTATUS(statut), 130);
    std::string resume = read_file(sortie);
    EXPECT_NE(resume.find("Interrompu"), std::string::npos) << resume;
    std::vector<std::string> lignes = read_lines(csv);
    ASSERT_GE(lignes.size(), 2u);
    EXPECT_EQ(lignes[0], kEntete);
    for (size_t i = 1; i < lignes.size(); ++i) ASSERT_EQ(champs(lignes[i]).size(), 10u) << i;
    EXPECT_EQ(read_file(csv).back(), '\n');
    // The summary counts the lines written: "N départs en".
    size_t n = lignes.size() - 1;
    std::string compte = std::to_string(n), groupe;
    for (size_t i = 0; i < compte.size(); ++i) {
        if (i > 0 && (compte.size() - i) % 3 == 0) groupe += ' ';
        groupe += compte[i];
    }
    EXPECT_NE(resume.find("\n" + groupe + " départs en"), std::string::npos) << groupe << "\n" << resume;
}

// On a terminal the bar is drawn on standard error, then wiped before the
// summary; the runs above, into files, got not one byte there.
TEST_F(Recensement, AProgressBarOnATerminalOnly) {
    std::string binaire = JEUVIE_RECENSEMENT_BINARY;
    TerminalRun t = run_in_terminal([&] {
        const char* argv[] = {binaire.c_str(), "--limite", "50", "-j", "2", nullptr};
        execv(argv[0], const_cast<char**>(argv));
        // Reached only if execv fails, since on success it does not return. The status check below
        // then fails on 123.
        return 123;
    });
    ASSERT_EQ(t.status, 0) << t.output;
    size_t barre = t.output.find("100.0 %");
    ASSERT_NE(barre, std::string::npos) << t.output;
    EXPECT_NE(t.output.find("départs/s"), std::string::npos) << t.output;
    // A carriage return and the terminal's code to erase to the end of the line, which together
    // clear the bar.
    size_t efface = t.output.find("\r\033[K");
    EXPECT_NE(efface, std::string::npos);
    EXPECT_LT(efface, t.output.find("Recensement des départs")) << "the bar is wiped before the summary";
    ChildRun fichiers = recenser({"--limite", "50"});
    EXPECT_EQ(fichiers.status, 0);
    EXPECT_EQ(fichiers.errors, "");
}

TEST_F(Recensement, HelpVersionAndRefusedCommandLines) {
    ChildRun aide = recenser({"--help"});
    EXPECT_EQ(aide.status, 0);
    EXPECT_EQ(aide.output.rfind("Usage : jeuvie-recensement ", 0), 0u) << aide.output;
    EXPECT_NE(aide.output.find("--toutes"), std::string::npos);
    ChildRun version = recenser({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.output.rfind("jeuvie-recensement 1.0\n", 0), 0u) << version.output;
    // The limit is refused at 0 and at 100001. Also refused are a missing value, a bare word,
    // --help along with another option, and a value given to --toutes, which takes none.
    const std::vector<std::vector<std::string>> refuses = {
        {"--limite", "0"}, {"--limite", "abc"}, {"--limite", "100001"}, {"--limite"},
        {"-j", "0"},       {"-j", "x"},         {"-j"},                 {"--csv"},
        {"--bogus"},       {"graines"},         {"--help", "--toutes"}, {"--toutes=1"},
    };
    for (const auto& args : refuses) {
        ChildRun r = recenser(args);
        std::string quoi = args[0] + (args.size() > 1 ? " " + args[1] : "");
        EXPECT_EQ(r.status, 2) << quoi;
        EXPECT_EQ(r.output, "") << quoi;
        EXPECT_NE(r.errors.find("Usage : jeuvie-recensement "), std::string::npos) << quoi << r.errors;
    }
}

// A refused value is said with what the option takes, then the usage.
TEST_F(Recensement, ARefusedValueSaysWhatTheOptionTakes) {
    const std::string j = "(un entier de 1 à 256 attendu)", limite = "(un entier de 1 à 100000 attendu)";
    const std::vector<std::pair<std::vector<std::string>, std::string>> cas = {
        {{"-j", "0"}, "valeur refusée pour -j : 0 " + j},
        {{"-j", "257"}, "valeur refusée pour -j : 257 " + j},
        {{"-j", "x"}, "valeur refusée pour -j : x " + j},
        {{"-j-3"}, "valeur refusée pour -j : -3 " + j},
        {{"-j", "99999999999999999999"}, "valeur refusée pour -j : 99999999999999999999 " + j},
        {{"-j"}, "valeur manquante pour -j " + j},
        {{"--limite", "0"}, "valeur refusée pour --limite : 0 " + limite},
        {{"--limite=100001"}, "valeur refusée pour --limite : 100001 " + limite},
        {{"--limite", "1e3"}, "valeur refusée pour --limite : 1e3 " + limite},
        {{"--limite"}, "valeur manquante pour --limite " + limite},
        {{"--limite="}, "valeur manquante pour --limite " + limite},
        {{"--csv"}, "valeur manquante pour --csv (un nom de fichier attendu)"},
        {{"--csv="}, "valeur manquante pour --csv (un nom de fichier attendu)"},
    };
    for (const auto& [args, dit] : cas) refuse(args, dit);
}

// A summary that could not be written is said, and fails.
TEST_F(Recensement, ALostSummaryIsSaid) {
    ChildRun r = recenser_sur_disque_plein({"--limite", "5"});
    ASSERT_NE(r.status, 125) << "no /dev/full";
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.errors, "jeuvie-recensement : écriture impossible sur la sortie standard\n");
}

TEST_F(Recensement, AnUnwritableCsvIsSaid) {
    // The folder "absent" does not exist, so the CSV cannot be created in it. The command line
    // itself is well formed, hence status 1 and not 2.
    ChildRun r = recenser({"--csv", "absent/g.csv", "--limite", "5"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.errors.find("impossible d'écrire absent/g.csv"), std::string::npos) << r.errors;
}

// --- where the CSV goes -----------------------------------------------------------

// The names in a folder that the census's temporary files take.
int temporaires(const std::string& dossier) {
    int n = 0;
    DIR* d = opendir(dossier.c_str());
    while (dirent* e = d ? readdir(d) : nullptr)
        if (std::string(e->d_name).rfind(".jeuvie-recensement-", 0) == 0) ++n;
    if (d) closedir(d);
    return n;
}

// --csv to a device writes it directly: it stays the device it was, and a
// link to it stays a link.
TEST_F(Recensement, ACsvOnADeviceLeavesTheDeviceItsLinkALink) {
    std::string nul = null_device(dossier_);
    std::string lien = dossier_ / "vers_nul";
    ASSERT_EQ(symlink(nul.c_str(), lien.c_str()), 0);
    struct stat avant;
    ASSERT_EQ(stat(nul.c_str(), &avant), 0);
    ASSERT_TRUE(S_ISCHR(avant.st_mode));
    for (const std::string& cible : {nul, lien}) {
        ChildRun r = recenser({"--csv", cible, "--limite", "5"});
        EXPECT_EQ(r.status, 0) << cible << ": " << r.errors;
        struct stat apres;
        ASSERT_EQ(stat(nul.c_str(), &apres), 0);
        EXPECT_TRUE(S_ISCHR(apres.st_mode)) << cible << " replaced the device";
        EXPECT_EQ(apres.st_ino, avant.st_ino) << cible;
        EXPECT_EQ(apres.st_rdev, avant.st_rdev) << cible;
        struct stat l;
        ASSERT_EQ(lstat(lien.c_str(), &l), 0);
        EXPECT_TRUE(S_ISLNK(l.st_mode)) << cible;
    }
    EXPECT_EQ(temporaires(dossier_.path()), 0);
}

// --csv to a FIFO feeds its reader, every line.
TEST_F(Recensement, ACsvOnAFifoFeedsItsReader) {
    std::string tube = dossier_ / "tube";
    ASSERT_EQ(mkfifo(tube.c_str(), 0644), 0);
    std::string lu;
    std::thread lecteur([&] {
        int fd = open(tube.c_str(), O_RDONLY);
        char tampon[65536];
        for (ssize_t n; fd >= 0 && (n = read(fd, tampon, sizeof tampon)) > 0;) lu.append(tampon, size_t(n));
        if (fd >= 0) close(fd);
    });
    ChildRun r = recenser({"--csv", "tube", "--limite", "5"});
    if (r.status != 0) close(open(tube.c_str(), O_WRONLY | O_NONBLOCK));  // frees the reader
    lecteur.join();
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_EQ(std::count(lu.begin(), lu.end(), '\n'), kGraines + 1);
    EXPECT_EQ(lu.rfind(std::string(kEntete) + "\n0,", 0), 0u) << lu.substr(0, 200);
    struct stat st;
    ASSERT_EQ(lstat(tube.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_EQ(temporaires(dossier_.path()), 0);
}

// --csv through a symbolic link replaces the file it names, with its bits,
// and keeps the link; the temporary file was made beside that file.
TEST_F(Recensement, ACsvThroughALinkKeepsTheLink) {
    ASSERT_EQ(mkdir((dossier_ / "sous").c_str(), 0755), 0);
    write_file(dossier_ / "sous/g.csv", "ancien\n");
    ASSERT_EQ(chmod((dossier_ / "sous/g.csv").c_str(), 0640), 0);
    ASSERT_EQ(symlink("sous/g.csv", (dossier_ / "lien").c_str()), 0);
    ChildRun r = recenser({"--csv", "lien", "--limite", "5"});
    ASSERT_EQ(r.status, 0) << r.errors;
    struct stat st;
    ASSERT_EQ(lstat((dossier_ / "lien").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    std::vector<std::string> lignes = read_lines(dossier_ / "sous/g.csv");
    ASSERT_EQ(lignes.size(), size_t(kGraines) + 1);
    EXPECT_EQ(lignes[0], kEntete);
    ASSERT_EQ(stat((dossier_ / "sous/g.csv").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(temporaires(dossier_.path()) + temporaires(dossier_ / "sous"), 0);
}

// SIGTERM or SIGHUP in the middle of --toutes ends the census by that signal:
// the temporary file goes with it, the old CSV stays as it was.
TEST_F(Recensement, AnEndingSignalLeavesNoTemporaryFile) {
    for (int signal : {SIGTERM, SIGHUP}) {
        std::string csv = dossier_ / "toutes.csv";
        write_file(csv, "ancien\n");
        pid_t pid = lancer_toutes(csv, "/dev/null");
        ASSERT_GT(pid, 0);
        bool en_cours = csv_en_cours();
        kill(pid, signal);
        int statut = 0;
        ASSERT_EQ(waitpid(pid, &statut, 0), pid);
        ASSERT_TRUE(en_cours) << "signal " << signal;
        ASSERT_TRUE(WIFSIGNALED(statut)) << "signal " << signal;
        EXPECT_EQ(WTERMSIG(statut), signal);
        EXPECT_EQ(temporaires(dossier_.path()), 0) << "signal " << signal;
        EXPECT_EQ(read_file(csv), "ancien\n") << "signal " << signal;
    }
}

// --- when threads cannot be made --------------------------------------------------

// A census whose threads cannot be made: in a child whose limits leave it no
// thread (RLIMIT_NPROC at 1, which root is not held to; a default thread
// stack larger than memory, which root is). It goes on on its calling
// thread alone, says so once, and gives -j 1's CSV; no temporary file stays.
TEST_F(Recensement, NoThreadToBeMadeLeavesTheCallingThreadAlone) {
    ChildRun un = recenser({"--csv", "un.csv", "-j", "1", "--limite", "100"});
    ASSERT_EQ(un.status, 0) << un.errors;
    std::string binaire = JEUVIE_RECENSEMENT_BINARY;
    ChildRun r = run_child(dossier_.path(), "", [&] {
        struct rlimit pile;
        getrlimit(RLIMIT_STACK, &pile);
        pile.rlim_cur = rlim_t{1} << 42;
        if (pile.rlim_max != RLIM_INFINITY && pile.rlim_max < pile.rlim_cur) pile.rlim_cur = pile.rlim_max;
        setrlimit(RLIMIT_STACK, &pile);
        struct rlimit processus = {1, 1};
        setrlimit(RLIMIT_NPROC, &processus);
        const char* argv[] = {binaire.c_str(), "--csv", "limite.csv", "-j", "4", "--limite", "100", nullptr};
        execv(argv[0], const_cast<char**>(argv));
        return 123;
    });
    if (r.status == 0 && r.errors.empty()) GTEST_SKIP() << "threads could still be made here";
    ASSERT_EQ(r.status, 0) << r.signal << " " << r.errors;
    const std::string dit = "jeuvie-recensement : fils de calcul créés : 0 sur 4 (";
    EXPECT_EQ(r.errors.rfind(dit, 0), 0u) << r.errors;
    EXPECT_EQ(std::count(r.errors.begin(), r.errors.end(), '\n'), 1) << r.errors;
    EXPECT_TRUE(read_file(dossier_ / "limite.csv") == read_file(dossier_ / "un.csv")) << "the CSVs differ";
    EXPECT_EQ(sans_duree(r.output), sans_duree(un.output));
    EXPECT_EQ(temporaires(dossier_.path()), 0);
}

// The thread maker of the tests below: the creation numbered echec (from 1)
// throws what a process limit makes std::thread throw (systeme), or another
// exception.
struct Creations {
    int faites = 0;
    int echec = 0;
    bool systeme = true;  // std::system_error, else std::runtime_error
};
Creations g_creations;

std::thread faiseur_qui_echoue(std::function<void()> corps) {
    if (++g_creations.faites == g_creations.echec) {
        if (!g_creations.systeme) throw std::runtime_error("autre chose");
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    }
    return std::thread(std::move(corps));
}

// The file's whole text.
std::string lire(std::FILE* f) {
    std::fflush(f);
    std::rewind(f);
    std::string t;
    for (int c; (c = std::fgetc(f)) != EOF;) t += char(c);
    return t;
}

class Fils : public ::testing::Test {
  protected:
    void SetUp() override {
        g_creations = {};
        RemplacerFaiseurDeFil(faiseur_qui_echoue);
    }
    void TearDown() override {
        RemplacerFaiseurDeFil(nullptr);
        std::fclose(erreurs_);
    }
    std::FILE* erreurs_ = std::tmpfile();
};

struct CasDeFils {
    int demandes;
    int echec;  // the creation that fails, 0 for none
    int faits;  // the threads that then work
    const char* dit;
};

const CasDeFils kCasDeFils[] = {
    {4, 0, 4, ""},
    {4, 1, 0,
     "jeuvie-recensement : fils de calcul créés : 0 sur 4 (Resource temporarily unavailable) ; "
     "le recensement continue sur le fil principal\n"},
    {4, 2, 1,
     "jeuvie-recensement : fils de calcul créés : 1 sur 4 (Resource temporarily unavailable) ; "
     "le recensement continue avec eux\n"},
    {4, 4, 3,
     "jeuvie-recensement : fils de calcul créés : 3 sur 4 (Resource temporarily unavailable) ; "
     "le recensement continue avec eux\n"},
    {1, 1, 0,
     "jeuvie-recensement : fils de calcul créés : 0 sur 1 (Resource temporarily unavailable) ; "
     "le recensement continue sur le fil principal\n"},
};

// Each share 0..faits - 1 of the work is done once, share 0 at least, on
// the threads made or on the calling thread; a failure is said once.
TEST_F(Fils, TheThreadsMadeDoTheWork) {
    for (const CasDeFils& c : kCasDeFils) {
        SCOPED_TRACE(testing::Message() << c.demandes << " threads, creation " << c.echec << " fails");
        g_creations = {0, c.echec, true};
        std::mutex m;
        std::multiset<int> parts;
        std::set<std::thread::id> ou;
        std::rewind(erreurs_);
        ASSERT_EQ(ftruncate(fileno(erreurs_), 0), 0);
        int faits = TravaillerEnFils(
            c.demandes,
            [&](int k) {
                std::lock_guard<std::mutex> l(m);
                parts.insert(k);
                ou.insert(std::this_thread::get_id());
            },
            [] {}, erreurs_);
        EXPECT_EQ(faits, c.faits);
        std::multiset<int> attendues;
        for (int k = 0; k < std::max(1, c.faits); ++k) attendues.insert(k);
        EXPECT_EQ(parts, attendues);
        EXPECT_EQ(ou.count(std::this_thread::get_id()), c.faits == 0 ? 1u : 0u);
        EXPECT_EQ(lire(erreurs_), c.dit);
    }
}

// What the work throws is thrown again once every thread has ended, and
// what the making of a thread throws (other than a limit) once those made have.
TEST_F(Fils, AnExceptionWaitsForEveryThread) {
    std::atomic<int> finies{0};
    auto travail = [&](int k) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20 * k));
        ++finies;
        if (k == 0) throw std::runtime_error("part 0");
    };
    EXPECT_THROW(TravaillerEnFils(3, travail, [] {}, erreurs_), std::runtime_error);
    EXPECT_EQ(finies.load(), 3);
    finies = 0;
    g_creations = {0, 3, false};
    EXPECT_THROW(TravaillerEnFils(3, travail, [] {}, erreurs_), std::runtime_error);
    EXPECT_EQ(finies.load(), 2);
    EXPECT_EQ(lire(erreurs_), "");
}

// The census itself on the threads that could be made: the CSV and the
// summary of -j 1, the failure said once; and when the making of a thread
// throws anything else, the exception leaves the old CSV and no temporary file.
TEST_F(Fils, TheCensusOnTheThreadsMadeIsTheOneOfOneThread) {
    TempFolder dossier{"jeuvie_recensement_fils_"};
    auto recenser = [&](int fils, const std::string& nom, std::string& dit) {
        Demande d;
        d.fils = fils;
        d.limite = 100;
        d.csv = dossier / nom;
        std::FILE* sortie = std::tmpfile();
        std::FILE* erreurs = std::tmpfile();
        int statut = LancerRecensement(d, sortie, erreurs);
        std::string resume = lire(sortie);
        dit = lire(erreurs);
        std::fclose(sortie);
        std::fclose(erreurs);
        EXPECT_EQ(statut, 0) << nom;
        return resume;
    };
    std::string dit;
    std::string un = recenser(1, "un.csv", dit);
    ASSERT_EQ(dit, "");
    for (const CasDeFils& c : kCasDeFils) {
        SCOPED_TRACE(testing::Message() << c.demandes << " threads, creation " << c.echec << " fails");
        g_creations = {0, c.echec, true};
        std::string resume = recenser(c.demandes, "fils.csv", dit);
        EXPECT_EQ(dit, c.dit);
        EXPECT_EQ(sans_duree(resume), sans_duree(un));
        EXPECT_TRUE(read_file(dossier / "fils.csv") == read_file(dossier / "un.csv")) << "the CSVs differ";
    }
    write_file(dossier / "fils.csv", "ancien\n");
    g_creations = {0, 2, false};
    EXPECT_THROW(recenser(4, "fils.csv", dit), std::runtime_error);
    EXPECT_EQ(read_file(dossier / "fils.csv"), "ancien\n");
    EXPECT_EQ(temporaires(dossier.path()), 0);
}

// --- the seeds' starts through the rule library -------------------------------------

// A seed's start is the live cells of the rule library's grid for that seed,
// ascending, each once.
TEST(DepartDeLaGraine, TheCellsOfTheSeedsGridInAscendingOrder) {
    for (int32_t graine = 0; graine < kGraines; ++graine) {
        Grille g{};
        DepartDeGraine(graine, g.data());
        std::vector<int> attendu;
        for (int c : vivantes(g)) attendu.push_back(c);
        Depart d = DepartDeLaGraine(graine);
        ASSERT_EQ(d.graine, graine);
        ASSERT_EQ(std::vector<int>(d.cellules, d.cellules + d.taille), attendu) << "seed " << graine;
    }
}

// Whatever the threads, the same starts in the same order, the same fates,
// the same summary.
TEST_F(Recensement, TheSameSeedsCsvAndSummaryOnOneThreadAsOnEight) {
    ChildRun un = recenser({"--csv", "un.csv", "-j", "1", "--limite", "100"});
    ChildRun huit = recenser({"--csv", "huit.csv", "-j", "8", "--limite", "100"});
    ASSERT_EQ(un.status, 0) << un.errors;
    ASSERT_EQ(huit.status, 0) << huit.errors;
    EXPECT_EQ(read_lines(dossier_ / "un.csv").size(), size_t(kGraines) + 1);
    EXPECT_TRUE(read_file(dossier_ / "un.csv") == read_file(dossier_ / "huit.csv")) << "the CSVs differ";
    EXPECT_NE(un.output.find("65 536 départs en "), std::string::npos) << un.output;
    EXPECT_EQ(sans_duree(huit.output), sans_duree(un.output));
}

// --- a seed's start as a pattern file (--motif) -----------------------------------

// The seeds of the atlas's records and a few others, at both ends of the range.
const int32_t kGrainesMotif[] = {0, 1007, 9045, 19834, 27398, 65535};

std::set<int> depart_du_jeu(int32_t graine) {
    Grille g{};
    DepartDeGraine(graine, g.data());
    return vivantes(g);
}

// The catalogue's fixed wording of a fate.
std::string destin_attendu(int32_t graine) {
    Grille g{};
    DepartDeGraine(graine, g.data());
    Destin d = CalculerDestin(g.data());
    std::string n = std::to_string(d.generation);
    if (d.fin == Fin::meurt) return "destin: meurt a la generation " + n;
    if (d.fin == Fin::periodique)
        return "destin: periodique, periode " + std::to_string(d.periode) + ", des la generation " + n;
    return "destin: non resolu a la generation " + n;
}

// The pictures the game shows, played at choice 0 with the seed as its clock.
std::vector<std::set<int>> images_du_choix_0(const std::string& dossier, int32_t graine) {
    std::string trace = dossier + "/trace0";
    std::remove(trace.c_str());  // the game adds to a trace that is there
    Environment env = current_environment();
    for (const char* nom : {"JEUVIE_CONSOLE", "DISPLAY", "WAYLAND_DISPLAY"}) env.erase(nom);
    env["JEUVIE_VIDEO"] = "none";
    env["JEUVIE_DELAY_SCALE"] = "0";
    env["LC_ALL"] = "C";
    env["JEUVIE_CLOCK"] = std::to_string(graine);
    env["JEUVIE_TRACE"] = trace;
    run_program(dossier, "0\nn\n9\n", env);
    std::vector<std::set<int>> images;
    for (const std::string& l : read_lines(trace)) {
        std::vector<int> c = cells_of(l);
        images.emplace_back(c.begin(), c.end());
    }
    return images;
}

// Each seed's RLE is the game's own start, with its seed and fate: read back
// by the rule library's reader, and played by choice 1 as choice 0 plays
// that seed, picture for picture. Standard output gets the same bytes.
TEST_F(Recensement, ASeedsPatternIsTheGamesOwnStart) {
    for (int32_t graine : kGrainesMotif) {
        std::string g = std::to_string(graine), nom = "graine-" + g + ".rle";
        ChildRun r = recenser({"--motif", g, nom});
        ASSERT_EQ(r.status, 0) << r.errors;
        EXPECT_EQ(r.output, "");
        std::string texte = read_file(dossier_ / nom);
        Grille lue{};
        RapportLecture rapport;
        ASSERT_EQ(LireRle(texte, lue.data(), &rapport), LectureMotif::Valide) << texte;
        EXPECT_EQ(rapport.regle, "B345678/S2:P39,29");
        EXPECT_EQ(vivantes(lue), depart_du_jeu(graine)) << "seed " << graine;
        EXPECT_EQ(texte.rfind("#N graine-" + g + "\n", 0), 0u) << texte;
        EXPECT_NE(texte.find("\n#C " + destin_attendu(graine) + "\n"), std::string::npos) << texte;
        EXPECT_NE(texte.find("\n#C graine: " + g + "\n"), std::string::npos) << texte;
        EXPECT_NE(texte.find("\nx = 39, y = 29, rule = B345678/S2:P39,29\n"), std::string::npos) << texte;
        LoadedGame un = play_loaded(dossier_.path(), nom);
        std::vector<std::set<int>> zero = images_du_choix_0(dossier_.path(), graine);
        ASSERT_FALSE(zero.empty()) << "seed " << graine;
        EXPECT_EQ(zero[0], depart_du_jeu(graine)) << "seed " << graine;
        EXPECT_EQ(un.pictures, zero) << "seed " << graine;
        ChildRun sortie = recenser({"--motif", g});
        EXPECT_EQ(sortie.status, 0) << sortie.errors;
        EXPECT_TRUE(sortie.output == texte) << sortie.output;
    }
}

// The format each extension says, whatever its case, read back by the
// reader of every format as that format and as the same start; the
// comment lines where each format keeps them.
TEST_F(Recensement, EachExtensionItsFormat) {
    struct Cas {
        const char* nom;
        FormatMotif format;
        const char* commentaire;  // how the seed's line starts, "" for none
    };
    const Cas cas[] = {
        {"a.rle", FormatMotif::Rle, "#C graine: "},        {"b.RLE", FormatMotif::Rle, "#C graine: "},
        {"c.cells", FormatMotif::Cells, "! graine: "},     {"d.lif", FormatMotif::Life106, "#C graine: "},
        {"e.life", FormatMotif::Life106, "#C graine: "},   {"f.txt", FormatMotif::Jeuvie, ""},
        {"sans-extension", FormatMotif::Jeuvie, ""},       {".rle", FormatMotif::Jeuvie, ""},
    };
    const int32_t graine = 27398;
    for (const Cas& c : cas) {
        ChildRun r = recenser({"--motif", std::to_string(graine), c.nom});
        ASSERT_EQ(r.status, 0) << c.nom << r.errors;
        std::string texte = read_file(dossier_ / c.nom);
        std::FILE* f = stream_of(texte);
        Grille lue{};
        FormatMotif format;
        ASSERT_EQ(LireMotifTousFormats(f, lue.data(), &format), LectureMotif::Valide) << c.nom << "\n" << texte;
        std::fclose(f);
        EXPECT_EQ(format, c.format) << c.nom;
        EXPECT_EQ(vivantes(lue), depart_du_jeu(graine)) << c.nom;
        std::string ligne = std::string(c.commentaire) + std::to_string(graine) + "\n";
        if (*c.commentaire)
            EXPECT_NE(texte.find("\n" + ligne), std::string::npos) << c.nom << "\n" << texte;
        else
            EXPECT_EQ(texte.find('#'), std::string::npos) << c.nom << "\n" << texte;
    }
}

// bgolly reads the seed's RLE with the game's rule on the bounded 39 x 29
// board: the start's cells, then a game that gives the game's own pictures
// (seed 27398 reaches the board's edge, where a wrong size would show).
TEST_F(Recensement, BgollyReadsTheSeedsRleWithTheRuleAndTheBoard) {
    if (!on_path("bgolly")) GTEST_SKIP() << "bgolly is missing (Debian package golly)";
    for (int32_t graine : {19834, 27398}) {
        std::string g = std::to_string(graine), nom = "g" + g + ".rle";
        ASSERT_EQ(recenser({"--motif", g, nom}).status, 0);
        std::vector<std::set<int>> images = images_du_choix_0(dossier_.path(), graine);
        ASSERT_GE(images.size(), 2u);
        auto apres = [&](int generations) {
            ChildRun r = run_command(dossier_.path(), {"bgolly", "-q", "-q", "-h", "-m",
                                                       std::to_string(generations), "-o", "s.mc", nom});
            EXPECT_EQ(r.status, 0) << r.output << r.errors;
            Macrocell m = read_macrocell(read_file(dossier_ / "s.mc"));
            EXPECT_TRUE(m.ok);
            EXPECT_EQ(m.rule, "B345678/S2:P39,29");
            return m;
        };
        // bgolly's origin: its start's top-left live corner is the grid's.
        Macrocell depart = apres(0);
        long x0 = LONG_MAX, y0 = LONG_MAX, c0 = LONG_MAX, r0 = LONG_MAX;
        for (auto [x, y] : depart.cells) x0 = std::min(x0, x), y0 = std::min(y0, y);
        for (int i : images[0]) c0 = std::min<long>(c0, i % kColonnes), r0 = std::min<long>(r0, i / kColonnes);
        for (int n = 0; n < int(images.size()); ++n) {
            std::set<int> cellules;
            for (auto [x, y] : apres(n).cells) {
                long c = x - x0 + c0, l = y - y0 + r0;
                bool dedans = c >= 0 && c < kColonnes && l >= 0 && l < kLignes;
                cellules.insert(dedans ? int(l * kColonnes + c) : -1);
            }
            ASSERT_EQ(cellules, images[n]) << "seed " << graine << ", generation " << n;
        }
    }
}

// A seed that is no number of 0..65535, or --motif beside a census's
// option or a second name: the usage and status 2, no file made.
TEST_F(Recensement, ABadSeedGivesTheUsage) {
    const std::string attendu = "(un entier de 0 à 65535 attendu)";
    const std::vector<std::pair<std::vector<std::string>, std::string>> cas = {
        {{"--motif", "abc", "x.rle"}, "valeur refusée pour --motif : abc " + attendu},
        {{"--motif", "12a"}, "valeur refusée pour --motif : 12a " + attendu},
        {{"--motif", "-1"}, "valeur refusée pour --motif : -1 " + attendu},
        {{"--motif", "65536", "x.rle"}, "valeur refusée pour --motif : 65536 " + attendu},
        {{"--motif=99999999999999999999"}, "valeur refusée pour --motif : 99999999999999999999 " + attendu},
        {{"--motif"}, "valeur manquante pour --motif " + attendu},
        {{"--motif", "5", "x.rle", "y.rle"}, "argument non reconnu : y.rle"},
        {{"--motif", "5", "--toutes"}, "argument non reconnu : --toutes"},
        {{"--csv", "x.csv", "--motif", "5"}, "argument non reconnu : --csv"},
        {{"x.rle"}, "argument non reconnu : x.rle"},
    };
    for (const auto& [args, dit] : cas) {
        ChildRun r = refuse(args, dit);
        EXPECT_NE(r.errors.find("jeuvie-recensement --motif GRAINE [--limite L] [FICHIER]\n"), std::string::npos);
        EXPECT_EQ(temporaires(dossier_.path()), 0);
        EXPECT_FALSE(std::filesystem::exists(dossier_ / "x.rle")) << args[0];
    }
}

// A start that cannot be written is said, status 1, and leaves nothing.
TEST_F(Recensement, ASeedsPatternThatCannotBeWrittenIsSaid) {
    ChildRun dossier = recenser({"--motif", "5", "absent/g.rle"});
    EXPECT_EQ(dossier.status, 1);
    EXPECT_EQ(dossier.errors.rfind("jeuvie-recensement : impossible d'écrire absent/g.rle (", 0), 0u)
        << dossier.errors;
    EXPECT_EQ(temporaires(dossier_.path()), 0);
    ChildRun plein = recenser_sur_disque_plein({"--motif", "5"});
    ASSERT_NE(plein.status, 125) << "no /dev/full";
    EXPECT_EQ(plein.status, 1);
    EXPECT_EQ(plein.errors, "jeuvie-recensement : écriture impossible sur la sortie standard\n");
}

// Each record of the summary names the command under it, and that command
// writes the record's own start.
TEST_F(Recensement, EachRecordNamesTheCommandThatWritesIt) {
    ChildRun r = recenser({"--limite", "200"});
    ASSERT_EQ(r.status, 0) << r.errors;
    std::vector<std::string> lignes;
    std::stringstream s(r.output);
    for (std::string l; std::getline(s, l);) lignes.push_back(l);
    auto records = std::find(lignes.begin(), lignes.end(), "Records :");
    ASSERT_NE(records, lignes.end()) << r.output;
    int vus = 0;
    for (auto l = records + 1; l != lignes.end(); l += 2, ++vus) {
        ASSERT_NE(l + 1, lignes.end()) << *l;
        size_t graine = l->find(", graine ");
        ASSERT_NE(graine, std::string::npos) << *l;
        std::string g = l->substr(graine + 9, l->find(',', graine + 9) - graine - 9);
        std::string cellules = l->substr(l->find("cellules ", graine) + 9);
        const std::string commande = "jeuvie-recensement --motif " + g + " --limite 200 graine-" + g + ".rle";
        ASSERT_EQ(*(l + 1), "      " + commande) << r.output;
        ChildRun fait = recenser({"--motif", g, "--limite", "200", "graine-" + g + ".rle"});
        ASSERT_EQ(fait.status, 0) << fait.errors;
        Grille lue{};
        ASSERT_EQ(LireRle(read_file(dossier_ / ("graine-" + g + ".rle")), lue.data()), LectureMotif::Valide);
        std::string lues;
        for (int c : vivantes(lue)) lues += (lues.empty() ? "" : "-") + std::to_string(c);
        EXPECT_EQ(lues, cellules) << *l;
    }
    EXPECT_EQ(vus, 3);
    EXPECT_EQ(CommandeDuMotif(19834, kLimiteDestin), "jeuvie-recensement --motif 19834 graine-19834.rle");
}

// The census's words agree with their counts: the noun of each count alone,
// then every count of a summary of one start.
// Under an English locale: the summary's every heading and record in
// English, a single start said in the singular, the usage and a refusal.
TEST_F(Recensement, SpeaksEnglishUnderAnEnglishLocale) {
    if (!english_locale_installed()) GTEST_SKIP() << "en_US.UTF-8 is not installed (locale-gen en_US.UTF-8)";
    ChildRun r = run_in_english(dossier_.path(), {JEUVIE_RECENSEMENT_BINARY, "--limite", "50", "-j", "2"});
    EXPECT_EQ(r.status, 0) << r.errors;
    EXPECT_EQ(r.output.rfind("Census of the starts of the games of choice 0 (one per seed), up to 50 "
                             "generations\n65,536 starts in ",
                             0),
              0u)
        << r.output;
    for (const char* partie :
         {" s\n\nFates by size of the start:\n"
          "     cells     starts         dies             periodic         unresolved\n"
          "         2      7,288       7,288 100.0 %",
          "\n       all     65,536 ", "\n\nPictures the game shows after the start:\n   1:      7,472   11.4 %\n",
          "\nSave offered at the end of the game: 5,298 games of 65,536 (8.1 %)\n\n"
          "Oscillators the games end in (period: starts):\n    2:      2,844    4.34 %   for "
          "example seed 13, cells 486-525-563-564-565-566-603-604\n",
          "\n\nSpaceships seen (period, displacement):\n  period 8, (+1, -1): 1 start, for example "
          "seed 27398, cells ",
          "\n\nRecords:\n  the longest life: dies at generation 48, seed 4493, cells ",
          "\n      jeuvie-recensement --motif 4493 --limite 50 graine-4493.rle\n"
          "  the latest cycle: periodic from generation ",
          "\n  the largest population: 28 cells at generation 16, seed 9045, cells "})
        EXPECT_NE(r.output.find(partie), std::string::npos) << partie << "\nin\n" << r.output;
    for (const char* francais : {"é", " : ", "graine ", "départ", "cellules", "aucun"})
        EXPECT_EQ(r.output.find(francais), std::string::npos) << francais;

    ChildRun aide = run_in_english(dossier_.path(), {JEUVIE_RECENSEMENT_BINARY, "--help"});
    EXPECT_EQ(aide.status, 0);
    EXPECT_EQ(aide.output.rfind("Usage: jeuvie-recensement [--toutes] [--csv FILE] [--limite L] [-j N]\n"
                                "       jeuvie-recensement --motif SEED [--limite L] [FILE]\n\n"
                                "Takes the census of the fates",
                                0),
              0u)
        << aide.output;
    EXPECT_NE(aide.output.find("\nFiles: FILE gets the header\ngraine,cellules,destin,generation,"),
              std::string::npos);
    for (const char* francais : {"é", "Usage :", "Fichiers", "Recense"})
        EXPECT_EQ(aide.output.find(francais), std::string::npos) << francais;
    ChildRun refus = run_in_english(dossier_.path(), {JEUVIE_RECENSEMENT_BINARY, "--csv", ""});
    EXPECT_EQ(refus.status, 2);
    EXPECT_EQ(refus.errors.rfind("jeuvie-recensement: value missing for --csv (a file name expected)\n\n"
                                 "Usage: jeuvie-recensement ", 0),
              0u)
        << refus.errors;
    ChildRun perdu = run_in_english(dossier_.path(), {JEUVIE_RECENSEMENT_BINARY, "--motif", "1", "absent/x.rle"});
    EXPECT_EQ(perdu.status, 1);
    EXPECT_EQ(perdu.errors, "jeuvie-recensement: cannot write absent/x.rle (No such file or directory)\n");
}

TEST(Compter, TheNounAgreesWithTheCount) {
    const std::pair<uint64_t, const char*> cas[] = {
        {0, "0 départ"}, {1, "1 départ"}, {2, "2 départs"}, {1000, "1 000 départs"}, {65536, "65 536 départs"},
    };
    for (auto [n, dit] : cas) EXPECT_EQ(Compter(n, "départ", "départs"), dit);
}

TEST(AfficherBilan, ASummaryOfOneStartSaysEachCountInTheSingular) {
    Bilan b;
    Depart d = DepartDeLaGraine(27398);  // its game shows the spaceship, once
    GrilleBits l;
    BitsDe(d, l);
    b.ajouter(d, CalculerDestinBits(l));
    std::FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    AfficherBilan(f, b, false, kLimiteDestin, false, 0.5);
    std::string texte;
    std::rewind(f);
    for (int c; (c = std::fgetc(f)) != EOF;) texte += char(c);
    std::fclose(f);
    EXPECT_NE(texte.find("\n1 départ en 0.5 s\n"), std::string::npos) << texte;
    EXPECT_NE(texte.find(" : 1 départ, par exemple graine 27398"), std::string::npos) << texte;
    EXPECT_NE(texte.find("Offre de sauvegarde en fin de partie : "), std::string::npos) << texte;
    for (const char* faux : {" 1 départs", " 1 parties", " 0 parties", " 1 cellules", " 0 départs"})
        EXPECT_EQ(texte.find(faux), std::string::npos) << faux << "\n" << texte;
}

}  // namespace
