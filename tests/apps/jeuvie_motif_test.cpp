// Tests of the converter jeuvie-motif and of menu choice 1 on every format,
// both through the built programs: what goes to standard output and error,
// the exit status, and where the cells land.
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "regle/formats/formats.h"
#include "programme/options.h"
#include "support/anglais.h"
#include "support/files.h"
#include "support/grid.h"
#include "support/program.h"

namespace {

// The header gives a size but no position, so the pattern lands in the middle of the 39 by 29
// grid. A cell's index is row * 39 + column: row 14, columns 18 to 20, give 564, 565 and 566, the
// cells expected throughout these tests.
const char kBlinker[] = "x = 3, y = 1, rule = B345678/S2\n3o!\n";
// Only the notice itself: the program name, the file name and the final newline are added where it
// is compared. The comparison is exact, so a change of wording in the program must be made here
// too.
const std::string kAvisB3S23 =
    "règle B3/S23 du fichier, le jeu suit B345678/S2 ; le motif n'évoluera pas comme prévu";
// The header declares the whole grid, so the body that follows gives absolute positions:
// "14$18b3o!" skips 14 rows, then 18 columns, and sets three cells.
const std::string kEnteteRle = "x = 39, y = 29, rule = B345678/S2:P39,29\n";

// Each test gets its own fixture object, hence its own folder. The programs run inside that
// folder, so the tests pass bare file names and expect the messages to repeat them exactly as
// given.
class Convertisseur : public ::testing::Test {
  protected:
    // A fatal failure here keeps the test body from running, so no test goes on without its
    // folder.
    void SetUp() override { ASSERT_FALSE(dossier_.path().empty()); }
    std::string chemin(const std::string& nom) const { return dossier_ / nom; }
    void ecrire(const std::string& nom, const std::string& texte) const {
        write_file(chemin(nom), texte);
    }
    // Takes the arguments by value because the program's path has to be put in front of them; the
    // callers' lists stay unchanged and can be reused or printed.
    ChildRun motif(std::vector<std::string> args) const {
        args.insert(args.begin(), JEUVIE_MOTIF_BINARY);
        return run_command(dossier_.path(), args);
    }
    TempFolder dossier_{"jeuvie_motif_cli_"};
};

TEST_F(Convertisseur, TheDefaultIsWhatASaveWritesByteForByte) {
    ecrire("b.rle", kBlinker);
    ChildRun r = motif({"b.rle"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.errors, "");
    char attendu[kTailleMotif];
    // The expected text comes from the library's own formatter rather than from a literal. The
    // returned length n sets where the string ends, so every byte written is compared.
    size_t n = FormaterMotif(grille({564, 565, 566}).data(), attendu, sizeof attendu);
    EXPECT_EQ(r.output, std::string(attendu, n));
}

TEST_F(Convertisseur, EachFormatAskedFor) {
    ecrire("b.rle", kBlinker);
    // Besides the formats, the rows cover both ways of giving the value (--to rle and --to=rle),
    // the "--" that ends the options, and format names in any case. Life 1.06 counts from the
    // centre cell, so 564 to 566 become x = -1, 0, 1 on y = 0.
    struct Cas {
        std::vector<std::string> args;
        std::string attendu;
    } cas[] = {
        {{"--to", "jeuvie", "b.rle"}, "564 565 566 "},
        {{"--to", "rle", "b.rle"}, kEnteteRle + "14$18b3o!\n"},
        {{"--to=rle", "b.rle"}, kEnteteRle + "14$18b3o!\n"},
        {{"--to", "life106", "b.rle"}, "#Life 1.06\n-1 0\n0 0\n1 0\n"},
        {{"--to", "rle", "--", "b.rle"}, kEnteteRle + "14$18b3o!\n"},
        {{"--to", "RLE", "b.rle"}, kEnteteRle + "14$18b3o!\n"},
        {{"--to=Rle", "b.rle"}, kEnteteRle + "14$18b3o!\n"},
        {{"--to", "LIFE106", "b.rle"}, "#Life 1.06\n-1 0\n0 0\n1 0\n"},
        {{"--to", "Jeuvie", "b.rle"}, "564 565 566 "},
    };
    for (const Cas& c : cas) {
        ChildRun r = motif(c.args);
        EXPECT_EQ(r.status, 0) << c.args[0];
        EXPECT_EQ(r.output, c.attendu) << c.args[0];
    }
    ChildRun r = motif({"--to", "cells", "b.rle"});
    std::vector<std::string> lignes;
    for (size_t debut = 0; debut < r.output.size();) {
        size_t fin = r.output.find('\n', debut);
        lignes.push_back(r.output.substr(debut, fin - debut));
        debut = fin + 1;
    }
    // Fatal, because the loop below indexes rows 0 to 28 without checking again.
    ASSERT_EQ(lignes.size(), 29u);
    // The cells format comes out as the whole grid, dead rows included. Row 14 is 18 dots, three
    // live cells and 18 dots, 39 columns in all.
    for (int y = 0; y < 29; ++y)
        EXPECT_EQ(lignes[y], y == 14 ? std::string(18, '.') + "OOO" + std::string(18, '.')
                                     : std::string(39, '.'))
            << "row " << y;
}

// A file that fails gets its message naming it and nothing on the output; the
// others are still converted, and the status says something failed.
TEST_F(Convertisseur, AFailingFileIsNamedAndSkipped) {
    ecrire("b.rle", kBlinker);
    ecrire("faux.rle", "x = 2, y = 1\n3o!\n");
    // One past the last index: the grid has 39 * 29 = 1131 cells, numbered 0 to 1130.
    ecrire("trop", "1131 ");
    // Nobody ever writes to this FIFO, so a plain blocking open for reading would hang. The test
    // ending at all shows that the converter does not wait on it.
    ASSERT_EQ(mkfifo(chemin("tube").c_str(), 0644), 0);
    // The one good file stands between failing ones, which shows that a failure neither stops the
    // files after it nor spoils the output of one already converted.
    ChildRun r = motif({"absent", "b.rle", "faux.rle", "trop", ".", "tube"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.output, "564 565 566 ");
    for (const char* nom :
         {"jeuvie-motif : absent : ", "jeuvie-motif : faux.rle : ", "jeuvie-motif : trop : ",
          "jeuvie-motif : . : ", "jeuvie-motif : tube : "})
        EXPECT_NE(r.errors.find(nom), std::string::npos) << nom << " in\n" << r.errors;
    // Five failing files, five lines: each failure takes exactly one line, and the good file adds
    // none.
    EXPECT_EQ(std::count(r.errors.begin(), r.errors.end(), '\n'), 5) << r.errors;
}

// Each message says why its file could not be read.
TEST_F(Convertisseur, AnUnreadableFileSaysWhy) {
    ASSERT_EQ(mkfifo(chemin("tube").c_str(), 0644), 0);
    ecrire("faux.rle", "x = 2, y = 1\n3o!\n");
    const struct {
        const char* nom;
        std::string message;
    } cas[] = {
        {"absent", "fichier introuvable"},
        {"absent/b.rle", "fichier introuvable"},
        {".", "c'est un dossier"},
        {"tube", "un tube ou une prise n'est jamais lu"},
        {"faux.rle",
         "donnée non valide, ligne 2, colonne 1 : l'en-tête annonce x = 2, le compte 3 porte la "
         "rangée 1 à 3 cellules"},
    };
    for (const auto& c : cas) {
        ChildRun r = motif({c.nom});
        EXPECT_EQ(r.status, 1) << c.nom;
        EXPECT_EQ(r.errors, std::string("jeuvie-motif : ") + c.nom + " : " + c.message + "\n");
    }
}

// A file its reader may not read: « accès refusé ». Root reads any file, so
// the converter then runs as nobody (setpriv).
TEST_F(Convertisseur, AFileThatMayNotBeReadSaysAccessIsRefused) {
    // The content is a valid pattern, so the refusal can only come from the permissions.
    ecrire("secret", "565 ");
    ASSERT_EQ(chmod(chemin("secret").c_str(), 0), 0);
    // The converter may run below as another user, who must be able to enter the folder. Without
    // this, the folder could be what is refused, and not the file.
    ASSERT_EQ(chmod(dossier_.path().c_str(), 0755), 0);
    std::vector<std::string> args = {JEUVIE_MOTIF_BINARY, "secret"};
    if (geteuid() == 0) {
        if (!on_path("setpriv")) GTEST_SKIP() << "root reads any file, and setpriv is missing";
        // Goes before the converter's path, so setpriv drops the user, the group and the
        // supplementary groups, then runs the converter in its place.
        args.insert(args.begin(), {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"});
    }
    ChildRun r = run_command(dossier_.path(), args);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.output, "");
    EXPECT_EQ(r.errors, "jeuvie-motif : secret : accès refusé\n");
}

// A file of another rule is converted all the same, and said once; the
// game's rule, however spelt, says nothing.
TEST_F(Convertisseur, AnotherRuleIsConvertedAndSaid) {
    // The four silent rows are one rule written differently: with the board's size, in lower case,
    // with S before B, and as bare digits with the survival count first.
    const struct {
        const char* regle;
        std::string erreur;
    } cas[] = {
        {"B3/S23", "jeuvie-motif : m.rle : " + kAvisB3S23 + "\n"},
        {"B345678/S2:P39,29", ""},
        {"b345678/s2", ""},
        {"S2/B345678", ""},
        {"2/345678", ""},
    };
    for (const auto& c : cas) {
        // The same name is rewritten on each pass, so the expected notice can name m.rle. The
        // cells must come out alike whatever the rule says.
        ecrire("m.rle", std::string("x = 3, y = 1, rule = ") + c.regle + "\n3o!\n");
        ChildRun r = motif({"m.rle"});
        EXPECT_EQ(r.status, 0) << c.regle;
        EXPECT_EQ(r.output, "564 565 566 ") << c.regle;
        EXPECT_EQ(r.errors, c.erreur) << c.regle;
    }
}

TEST_F(Convertisseur, AWrongCommandLineShowsTheUsageWithStatus2) {
    ecrire("b.rle", kBlinker);
    // In order: no argument, an unknown format, --to without a value, no file to convert, an
    // unknown option, an empty format, then -o without a name, without a file to convert, and with
    // an empty name. b.rle exists, so the rows naming it fail on their options alone.
    const std::vector<std::string> cas[] = {
        {}, {"--to", "svg", "b.rle"}, {"--to"}, {"--to", "rle"}, {"--x", "b.rle"}, {"--to="},
        {"-o"}, {"-o", "sortie"}, {"-o", "", "b.rle"},
    };
    for (const std::vector<std::string>& args : cas) {
        ChildRun r = motif(args);
        EXPECT_EQ(r.status, 2) << testing::PrintToString(args);
        EXPECT_EQ(r.output, "");
        EXPECT_NE(r.errors.find("Usage : jeuvie-motif"), std::string::npos);
    }
}

// -o: the file gets exactly what standard output would, the messages and the
// status are the same, and standard output gets nothing.
TEST_F(Convertisseur, DashOWritesWhatTheOutputWouldGet) {
    ecrire("b.rle", kBlinker);
    ecrire("g.cells", "!Name: g\n.O\n..O\nOOO\n");
    const std::vector<std::string> cas[] = {
        {"b.rle"},
        {"--to", "rle", "b.rle", "g.cells"},
        {"--to", "life106", "absent", "g.cells", "b.rle"},
        {"g.cells", "."},
    };
    for (const std::vector<std::string>& args : cas) {
        std::string quoi = testing::PrintToString(args);
        // The same arguments without -o serve as the reference, so the cases need no expected text
        // of their own, even those with a file that fails.
        ChildRun attendu = motif(args);
        // Both spellings are tried, the name as a separate argument and joined to the option.
        for (const std::vector<std::string>& o : {std::vector<std::string>{"-o", "sortie"}, {"-osortie"}}) {
            // Put back before every run: a converter that wrote nothing would leave this text, not
            // the result of the pass before, and the comparison below would fail.
            ecrire("sortie", "ancien\n");
            std::vector<std::string> avec = o;
            avec.insert(avec.end(), args.begin(), args.end());
            ChildRun r = motif(avec);
            EXPECT_EQ(r.status, attendu.status) << quoi;
            EXPECT_EQ(r.output, "") << quoi;
            EXPECT_EQ(r.errors, attendu.errors) << quoi;
            EXPECT_EQ(read_file(chemin("sortie")), attendu.output) << quoi;
        }
    }
    ChildRun r = motif({"-o", "sortie", "absent", "b.rle"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(read_file(chemin("sortie")), "564 565 566 ") << "what was converted is written";
}

// Nothing converted, nothing written: an old file stays, a new name is not made.
TEST_F(Convertisseur, DashOWritesNothingWhenNothingWasConverted) {
    ecrire("sortie", "ancien\n");
    for (const char* nom : {"sortie", "neuf"}) {
        ChildRun r = motif({"-o", nom, "absent", "."});
        EXPECT_EQ(r.status, 1) << nom;
        // One line for each of the two inputs that failed, and none about the output file that was
        // not written.
        EXPECT_EQ(std::count(r.errors.begin(), r.errors.end(), '\n'), 2) << r.errors;
    }
    EXPECT_EQ(read_file(chemin("sortie")), "ancien\n");
    struct stat st;
    // lstat does not follow links, so a name left as a dangling link would also count as made.
    EXPECT_NE(lstat(chemin("neuf").c_str(), &st), 0);
}

// A file that cannot be written says why, with status 1, and leaves nothing
// behind; a FIFO is fed, as standard output would be.
TEST_F(Convertisseur, DashOIntoAMissingFolderAFolderOrAFifo) {
    ecrire("b.rle", kBlinker);
    const struct {
        const char* nom;
        std::string erreur;
    } cas[] = {
        {"absent/x", "jeuvie-motif : absent/x : écriture impossible (dossier introuvable)\n"},
        {".", "jeuvie-motif : . : écriture impossible (c'est un dossier)\n"},
    };
    for (const auto& c : cas) {
        ChildRun r = motif({"-o", c.nom, "b.rle"});
        EXPECT_EQ(r.status, 1) << c.nom;
        EXPECT_EQ(r.output, "") << c.nom;
        EXPECT_EQ(r.errors, c.erreur) << c.nom;
    }
    ASSERT_EQ(mkfifo(chemin("tube").c_str(), 0644), 0);
    std::string lu;
    // The reader needs a thread of its own: opening a FIFO for reading waits for a writer, and
    // opening it for writing waits for a reader, so neither side could start alone. A read of 0
    // means the writer has closed, and ends the loop.
    std::thread lecteur([&] {
        int fd = open(chemin("tube").c_str(), O_RDONLY);
        char tampon[4096];
        for (ssize_t n; fd >= 0 && (n = read(fd, tampon, sizeof tampon)) > 0;) lu.append(tampon, size_t(n));
        if (fd >= 0) close(fd);
    });
    ChildRun r = motif({"-o", "tube", "b.rle"});
    // If the converter failed before opening the FIFO, the reader would still be waiting in open
    // and the join would never return. O_NONBLOCK makes this open fail at once, not wait, when the
    // reader has already gone.
    if (r.status != 0) close(open(chemin("tube").c_str(), O_WRONLY | O_NONBLOCK));  // frees the reader
    // The thread fills lu without a lock, so lu may be looked at only after the join.
    lecteur.join();
    EXPECT_EQ(r.status, 0) << r.errors;
    EXPECT_EQ(lu, "564 565 566 ");
    // Covers every run above in this folder, the two refused ones as well as the FIFO.
    std::vector<std::string> restent;
    DIR* d = opendir(dossier_.path().c_str());
    while (dirent* e = readdir(d))
        if (std::string(e->d_name).rfind(".jeuvie", 0) == 0) restent.push_back(e->d_name);
    closedir(d);
    EXPECT_EQ(restent, std::vector<std::string>{}) << "a temporary file stayed";
}

TEST_F(Convertisseur, HelpAndVersion) {
    ChildRun aide = motif({"--help"});
    EXPECT_EQ(aide.status, 0);
    // Searching backwards from position 0 can match only at the very start, so this tests a prefix
    // and leaves the rest of the help free to change.
    EXPECT_EQ(
        aide.output.rfind("Usage : jeuvie-motif [--to jeuvie|rle|cells|life106] [-o SORTIE] FICHIER...",
                          0),
        0u);
    EXPECT_EQ(aide.errors, "");
    ChildRun version = motif({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.output.rfind(std::string("jeuvie-motif ") + VersionJeuvie() + "\n", 0), 0u);
}

// Under an English locale: the usage within 80 columns with no French left,
// a refused argument, and each reason a file is refused for, every reader's.
TEST_F(Convertisseur, SpeaksEnglishUnderAnEnglishLocale) {
    if (!english_locale_installed()) GTEST_SKIP() << "en_US.UTF-8 is not installed (locale-gen en_US.UTF-8)";
    // Same as motif, but run under the English locale.
    auto anglais = [&](std::vector<std::string> args) {
        args.insert(args.begin(), JEUVIE_MOTIF_BINARY);
        return run_in_english(dossier_.path(), args);
    };
    ChildRun aide = anglais({"--help"});
    EXPECT_EQ(aide.status, 0);
    EXPECT_EQ(aide.output.rfind("Usage: jeuvie-motif [--to jeuvie|rle|cells|life106] [-o OUTPUT] "
                                "FILE...\n       jeuvie-motif --catalogue\n\nConverts pattern "
                                "files and writes the result on standard output.\n",
                                0),
              0u);
    EXPECT_NE(aide.output.find("\n--catalogue lists the catalogue's patterns"), std::string::npos);
    // French puts a space before the colon, so "Usage :" tells the two languages apart; the
    // accented letters catch French words not listed here.
    for (const char* francais : {"Usage :", "fichier", "motif du", "à", "é"})
        EXPECT_EQ(aide.output.find(francais), std::string::npos) << francais;
    expect_lines_within(aide.output, 80);
    ChildRun refus = anglais({"--vite"});
    EXPECT_EQ(refus.status, kStatutUsage);
    EXPECT_EQ(refus.errors.rfind("jeuvie-motif: unrecognised argument: --vite\n\nUsage: jeuvie-motif ", 0),
              0u);

    ASSERT_EQ(mkfifo(chemin("tube").c_str(), 0644), 0);
    // An empty text means that no file is written: the name is absent, is the folder itself, or is
    // the FIFO made above. The limits follow from the centre as origin: 39 columns give x from -19
    // to 19, 29 rows give y from -14 to 14.
    const struct {
        const char* nom;
        std::string texte, message;
    } cas[] = {
        {"absent", "", "file not found"},
        {".", "", "it is a folder"},
        {"tube", "", "a pipe or a socket is never read"},
        {"indice", "1131 ", "invalid data, line 1, column 1: index 1131 outside the grid (0 to 1130)"},
        {"signe", "- ", "invalid data, line 1, column 1: sign \"-\" without a digit"},
        {"lettre", "z", "invalid data, line 1, column 1: unknown character \"z\""},
        {"un.lif", "#Life 1.06\n1\n", "invalid data, line 2: a single number, \"x y\" expected"},
        {"loin.lif", "#Life 1.06\n99 0\n",
         "invalid data, line 2: the cell (99, 0) falls outside the grid (x from -19 to 19, y from -14 to 14)"},
        {"trois.lif", "#Life 1.06\n1 2 3\n", "invalid data, line 2, column 5: \"3\" left over after \"x y\""},
        {"court.rle", "x = 2\n", "invalid data, line 1: incomplete header, \"x = width, y = height\" expected"},
        {"rien.rle", "#C x\n", "invalid data: no header, \"x = width, y = height\" expected"},
        {"large.rle", "x = 40, y = 1\no!\n", "invalid data, line 1: the header says x = 40, the grid has 39 columns"},
        {"faux.rle", "x = 2, y = 1\n3o!\n",
         "invalid data, line 2, column 1: the header says x = 2, the count 3 takes row 1 to 3 cells"},
        {"zero.rle", "x = 1, y = 1\n0o!\n", "invalid data, line 2, column 1: count 0, a count is at least 1"},
        {"octet.rle", "x = 1, y = 1\n\x01!\n", "invalid data, line 2, column 1: unknown character (byte 0x01)"},
        {"large.cells", "!x\n" + std::string(40, 'O') + "\n", "invalid data, line 2: 40 columns, the grid has 39"},
    };
    for (const auto& c : cas) {
        if (!c.texte.empty()) ecrire(c.nom, c.texte);
        ChildRun r = anglais({c.nom});
        EXPECT_EQ(r.status, 1) << c.nom;
        EXPECT_EQ(r.errors, std::string("jeuvie-motif: ") + c.nom + ": " + c.message + "\n");
    }

    ecrire("b3.rle", "x = 3, y = 1, rule = B3/S23\n3o!\n");
    ChildRun autre = anglais({"-o", "absent/x", "b3.rle"});
    EXPECT_EQ(autre.status, 1);
    // Both messages are expected, the rule's notice first: the input is read and reported on
    // before the output file turns out to be unwritable.
    EXPECT_EQ(autre.errors,
              "jeuvie-motif: b3.rle: rule B3/S23 in the file, the game follows B345678/S2; the "
              "pattern will not evolve as expected\njeuvie-motif: absent/x: cannot write (folder "
              "not found)\n");
}

// --catalogue in English: each pattern's fate in English words, as many
// patterns as the French listing, each with its file's own line.
TEST_F(Convertisseur, TheCatalogueInEnglish) {
    if (!english_locale_installed()) GTEST_SKIP() << "en_US.UTF-8 is not installed (locale-gen en_US.UTF-8)";
    ChildRun fr = motif({"--catalogue"});
    ChildRun en = run_in_english(dossier_.path(), {JEUVIE_MOTIF_BINARY, "--catalogue"});
    EXPECT_EQ(en.status, 0);
    EXPECT_EQ(en.errors, "");
    // Has to match the whole line: the file name, one of three fates, and optionally the spaceship
    // after a semicolon.
    const std::regex destin(
        "[-a-z0-9]+\\.rle: (dies at generation [0-9]+|periodic, period [0-9]+, from generation "
        "[0-9]+|unresolved at generation [0-9]+)(; spaceship of period [0-9]+ from generation "
        "[0-9]+)?");
    std::istringstream lignes_en(en.output), lignes_fr(fr.output);
    std::string e, f;
    int motifs = 0;
    // The two listings advance in step and the loop stops at the shorter one; the count of
    // newlines after it catches any extra lines.
    while (std::getline(lignes_en, e) && std::getline(lignes_fr, f)) {
        // Indented lines are taken from the pattern's file and not translated, so they must be
        // identical in both languages.
        if (e.rfind("    ", 0) == 0) {
            EXPECT_EQ(e, f);
            continue;
        }
        ++motifs;
        EXPECT_TRUE(std::regex_match(e, destin)) << e;
        // English writes "name.rle:" and French "name.rle :", so one is cut at the colon and the
        // other at the first space to leave the same name.
        EXPECT_EQ(e.substr(0, e.find(':')), f.substr(0, f.find(' '))) << e;
    }
    EXPECT_GE(motifs, 10);
    EXPECT_EQ(std::count(en.output.begin(), en.output.end(), '\n'),
              std::count(fr.output.begin(), fr.output.end(), '\n'));
    EXPECT_NE(en.output.find(".rle: periodic, period 2, from generation 0\n"), std::string::npos);
}

// Converted and converted back through the programs, in a chain of every
// format, the cells stay where they were; and choice 1 plays each file from
// those very cells.
TEST_F(Convertisseur, AChainThroughEveryFormatAndChoice1OnEach) {
    // The four corners (0, 38, 1092, 1130) and a plus around the centre cell 565. The corners make
    // the pattern as large as the grid, so it has a single possible position, and a shift by one
    // cell in any direction would show.
    const std::set<int> depart = {0, 38, 526, 564, 565, 566, 604, 1092, 1130};
    char texte[kTailleMotif];
    ecrire("depart", std::string(texte, FormaterMotif(grille(depart).data(), texte, sizeof texte)));
    std::string precedent = "depart";
    // Each format is read from the file the previous one wrote. The order varies, so rle, cells
    // and life106 are each read and written twice, next to different formats.
    for (const char* format : {"rle", "cells", "life106", "rle", "life106", "cells", "jeuvie"}) {
        ChildRun r = motif({"--to", format, precedent});
        ASSERT_EQ(r.status, 0) << format << ": " << r.errors;
        // The length of the previous name keeps the names apart: "depart" has 6 letters, giving
        // par.rle6, then par.cells8. None of them ends in a format's usual extension.
        std::string nom = std::string("par.") + format + std::to_string(precedent.size());
        ecrire(nom, r.output);
        LoadedGame partie = play_loaded(dossier_.path(), nom);
        EXPECT_EQ(partie.run.status, 0) << format;
        ASSERT_FALSE(partie.pictures.empty()) << format;
        // The first picture is the start, before any generation is played, so it must hold exactly
        // the original cells.
        EXPECT_EQ(partie.pictures[0], depart) << "choice 1 on the " << format << " file";
        precedent = nom;
    }
    // The chain ends in the format it began with, so the files can be compared byte for byte and
    // not only by their cells.
    EXPECT_EQ(read_file(chemin(precedent)), read_file(chemin("depart")));
}

// Refused in choice 1: the game's message, status 1, and no game at all.
TEST_F(Convertisseur, Choice1RefusesABadFileOfAnyFormat) {
    const char* const mauvais[] = {
        "x = 2, y = 1\n3o!\n",         // the header lies
        "x = 40, y = 1\no!\n",         // too wide
        "OOO\nOxO\n",                  // unknown character
        "#Life 1.06\n0 15\n",          // below the grid
        "#C nothing but a comment\n",  // no header
    };
    for (const char* texte : mauvais) {
        ecrire("mauvais", texte);
        LoadedGame partie = play_loaded(dossier_.path(), "mauvais");
        const ChildRun& r = partie.run;
        EXPECT_EQ(r.status, 1) << texte;
        const std::string fin = "\nDonnee non valide ! ";
        // Fatal, because the subtraction on the next line is unsigned and would wrap around on a
        // shorter output.
        ASSERT_GE(r.output.size(), fin.size()) << texte;
        // Only the end is compared: the menu's own text comes before the message, and nothing may
        // follow it.
        EXPECT_EQ(r.output.substr(r.output.size() - fin.size()), fin) << texte;
        EXPECT_TRUE(partie.pictures.empty()) << texte << ": a game was played";
    }
}

}  // namespace
