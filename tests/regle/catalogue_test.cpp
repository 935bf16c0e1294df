// The catalogue of the rule's patterns (data/motifs): every file's claims,
// read from its #C lines in their fixed wording, hold under the fate
// function, under the reference Life program bgolly (its own counts and
// cells) and under the game itself (a seed's start is what JEUVIE_CLOCK
// plays); every file loads by its name alone in choice 1, from any folder.
// The wording (apps/jeuvie-recherche/fichier.h):
//   destin: meurt a la generation N | periodique, periode P, des la generation S
//           | non resolu a la generation L
//   vaisseau: periode P, deplacement DX DY, des la generation G
//   population max: N a la generation G
//   bords: jamais touches | touches
//   graine: X        depuis la graine: X, a la generation G
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "programme/options.h"
#include "regle/catalogue.h"
#include "regle/destin.h"
#include "regle/formats/formats.h"
#include "regle/grille.h"
#include "support/files.h"
#include "support/grid.h"
#include "support/macrocell.h"
#include "support/program.h"

namespace {

namespace fs = std::filesystem;

struct Affirmations {
    std::string nom, fichier, texte;
    Grille cellules{};
    std::string erreur;  // what could not be read, "" when all was
    std::optional<Fin> fin;
    long generation = 0, periode = 0;
    std::optional<std::array<long, 4>> vaisseau;  // periode, dx, dy, generation
    std::optional<std::pair<long, long>> population_max;
    std::optional<bool> bords;
    std::optional<long> graine;
    std::optional<std::pair<long, long>> depuis;
    std::string ligne;  // the first #C line, what the pattern does
};

bool commence(const std::string& l, const std::string& debut, std::string* reste) {
    if (l.compare(0, debut.size(), debut) != 0) return false;
    *reste = l.substr(debut.size());
    return true;
}

// One #C line; false for a line that begins like a claim and is not one.
bool lire_affirmation(const std::string& l, Affirmations* a) {
    std::string r;
    long x, y, z, w;
    char fin;
    if (commence(l, "destin: ", &r)) {
        if (std::sscanf(r.c_str(), "meurt a la generation %ld%c", &x, &fin) == 1) {
            a->fin = Fin::meurt, a->generation = x;
        } else if (std::sscanf(r.c_str(), "periodique, periode %ld, des la generation %ld%c", &x,
                               &y, &fin) == 2) {
            a->fin = Fin::periodique, a->periode = x, a->generation = y;
        } else if (std::sscanf(r.c_str(), "non resolu a la generation %ld%c", &x, &fin) == 1) {
            a->fin = Fin::non_resolu, a->generation = x;
        } else {
            return false;
        }
        return true;
    }
    if (commence(l, "vaisseau: ", &r)) {
        if (std::sscanf(r.c_str(), "periode %ld, deplacement %ld %ld, des la generation %ld%c", &x,
                        &y, &z, &w, &fin) != 4)
            return false;
        a->vaisseau = {x, y, z, w};
        return true;
    }
    if (commence(l, "population max: ", &r)) {
        if (std::sscanf(r.c_str(), "%ld a la generation %ld%c", &x, &y, &fin) != 2) return false;
        a->population_max = {x, y};
        return true;
    }
    if (commence(l, "bords: ", &r)) {
        if (r != "touches" && r != "jamais touches") return false;
        a->bords = r == "touches";
        return true;
    }
    if (commence(l, "graine: ", &r)) {
        if (std::sscanf(r.c_str(), "%ld%c", &x, &fin) != 1) return false;
        a->graine = x;
        return true;
    }
    if (commence(l, "depuis la graine: ", &r)) {
        if (std::sscanf(r.c_str(), "%ld, a la generation %ld%c", &x, &y, &fin) != 2) return false;
        a->depuis = {x, y};
        return true;
    }
    // Free text: it must not look like a claim mistyped ("periode: 8").
    size_t deux_points = l.find(": ");
    return deux_points == std::string::npos ||
           !std::all_of(l.begin(), l.begin() + deux_points,
                        [](char c) { return (c >= 'a' && c <= 'z') || c == ' '; });
}

Affirmations lire(const fs::path& chemin) {
    Affirmations a;
    a.fichier = chemin.filename().string();
    a.texte = read_file(chemin.string());
    std::istringstream lignes(a.texte);
    for (std::string l; std::getline(lignes, l);) {
        if (l.rfind("#N ", 0) == 0) a.nom = l.substr(3);
        if (l.rfind("#C ", 0) == 0 && a.ligne.empty()) a.ligne = l.substr(3);
        if (l.rfind("#C ", 0) == 0 && !lire_affirmation(l.substr(3), &a))
            a.erreur += "unreadable claim: " + l + "\n";
    }
    if (LireRle(a.texte, a.cellules.data()) != LectureMotif::Valide) a.erreur += "bad RLE\n";
    if (!a.fin) a.erreur += "no destin claim\n";
    return a;
}

std::vector<Affirmations> catalogue() {
    std::vector<Affirmations> tous;
    for (const auto& e : fs::directory_iterator(JEUVIE_CATALOGUE_DIR))
        if (e.path().extension() == ".rle") tous.push_back(lire(e.path()));
    std::sort(tous.begin(), tous.end(),
              [](const Affirmations& a, const Affirmations& b) { return a.fichier < b.fichier; });
    return tous;
}

Grille apres(Grille g, long generations) {
    Grille suivante;
    for (long k = 0; k < generations; ++k) {
        EtendreVie(g.data(), suivante.data());
        g = suivante;
    }
    return g;
}

bool au_bord(const Grille& g) {
    for (int i = 0; i < kCellules; ++i) {
        int r = i / kColonnes, c = i % kColonnes;
        if (g[i] && (r == 0 || r == kLignes - 1 || c == 0 || c == kColonnes - 1)) return true;
    }
    return false;
}

// The generations a claim speaks of: up to the end of its first cycle.
long derniere(const Affirmations& a) {
    return a.fin == Fin::periodique ? a.generation + a.periode : a.generation;
}

TEST(Catalogue, EveryFileIsNamedReadableAndClaimsItsFate) {
    std::vector<Affirmations> tous = catalogue();
    ASSERT_GE(tous.size(), 10u);
    for (const Affirmations& a : tous) {
        SCOPED_TRACE(a.fichier);
        EXPECT_EQ(a.erreur, "");
        EXPECT_LE(a.fichier.size(), 29u);
        EXPECT_EQ(a.nom + ".rle", a.fichier);
        // Written as the game's writer writes it: the whole board, so the
        // pattern loads where it stands, the walls included.
        EXPECT_NE(a.texte.find("\nx = 39, y = 29, rule = B345678/S2:P39,29\n"), std::string::npos);
        EXPECT_FALSE(vivantes(a.cellules).empty());
    }
}

// The catalogue holds what it is said to: a spaceship, an oscillator of
// each period the search found, a pattern that does not settle.
TEST(Catalogue, HoldsTheSpaceshipTheOscillatorsAndAnIgniter) {
    std::set<long> periodes;
    bool vaisseau = false, allumeur = false;
    for (const Affirmations& a : catalogue()) {
        if (a.fin == Fin::periodique && a.generation == 0) periodes.insert(a.periode);
        vaisseau = vaisseau || (a.vaisseau && (*a.vaisseau)[0] == 8);
        allumeur = allumeur || a.fin == Fin::non_resolu;
    }
    EXPECT_TRUE(vaisseau);
    EXPECT_TRUE(allumeur);
    for (long p : {2, 4, 6, 7, 8, 10, 22}) EXPECT_TRUE(periodes.count(p)) << "period " << p;
}

TEST(Catalogue, ClaimsHoldUnderTheFateFunction) {
    for (const Affirmations& a : catalogue()) {
        SCOPED_TRACE(a.fichier);
        Destin d = CalculerDestin(a.cellules.data(), kLimiteDestin);
        ASSERT_TRUE(a.fin);
        EXPECT_EQ(d.fin, *a.fin);
        EXPECT_EQ(d.generation, a.generation);
        EXPECT_EQ(d.periode, a.periode);
        EXPECT_EQ(d.vaisseau.trouve, a.vaisseau.has_value());
        if (a.vaisseau && d.vaisseau.trouve) {
            std::array<long, 4> v = {d.vaisseau.periode, d.vaisseau.dx, d.vaisseau.dy,
                                     d.vaisseau.generation};
            EXPECT_EQ(v, *a.vaisseau);
        }
        if (a.population_max) {
            EXPECT_EQ(d.population_max, a.population_max->first);
            EXPECT_EQ(d.generation_max, a.population_max->second);
        }
        if (a.bords) {
            bool touche = false;
            for (long g = 0; g <= derniere(a); ++g) touche = touche || au_bord(apres(a.cellules, g));
            EXPECT_EQ(touche, *a.bords);
        }
    }
}

// --- bgolly ------------------------------------------------------------------------

class CatalogueBgolly : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!on_path("bgolly")) GTEST_SKIP() << "bgolly is missing (Debian package golly)";
        ASSERT_FALSE(dossier_.path().empty());
        write_file(dossier_ / "coins.rle", "x = 39, y = 29, rule = B345678/S2:P39,29\no28$38bo!\n");
        Macrocell m = cellules("coins.rle", 0);
        ASSERT_EQ(m.cells.size(), 2u);
        origine_ = *m.cells.begin();
        ASSERT_EQ(m.cells.rbegin()->first - origine_.first, kColonnes - 1);
    }

    Macrocell cellules(const std::string& rle, long generations) const {
        ChildRun r = run_command(dossier_.path(), {"bgolly", "-q", "-q", "-h", "-m",
                                                   std::to_string(generations), "-o", "sortie.mc", rle});
        EXPECT_EQ(r.status, 0) << r.errors;
        Macrocell m = read_macrocell(read_file(dossier_ / "sortie.mc"));
        EXPECT_TRUE(m.ok);
        EXPECT_EQ(m.generation, generations);
        return m;
    }

    // bgolly's live cells at that generation, as grid indices (-1 off the board).
    std::set<int> indices(const std::string& rle, long generations) const {
        std::set<int> s;
        for (auto [x, y] : cellules(rle, generations).cells) {
            long c = x - origine_.first, r = y - origine_.second;
            bool dedans = c >= 0 && c < kColonnes && r >= 0 && r < kLignes;
            s.insert(dedans ? static_cast<int>(r * kColonnes + c) : -1);
        }
        return s;
    }

    // bgolly's own population of every generation 0..n, from one run.
    std::vector<long> populations(const std::string& rle, long n) const {
        ChildRun r = run_command(dossier_.path(), {"bgolly", "-m", std::to_string(n), "-i", "1", rle});
        EXPECT_EQ(r.status, 0) << r.errors;
        std::vector<long> p(n + 1, -1);
        std::istringstream lignes(r.output);
        for (std::string l; std::getline(lignes, l);) {
            std::erase(l, ',');  // it writes 1,000
            long g, nombre;
            if (std::sscanf(l.c_str(), "%ld: %ld", &g, &nombre) == 2 && g >= 0 && g <= n) p[g] = nombre;
        }
        return p;
    }

    TempFolder dossier_{"jeuvie_catalogue_"};
    std::pair<long, long> origine_;
};

TEST_F(CatalogueBgolly, ClaimsHoldUnderBgolly) {
    for (const Affirmations& a : catalogue()) {
        SCOPED_TRACE(a.fichier);
        ASSERT_TRUE(a.fin);
        write_file(dossier_ / a.fichier, a.texte);
        std::vector<long> pop = populations(a.fichier, std::max(derniere(a), 1L));
        if (a.population_max) {
            auto plus = std::max_element(pop.begin(), pop.end());
            EXPECT_EQ(*plus, a.population_max->first);
            EXPECT_EQ(plus - pop.begin(), a.population_max->second);
        }
        if (a.fin == Fin::meurt) {
            EXPECT_EQ(pop[a.generation], 0);
            EXPECT_GT(pop[a.generation - 1], 0);
        }
        if (a.fin == Fin::periodique) {
            long s = a.generation, p = a.periode;
            std::set<int> cycle = indices(a.fichier, s);
            EXPECT_EQ(indices(a.fichier, s + p), cycle) << "not periodic";
            if (s > 0) {
                EXPECT_NE(indices(a.fichier, s - 1), indices(a.fichier, s - 1 + p)) << "earlier";
            }
            for (long q = 2; q <= p; ++q) {
                if (p % q == 0) {
                    EXPECT_NE(indices(a.fichier, s + p / q), cycle) << "period " << p / q;
                }
            }
        }
        if (a.fin == Fin::non_resolu) {
            // Alive at the limit, and no population cycle of a period up to 50 at its end.
            std::vector<long> tard = populations(a.fichier, a.generation);
            EXPECT_GT(tard[a.generation], 0);
            for (long q = 1; q <= 50; ++q) {
                bool cycle = true;
                for (long g = a.generation - 100; g + q <= a.generation; ++g)
                    cycle = cycle && tard[g] == tard[g + q];
                EXPECT_FALSE(cycle) << "population cycle of period " << q;
            }
        }
        if (a.vaisseau) {
            auto [p, dx, dy, g] = *a.vaisseau;
            std::set<int> deplace;
            for (int i : indices(a.fichier, g)) deplace.insert(i + int(dy) * kColonnes + int(dx));
            EXPECT_EQ(indices(a.fichier, g + p), deplace);
        }
    }
}

// --- the game itself -----------------------------------------------------------------

// The pictures of a random game of that seed: its start first.
std::vector<std::set<int>> partie_au_hasard(const std::string& dossier, long graine) {
    Environment env = current_environment();
    for (const char* n : {"JEUVIE_RECORD", "DISPLAY", "WAYLAND_DISPLAY"}) env.erase(n);
    env["JEUVIE_VIDEO"] = "none";
    env["JEUVIE_DELAY_SCALE"] = "0";
    env["JEUVIE_CLOCK"] = std::to_string(graine);
    env["JEUVIE_TRACE"] = dossier + "/trace";
    std::remove((dossier + "/trace").c_str());
    ChildRun r = run_program(dossier, "0\nn\n9\n", env);
    EXPECT_EQ(r.status, 0) << r.errors;
    std::vector<std::set<int>> images;
    for (const std::string& l : read_lines(dossier + "/trace")) {
        std::vector<int> c = cells_of(l);
        images.emplace_back(c.begin(), c.end());
    }
    return images;
}

TEST(Catalogue, SeedsPlayTheStartsClaimed) {
    TempFolder dossier("jeuvie_catalogue_");
    int vues = 0;
    for (const Affirmations& a : catalogue()) {
        SCOPED_TRACE(a.fichier);
        if (a.graine) {
            std::vector<std::set<int>> images = partie_au_hasard(dossier.path(), *a.graine);
            ASSERT_FALSE(images.empty());
            EXPECT_EQ(images[0], vivantes(a.cellules));
            ++vues;
        }
        if (a.depuis) {
            std::vector<std::set<int>> images = partie_au_hasard(dossier.path(), a.depuis->first);
            ASSERT_FALSE(images.empty());
            Grille depart = grille(images[0]);
            EXPECT_EQ(vivantes(apres(depart, a.depuis->second)), vivantes(a.cellules));
            ++vues;
        }
    }
    EXPECT_GE(vues, 3);
}

// Choice 1 finds each file by its name alone, from a folder without it.
TEST(Catalogue, Choice1LoadsEveryFileByItsName) {
    TempFolder dossier("jeuvie_catalogue_");
    for (const Affirmations& a : catalogue()) {
        LoadedGame partie = play_loaded(dossier.path(), a.fichier);
        EXPECT_EQ(partie.run.status, 0) << a.fichier << partie.run.errors;
        ASSERT_FALSE(partie.pictures.empty()) << a.fichier << partie.run.output;
        EXPECT_EQ(partie.pictures[0], vivantes(a.cellules)) << a.fichier;
        EXPECT_EQ(partie.run.output.find("Fichier non valide"), std::string::npos) << a.fichier;
    }
}

// The current folder comes first; only a plain name reaches the catalogue;
// a name in neither is refused as before, and asked again.
TEST(Catalogue, Choice1LooksInTheCatalogueOnlyForAPlainNameNotHere) {
    TempFolder dossier("jeuvie_catalogue_");
    std::string nom = catalogue().at(0).fichier;
    write_file(dossier / nom, "0 1130\n");
    LoadedGame ici = play_loaded(dossier.path(), nom);
    ASSERT_FALSE(ici.pictures.empty());
    EXPECT_EQ(ici.pictures[0], (std::set<int>{0, 1130}));

    std::string dossier_catalogue = fs::path(JEUVIE_CATALOGUE_DIR).filename().string();
    for (const std::string& refuse :
         {std::string("absent-du-catalogue.rle"), "./" + nom, "../motifs/" + nom,
          "../" + dossier_catalogue + "/" + nom, std::string(".."), std::string(".")}) {
        Environment env = current_environment();
        env["JEUVIE_VIDEO"] = "none";
        env["JEUVIE_DELAY_SCALE"] = "0";
        fs::create_directories(dossier / "vide");
        ChildRun r = run_program(dossier / "vide", "1\n" + refuse + "\n/dev/null\n9\n", env);
        EXPECT_EQ(r.status, 0) << refuse;
        size_t premiere = r.output.find("\nFichier non valide !");
        EXPECT_NE(premiere, std::string::npos) << refuse << "\n" << r.output;
    }
}

// The help, the man pages, the README and the atlas name every file; the
// atlas shows each one's recording.
TEST(Catalogue, EveryFileIsListedWhereThePlayerLooks) {
    fs::path source = fs::path(JEUVIE_CATALOGUE_DIR).parent_path().parent_path();
    TempFolder dossier("jeuvie_catalogue_");
    ChildRun aide = run_command(dossier.path(), {JEUVIE_BINARY, "--help"});
    ASSERT_EQ(aide.status, 0);
    std::string readme = read_file(source / "README.md");
    std::string man = read_file(source / "docs/man/fr/jeuvie.6.in");
    std::string man_en = read_file(source / "docs/man/en/jeuvie.6.in");
    std::string atlas = read_file(source / "docs/atlas.md");
    for (const Affirmations& a : catalogue()) {
        SCOPED_TRACE(a.fichier);
        EXPECT_NE(aide.output.find(" " + a.fichier), std::string::npos);
        EXPECT_NE(readme.find("`" + a.fichier + "`"), std::string::npos);
        EXPECT_NE(man.find(".B " + a.fichier), std::string::npos);
        EXPECT_NE(man_en.find(".B " + a.fichier), std::string::npos);
        EXPECT_NE(atlas.find("[`" + a.fichier + "`](atlas/" + a.nom + ".gif)"), std::string::npos);
        std::string gif = read_file(source / "docs/atlas" / (a.nom + ".gif"));
        EXPECT_EQ(gif.substr(0, 6), "GIF89a");
    }
}

// jeuvie-motif --catalogue: every file, in name order, with the fate its
// own claims give, in the catalogue's wording accented, and its first #C line.
std::string destin_dit(const Affirmations& a) {
    std::string g = std::to_string(a.generation), t;
    if (a.fin == Fin::meurt) t = "meurt à la génération " + g;
    if (a.fin == Fin::periodique)
        t = "périodique, période " + std::to_string(a.periode) + ", dès la génération " + g;
    if (a.fin == Fin::non_resolu) t = "non résolu à la génération " + g;
    if (a.vaisseau)
        t += " ; vaisseau de période " + std::to_string((*a.vaisseau)[0]) + " dès la génération " +
             std::to_string((*a.vaisseau)[3]);
    return t;
}

TEST(Catalogue, TheConvertersListingGivesEachFilesNameFateAndLine) {
    std::string attendu;
    for (const Affirmations& a : catalogue()) {
        ASSERT_EQ(a.erreur, "") << a.fichier;
        ASSERT_FALSE(a.ligne.empty()) << a.fichier;
        attendu += a.fichier + " : " + destin_dit(a) + "\n    " + a.ligne + "\n";
    }
    TempFolder dossier("jeuvie_catalogue_");
    ChildRun r = run_command(dossier.path(), {JEUVIE_MOTIF_BINARY, "--catalogue"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.errors, "");
    EXPECT_EQ(r.output, attendu);
    ChildRun refus = run_command(dossier.path(), {JEUVIE_MOTIF_BINARY, "--catalogue", "x.rle"});
    EXPECT_EQ(refus.status, kStatutUsage);
    EXPECT_EQ(refus.output, "");
    EXPECT_EQ(refus.errors.rfind("jeuvie-motif : argument non reconnu : x.rle\n", 0), 0u);
}

// The line a list shows: the first comment's, whatever its case and its
// line ending, never a comment's second part nor one past the pattern's
// own lines taken for another.
TEST(Catalogue, APatternsLineIsItsFirstComment) {
    const std::string longue(300, 'x');
    struct Cas {
        std::string texte, ligne;
    } cas[] = {
        {"#N a\n#C Un clignotant.\n#C destin: x\nx = 3, y = 1\n3o!\n", "Un clignotant."},
        {"#c  minuscule\r\n3o!\n", "minuscule"},
        {"#N a\nx = 3, y = 1\n3o!\n", ""},
        {"#C\n#C second\n", ""},
        // a long line's rest beginning as a comment would (the reader's 259 characters first)
        {"#N " + std::string(kLigneMotifMax + 1, 'x') + "#C dedans\n#C vraie\n", "vraie"},
        {"#C " + longue + "\n#C autre\n", longue.substr(0, kLigneMotifMax)},
    };
    for (const Cas& c : cas) {
        FILE* f = fmemopen(const_cast<char*>(c.texte.data()), c.texte.size(), "r");
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(LigneDuMotif(f), c.ligne) << c.texte.substr(0, 40);
        std::fclose(f);
    }
}

}  // namespace
