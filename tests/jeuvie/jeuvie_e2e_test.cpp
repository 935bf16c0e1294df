// End-to-end tests of the built game: the program runs with a scripted
// standard input and no window, and its standard output is compared byte for
// byte with the system's texts. JEUVIE_CLOCK fixes the random start and
// JEUVIE_TRACE records the live cells of every picture.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>


#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/anglais.h"
#include "support/files.h"
#include "support/program.h"
#include "programme/options.h"

namespace {

// Clock seconds whose random game runs all twenty generations, and one whose
// game dies after its first generation.
const char kHorlogeVingt[] = "1007";
const char kHorlogeCourte[] = "1010";

const std::string kMenu =
    "\n\nBienvenue dans le jeu de la vie ! \n\n Que voulez-vous faire ? \n0 - Lancer le jeu"
    "\n1 - Charger\n2 - A Propos \n9 - Quitter\n\nVotre choix : ";
const std::string kErreurMenu = "\n\nErreur de frappe ! \n";
const std::string kAPropos =
    "\n\n                      A PROPOS DU JEU DE LA VIE\n\n"
    "Le jeu se joue sur une grille de 39 colonnes et 29 lignes.\n"
    "A chaque generation, toutes les cellules changent en meme temps :\n\n"
    "1 - Une cellule vivante survit si elle a exactement deux voisines.\n"
    "2 - Une cellule vivante qui a moins ou plus de deux voisines meurt.\n"
    "3 - Une case vide qui a trois voisines ou plus donne naissance a     une cellule.\n\n"
    "Appuyez sur Entree pour revenir au menu...";
const std::string kQuestion =
    "\n\nVous avez la possibilit\x82  de sauvegarder la grille dans un fichier texte."
    "\nVoulez-vous le faire (o/n) : ";
const std::string kErreurOffre = "\nErreur de frappe ! \n";
const std::string kInviteSauver = "\nDonnez le nom du fichier a sauvegarder : ";
const std::string kInviteCharger = "\nDonnez le nom du fichier a charger : ";
const std::string kFichierNonValide = "\nFichier non valide !";
const std::string kDonneeNonValide = "\nDonnee non valide ! ";

// The same texts under an English locale.
const std::string kMenuAnglais =
    "\n\nWelcome to the game of life! \n\n What do you want to do? \n0 - Start the game"
    "\n1 - Load\n2 - About \n9 - Quit\n\nYour choice: ";
const std::string kErreurMenuAnglais = "\n\nTyping error! \n";
const std::string kAProposAnglais =
    "\n\n                       ABOUT THE GAME OF LIFE\n\n"
    "The game is played on a grid of 39 columns and 29 rows.\n"
    "At each generation, all the cells change at the same time:\n\n"
    "1 - A live cell survives if it has exactly two neighbours.\n"
    "2 - A live cell with fewer or more than two neighbours dies.\n"
    "3 - An empty square with three or more neighbours gives birth to a cell.\n\n"
    "Press Enter to go back to the menu...";
const std::string kQuestionAnglais =
    "\n\nYou can save the grid in a text file.\nDo you want to do it (y/n): ";
const std::string kErreurOffreAnglais = "\nTyping error! \n";
const std::string kInviteSauverAnglais = "\nGive the name of the file to save to: ";
const std::string kInviteChargerAnglais = "\nGive the name of the file to load: ";
const std::string kFichierNonValideAnglais = "\nInvalid file!";

std::string fois(const std::string& texte, int n) {
    std::string r;
    for (int i = 0; i < n; ++i) r += texte;
    return r;
}

struct Resultat {
    std::string sortie;  // standard output
    int statut;           // exit status, -1 when killed
    std::string erreurs;  // standard error
};

// A folder of its own for each run, the program's current folder.
class Partie : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_FALSE(dossier_.path().empty()); }

    std::string chemin(const std::string& nom) const { return dossier_ / nom; }
    void ecrire(const std::string& nom, const std::string& texte) const {
        write_file(chemin(nom), texte);
    }
    // The live cells of each picture shown so far.
    std::vector<std::string> images() const { return read_lines(chemin("trace")); }

    // Runs the game on the script with the environment of the tests plus env.
    Resultat jouer(const std::string& script, std::map<std::string, std::string> env = {}) const {
        Environment tout = current_environment();
        for (const char* nom : {"JEUVIE_CLOCK", "JEUVIE_TRACE", "JEUVIE_CONSOLE", "DISPLAY",
                                "WAYLAND_DISPLAY", "LANG", "LC_CTYPE"})
            tout.erase(nom);
        tout["JEUVIE_VIDEO"] = "none";
        tout["JEUVIE_DELAY_SCALE"] = "0";
        tout["LC_ALL"] = "C";
        tout["JEUVIE_TRACE"] = chemin("trace");
        for (auto& [k, v] : env) tout[k] = v;
        ChildRun r = run_program(dossier_.path(), script, tout);
        return {r.output, r.status, r.errors};
    }

    TempFolder dossier_{"jeuvie_e2e_"};
};

// --- the menu and the About screen ---------------------------------------------

struct CasDialogue {
    const char* nom;
    std::string script;
    std::string attendu;
};

TEST_F(Partie, MenuAndAboutDialogues) {
    const CasDialogue cas[] = {
        {"quit", "9\n", kMenu},
        {"blanks around the choice", "  9 \t\n", kMenu},
        {"blank lines wait", "\n\n   \n\t\n9\n", kMenu},
        {"about until Enter", "2\n\n9\n", kMenu + kAPropos + kMenu},
        {"about takes the whole line", "2\n9 9 9\n9\n", kMenu + kAPropos + kMenu},
        {"3 to 8, 10 and -1", "3\n4\n5\n6\n7\n8\n10\n-1\n9\n",
         kMenu + fois(kErreurMenu + kMenu, 8)},
        {"letters and mixed lines", "abc\n5abc\n12 34\n0abc\n9x\n",
         kMenu + fois(kErreurMenu + kMenu, 5)},
        {"beyond 16 bits does not wrap", "65536\n65545\n-65536\n99999999999999999999\n9\n",
         kMenu + fois(kErreurMenu + kMenu, 4)},
        {"a long line is one error", std::string(5000, 'x') + "\n9\n", kMenu + kErreurMenu + kMenu},
        {"a long line leaks nothing", "0" + std::string(300, ' ') + "x\n9\n",
         kMenu + kErreurMenu + kMenu},
        {"a last line without its line end", "2\n\n9", kMenu + kAPropos + kMenu},
    };
    for (const CasDialogue& c : cas) {
        Resultat r = jouer(c.script);
        EXPECT_EQ(r.sortie, c.attendu) << c.nom;
        EXPECT_EQ(r.statut, 0) << c.nom;
        EXPECT_TRUE(images().empty()) << c.nom << ": no game expected";
    }
}

// --- the dialogue in the user's language ----------------------------------------

struct CasLangue {
    std::map<std::string, std::string> env;  // over LC_ALL=C
    bool anglais;
};

TEST_F(Partie, TheMenuSpeaksTheLocalesLanguage) {
    if (!english_locale_installed()) GTEST_SKIP() << "en_US.UTF-8 is not installed (locale-gen en_US.UTF-8)";
    const CasLangue cas[] = {
        {{}, false},
        {{{"LANGUAGE", "en"}}, false},  // C keeps the source whatever LANGUAGE says
        {{{"LC_ALL", ""}, {"LANG", "en_US.UTF-8"}}, true},
        {{{"LC_ALL", "en_US.UTF-8"}}, true},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "en_US.UTF-8"}, {"LANG", "C"}}, true},
        {{{"LC_ALL", ""}, {"LANG", "fr_FR.UTF-8"}}, false},
        {{{"LC_ALL", ""}, {"LANG", "en_US.UTF-8"}, {"LANGUAGE", "fr:en"}}, false},
        {{{"LC_ALL", ""}, {"LANG", "en_US.UTF-8"}, {"LANGUAGE", "de:en"}}, true},
        {{{"LC_ALL", ""}, {"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "C"}}, false},
    };
    for (const CasLangue& c : cas) {
        std::string nom;
        for (auto& [k, v] : c.env) nom += k + "=" + v + " ";
        Resultat r = jouer("5\n9\n", c.env);
        EXPECT_EQ(r.sortie, c.anglais ? kMenuAnglais + kErreurMenuAnglais + kMenuAnglais
                                      : kMenu + kErreurMenu + kMenu)
            << nom;
        EXPECT_EQ(r.erreurs, "") << nom;
        EXPECT_EQ(r.statut, 0) << nom;
    }
}

// Every text of the dialogue in English, y answering yes (o no longer does),
// and the save and the load doing what they do in French.
TEST_F(Partie, TheWholeDialogueInEnglish) {
    if (!english_locale_installed()) GTEST_SKIP() << "en_US.UTF-8 is not installed (locale-gen en_US.UTF-8)";
    const std::map<std::string, std::string> anglais = {
        {"LC_ALL", ""}, {"LANG", "en_US.UTF-8"}, {"JEUVIE_CLOCK", kHorlogeVingt}};
    Resultat r = jouer("2\n\n0\no\ny\nmotif\n1\n" + std::string(40, 'x') + "\nabsent\nmotif\n9\n",
                       anglais);
    EXPECT_EQ(r.sortie, kMenuAnglais + kAProposAnglais + kMenuAnglais + kQuestionAnglais +
                            kErreurOffreAnglais + kInviteSauverAnglais + kMenuAnglais +
                            kInviteChargerAnglais + "\nFile name too long!" +
                            kInviteChargerAnglais + kFichierNonValideAnglais +
                            kInviteChargerAnglais + kMenuAnglais);
    EXPECT_EQ(r.statut, 0);
    std::vector<std::string> v = images();
    ASSERT_EQ(v.size(), 42u);
    EXPECT_EQ(read_file(chemin("motif")), v[0]);
    EXPECT_EQ(r.erreurs, "absent: file not found\n");

    r = jouer("0\ny\nabsent/motif\nn\n9\n", anglais);
    EXPECT_EQ(r.sortie, kMenuAnglais + kQuestionAnglais + kInviteSauverAnglais +
                            "\nThe save failed! " + kQuestionAnglais + kMenuAnglais);
}

// The settings the game cannot use, said in English with their reasons.
TEST_F(Partie, UnusableSettingsAreSaidInEnglish) {
    if (!english_locale_installed()) GTEST_SKIP() << "en_US.UTF-8 is not installed (locale-gen en_US.UTF-8)";
    std::string trace = chemin("absent/trace");
    Resultat r = jouer("0\n9\n", {{"LC_ALL", "en_US.UTF-8"}, {"JEUVIE_CLOCK", kHorlogeCourte},
                                  {"JEUVIE_TRACE", trace}, {"JEUVIE_CONSOLE", "bogus"}});
    EXPECT_EQ(r.sortie, kMenuAnglais + kMenuAnglais);
    EXPECT_EQ(r.erreurs,
              "JEUVIE_CONSOLE=bogus unusable (valid names: window, stdio): the automatic choice "
              "taken instead\nJEUVIE_TRACE=" + trace +
                  " unusable (No such file or directory): no trace written\n");
}

// --help, --version and a refused argument in English: every part of the
// usage, the shared command line's and the game's own, within 80 columns.
TEST_F(Partie, HelpAndVersionInEnglish) {
    if (!english_locale_installed()) GTEST_SKIP() << "en_US.UTF-8 is not installed (locale-gen en_US.UTF-8)";
    auto lancer = [&](const char* argument) {
        return run_child(dossier_.path(), "", [&] {
            setenv("LC_ALL", "en_US.UTF-8", 1);
            dup2(STDOUT_FILENO, STDERR_FILENO);
            execl(JEUVIE_BINARY, "jeuvie", argument, static_cast<char*>(nullptr));
            return 123;
        });
    };
    ChildRun aide = lancer("--help");
    EXPECT_EQ(aide.status, 0);
    EXPECT_EQ(aide.output.rfind("Usage: jeuvie [--help | --version]\n\nThe game of life, ", 0), 0u);
    for (const char* partie :
         {"\nOptions:\n  --help       shows this help and quits\n"
          "  --version    shows the version and quits\n\nSettings (environment variables):\n"
          "  JEUVIE_VIDEO=sdl|terminal|none   where the 640 × 480 screen is shown: a\n",
          "  JEUVIE_TRACE=file                appends to file the live cells of each\n",
          "\nKeys: F11 full screen, F12 saves the picture as\n",
          "\nFiles: a pattern is a text file of the indices of the live cells\n"})
        EXPECT_NE(aide.output.find(partie), std::string::npos) << partie;
    for (const char* francais : {"Usage :", "Réglages", "Touches", "Fichiers", "affiche"})
        EXPECT_EQ(aide.output.find(francais), std::string::npos) << francais;
    expect_lines_within(aide.output, 80);

    ChildRun version = lancer("--version");
    EXPECT_EQ(version.output, "jeuvie " + std::string(VersionJeuvie()) + "\nCopyright (c) the authors of jeuvie, MIT licence; the "
                              "text screen's 8 × 16\nfont, from Terminus Font: SIL OFL 1.1 licence.\n");
    ChildRun refus = lancer("--vite");
    EXPECT_EQ(refus.status, 2);
    EXPECT_EQ(refus.output.rfind("jeuvie: unrecognised argument: --vite\n\nUsage: jeuvie ", 0), 0u);
}

// A copy of the game away from the build tree and from any installed tree has
// no catalogue: it says the French, and nothing about it.
TEST_F(Partie, WithoutItsCatalogueTheGameSpeaksFrenchSilently) {
    if (!english_locale_installed()) GTEST_SKIP() << "en_US.UTF-8 is not installed (locale-gen en_US.UTF-8)";
    TempFolder ailleurs{"jeuvie_sans_catalogue_"};
    std::string copie = ailleurs / "jeuvie";
    ASSERT_EQ(std::system(("cp " JEUVIE_BINARY " " + copie).c_str()), 0);
    Environment tout = current_environment();
    tout["JEUVIE_VIDEO"] = "none";
    tout["LC_ALL"] = "en_US.UTF-8";
    ChildRun r = run_program(dossier_.path(), "9\n", tout, copie.c_str());
    EXPECT_EQ(r.output, kMenu);
    EXPECT_EQ(r.errors, "");
    EXPECT_EQ(r.status, 0);
}

TEST_F(Partie, EndOfInputAtEachReadEndsWithStatus0) {
    const CasDialogue cas[] = {
        {"at the menu", "", kMenu},
        {"at the menu after blank lines", "\n\n", kMenu},
        {"at the About screen", "2\n", kMenu + kAPropos},
        {"at the save question", "0\n", kMenu + kQuestion},
        {"at the answer after an error", "0\nx\n", kMenu + kQuestion + kErreurOffre},
        {"at the name to save", "0\no\n", kMenu + kQuestion + kInviteSauver},
        {"at the name to load", "1\n", kMenu + kInviteCharger},
        {"at the name to load after a miss", "1\nabsent\n",
         kMenu + kInviteCharger + kFichierNonValide + kInviteCharger},
    };
    for (const CasDialogue& c : cas) {
        Resultat r = jouer(c.script, {{"JEUVIE_CLOCK", kHorlogeVingt}});
        EXPECT_EQ(r.sortie, c.attendu) << c.nom;
        EXPECT_EQ(r.statut, 0) << c.nom;
    }
}

// --- random games ------------------------------------------------------------------

TEST_F(Partie, AGameThatDiesEarlyGoesBackToTheMenu) {
    Resultat r = jouer("0\n9\n", {{"JEUVIE_CLOCK", kHorlogeCourte}});
    EXPECT_EQ(r.sortie, kMenu + kMenu);
    EXPECT_EQ(r.statut, 0);
    std::vector<std::string> v = images();
    ASSERT_EQ(v.size(), 2u);
    EXPECT_NE(v[0].find("565 "), std::string::npos);
    EXPECT_EQ(v[1], "");
}

TEST_F(Partie, TwentyGenerationsEndInTheOfferAndItsTypingErrors) {
    Resultat r = jouer("0\noui\nO\nx\n\n o\nn\n9\n", {{"JEUVIE_CLOCK", kHorlogeVingt}});
    EXPECT_EQ(r.sortie, kMenu + kQuestion + fois(kErreurOffre, 5) + kMenu);
    EXPECT_EQ(r.statut, 0);
    EXPECT_EQ(images().size(), 21u);
}

TEST_F(Partie, TheQuestionShowsItsAccentOnAUtf8Terminal) {
    Resultat r = jouer("0\nn\n9\n", {{"JEUVIE_CLOCK", kHorlogeVingt}, {"LC_ALL", "C.UTF-8"}});
    std::string question = kQuestion;
    question.replace(question.find('\x82'), 1, "\xC3\xA9");
    EXPECT_EQ(r.sortie, kMenu + question + kMenu);
}

TEST_F(Partie, ASavedStartPlaysTheSameGameAgainWithoutOffer) {
    Resultat r = jouer("0\no\nmotif\n1\nmotif\n9\n", {{"JEUVIE_CLOCK", kHorlogeVingt}});
    EXPECT_EQ(r.sortie, kMenu + kQuestion + kInviteSauver + kMenu + kInviteCharger + kMenu);
    EXPECT_EQ(r.statut, 0);
    std::vector<std::string> v = images();
    ASSERT_EQ(v.size(), 42u);
    EXPECT_EQ(read_file(chemin("motif")), v[0]);
    // 2 to 10 ascending indices with 565 among them, each followed by one blank
    std::istringstream debut(v[0]);
    std::string attendu;
    std::vector<int> indices;
    for (int i; debut >> i;) indices.push_back(i), attendu += std::to_string(i) + " ";
    EXPECT_EQ(v[0], attendu);
    EXPECT_TRUE(std::is_sorted(indices.begin(), indices.end()));
    EXPECT_GE(indices.size(), 2u);
    EXPECT_LE(indices.size(), 10u);
    EXPECT_TRUE(std::find(indices.begin(), indices.end(), 565) != indices.end());
    EXPECT_EQ(std::vector<std::string>(v.begin(), v.begin() + 21),
              std::vector<std::string>(v.begin() + 21, v.end()));
}

// A script written with CR LF line ends: every answer reads as with LF, the
// menu's number, the o/n answer and the file names alike, a last line
// ending in CR without its LF too.
TEST_F(Partie, CrLfLineEndsGiveTheSameAnswersAsLf) {
    Resultat r = jouer("0\r\no\r\nmotif\r\n1\r\nmotif\r\n2\r\n\r\n9\r\n",
                       {{"JEUVIE_CLOCK", kHorlogeVingt}});
    EXPECT_EQ(r.sortie, kMenu + kQuestion + kInviteSauver + kMenu + kInviteCharger + kMenu +
                            kAPropos + kMenu);
    EXPECT_EQ(r.statut, 0);
    std::vector<std::string> v = images();
    ASSERT_EQ(v.size(), 42u);
    EXPECT_EQ(read_file(chemin("motif")), v[0]) << "saved under the name without its CR";

    r = jouer("0\r\nn\r", {{"JEUVIE_CLOCK", kHorlogeVingt}});
    EXPECT_EQ(r.sortie, kMenu + kQuestion + kMenu) << "n and CR at the end of the input";
    EXPECT_EQ(r.statut, 0);
}

TEST_F(Partie, AFailedSaveOffersAgain) {
    ecrire("fichier", "1 2 3 ");
    Resultat r =
        jouer("0\no\nabsent/motif\no\nfichier/motif\nn\n9\n", {{"JEUVIE_CLOCK", kHorlogeVingt}});
    std::string echec = kInviteSauver + "\nSauvegarde impossible ! " + kQuestion;
    EXPECT_EQ(r.sortie, kMenu + kQuestion + echec + echec + kMenu);
    EXPECT_EQ(read_file(chemin("fichier")), "1 2 3 ");
}

// The window console takes the same lines from its keyboard (here the null
// backend's standard input) and shows the dialogue on its text screen: the
// same choices, the same games, the same saved file, nothing on standard
// output.
TEST_F(Partie, TheWindowConsolePlaysTheSameDialogue) {
    const std::string script = "0\nx\no\nmotif\n2\n\n1\nmotif\n9\n";
    Resultat par_stdio = jouer(script, {{"JEUVIE_CLOCK", kHorlogeVingt}});
    std::vector<std::string> images_stdio = images();
    std::string motif_stdio = read_file(chemin("motif"));
    std::remove(chemin("motif").c_str());
    std::remove(chemin("trace").c_str());

    Resultat par_fenetre =
        jouer(script, {{"JEUVIE_CLOCK", kHorlogeVingt}, {"JEUVIE_CONSOLE", "window"}});
    EXPECT_EQ(par_fenetre.statut, 0);
    EXPECT_EQ(par_fenetre.sortie, "");
    EXPECT_EQ(par_stdio.sortie, kMenu + kQuestion + kErreurOffre + kInviteSauver + kMenu +
                                    kAPropos + kMenu + kInviteCharger + kMenu);
    EXPECT_EQ(images(), images_stdio);
    EXPECT_EQ(images_stdio.size(), 42u);
    EXPECT_FALSE(motif_stdio.empty());
    EXPECT_EQ(read_file(chemin("motif")), motif_stdio);
}

TEST_F(Partie, TheWindowConsoleEndsWithStatus0AtTheEndOfInput) {
    for (const char* script : {"", "2\n", "0\n"}) {
        Resultat r = jouer(script, {{"JEUVIE_CLOCK", kHorlogeVingt}, {"JEUVIE_CONSOLE", "window"}});
        EXPECT_EQ(r.statut, 0) << script;
        EXPECT_EQ(r.sortie, "") << script;
    }
}

// --- games from pattern files --------------------------------------------------------

TEST_F(Partie, LoadingAsksAgainUntilAFileOpens) {
    ecrire("motif", "564\n565\n566\n");
    mkdir(chemin("dossier").c_str(), 0755);
    Resultat r = jouer("1\nabsent\ndossier\n" + std::string(30, 'n') + "\nmotif\n9\n");
    EXPECT_EQ(r.sortie, kMenu + kInviteCharger + kFichierNonValide + kInviteCharger +
                            kFichierNonValide + kInviteCharger + "\nNom de fichier trop long !" +
                            kInviteCharger + kMenu);
    std::vector<std::string> v = images();
    ASSERT_EQ(v.size(), 21u) << "a blinker lives twenty generations, with no offer after";
    EXPECT_EQ(v[0], "564 565 566 ");
    EXPECT_EQ(v[1], "526 565 604 ");
}

TEST_F(Partie, AnEmptyPatternShowsTwoEmptyPictures) {
    for (const char* texte : {"", "  \n\t\n"}) {
        ecrire("vide", texte);
        std::remove(chemin("trace").c_str());
        Resultat r = jouer("1\nvide\n9\n");
        EXPECT_EQ(r.sortie, kMenu + kInviteCharger + kMenu);
        EXPECT_EQ(images(), (std::vector<std::string>{"", ""}));
    }
}

TEST_F(Partie, InvalidPatternDataEndsWithStatus1) {
    for (const char* texte : {"1131", "-1", "565 a", "99999999999"}) {
        ecrire("mauvais", texte);
        Resultat r = jouer("1\nmauvais\n9\n");
        EXPECT_EQ(r.sortie, kMenu + kInviteCharger + kDonneeNonValide) << texte;
        EXPECT_EQ(r.statut, 1) << texte;
    }
    EXPECT_TRUE(images().empty()) << "no game may start";
}

// A refused file of any format: the system's texts on standard output byte
// for byte, status 1, and one line on standard error saying the file, where
// in it and what is wrong.
TEST_F(Partie, ARefusedFileSaysWhyOnStandardErrorAlone) {
    const struct {
        const char* nom;
        std::string texte;
        std::string erreur;
    } cas[] = {
        {"m", "565 1131\n", "m, ligne 1, colonne 5 : indice 1131 hors de la grille (0 à 1130)"},
        {"m.txt", "1\n2 z3\n", "m.txt, ligne 2, colonne 3 : caractère inconnu « z »"},
        {"m.rle", "#N m\nx = 3, y = 1\nooooo!\n",
         "m.rle, ligne 3, colonne 4 : l'en-tête annonce x = 3, la rangée 1 en a 4"},
        {"m.rle", "x = 3, y = 1\n5o!\n",
         "m.rle, ligne 2, colonne 1 : l'en-tête annonce x = 3, le compte 5 porte la rangée 1 à 5 "
         "cellules"},
        {"m.rle", "x = 3, y = 1\no$o!\n",
         "m.rle, ligne 2, colonne 3 : l'en-tête annonce y = 1, le motif a au moins 2 rangées"},
        {"m.rle", "x = 40, y = 1\no!\n",
         "m.rle, ligne 1 : l'en-tête annonce x = 40, la grille a 39 colonnes"},
        {"m.rle", "x = 3, y = 1\n3o\n2",
         "m.rle, ligne 3, colonne 1 : compte 2 sans rien après, le fichier finit"},
        {"m.rle", "#C rien\n", "m.rle : aucun en-tête, « x = largeur, y = hauteur » attendu"},
        {"m.cells", "!c\n" + std::string(40, 'O') + "\n",
         "m.cells, ligne 2 : 40 colonnes, la grille en a 39"},
        {"m.cells", std::string(30, 'O') + "\n" + std::string(28, '\n') + "O\n",
         "m.cells, ligne 30 : rangée 30, la grille en a 29"},
        {"m.cells", "OOO\nO.x\n", "m.cells, ligne 2, colonne 3 : caractère inconnu « x »"},
        {"m.lif", "#Life 1.06\n0 15\n",
         "m.lif, ligne 2 : la cellule (0, 15) tombe hors de la grille (x de -19 à 19, y de -14 à "
         "14)"},
    };
    for (const auto& c : cas) {
        ecrire(c.nom, c.texte);
        Resultat r = jouer("1\n" + std::string(c.nom) + "\n9\n");
        EXPECT_EQ(r.sortie, kMenu + kInviteCharger + kDonneeNonValide) << c.erreur;
        EXPECT_EQ(r.statut, 1) << c.erreur;
        EXPECT_EQ(r.erreurs, c.erreur + "\n");
    }
    EXPECT_TRUE(images().empty()) << "no game may start";
}

// A name that does not load is asked again, as always; standard error says why.
TEST_F(Partie, ANameThatDoesNotLoadSaysWhyOnStandardError) {
    ecrire("motif", "564 565 566 ");
    ASSERT_EQ(mkdir(chemin("dossier").c_str(), 0755), 0);
    Resultat r = jouer("1\nabsent\ndossier\nmotif\n9\n");
    EXPECT_EQ(r.sortie, kMenu + kInviteCharger + kFichierNonValide + kInviteCharger +
                            kFichierNonValide + kInviteCharger + kMenu);
    EXPECT_EQ(r.statut, 0);
    EXPECT_EQ(r.erreurs, "absent : fichier introuvable\ndossier : c'est un dossier\n");
}

// An RLE file of another rule loads as any other, with one line on standard
// error; the game's rule, however spelt, says nothing.
TEST_F(Partie, AnRleFileOfAnotherRuleLoadsWithAWarning) {
    const struct {
        const char* regle;
        std::string erreur;
    } cas[] = {
        {", rule = B3/S23",
         "m.rle : règle B3/S23 du fichier, le jeu suit B345678/S2 ; le motif n'évoluera pas comme "
         "prévu\n"},
        {", rule = 23/3",
         "m.rle : règle 23/3 du fichier, le jeu suit B345678/S2 ; le motif n'évoluera pas comme "
         "prévu\n"},
        {", rule = B345678/S2:P39,29", ""},
        {", rule = b345678/s2", ""},
        {", rule = S2/B876543", ""},
        {"", ""},
    };
    for (const auto& c : cas) {
        ecrire("m.rle", std::string("x = 3, y = 1") + c.regle + "\n3o!\n");
        std::remove(chemin("trace").c_str());
        Resultat r = jouer("1\nm.rle\n9\n");
        EXPECT_EQ(r.sortie, kMenu + kInviteCharger + kMenu) << c.regle;
        EXPECT_EQ(r.statut, 0) << c.regle;
        EXPECT_EQ(r.erreurs, c.erreur) << c.regle;
        std::vector<std::string> v = images();
        ASSERT_FALSE(v.empty()) << c.regle;
        EXPECT_EQ(v[0], "564 565 566 ") << c.regle;
    }
}

// --- graphics start-up failing -----------------------------------------------------

TEST_F(Partie, NoDisplayForTheWindowEndsWithStatus1) {
    ecrire("motif", "565 ");
    const CasDialogue cas[] = {
        {"random game", "0\n9\n", kMenu},
        {"loaded game", "1\nmotif\n9\n", kMenu + kInviteCharger},
    };
    for (const CasDialogue& c : cas) {
        Resultat r = jouer(c.script, {{"JEUVIE_VIDEO", "sdl"}});
        EXPECT_EQ(r.sortie, c.attendu + "Graphics error: Graphics hardware not detected\n")
            << c.nom;
        EXPECT_EQ(r.statut, 1) << c.nom;
    }
    EXPECT_TRUE(images().empty());
}

// A display name no server answers: the number's socket is not there.
std::string ecran_absent() {
    for (int n = 4321; n < 4400; ++n)
        if (access(("/tmp/.X11-unix/X" + std::to_string(n)).c_str(), F_OK) != 0)
            return ":" + std::to_string(n);
    return "";
}

// A display server that is gone: the window must not open on one of SDL's
// stand-ins that show nothing. Asked for, the window's failure is said on
// standard error, and standard output keeps exactly the graphics error line.
TEST_F(Partie, AStaleDisplayNeverGivesAnUnseenWindow) {
    std::string ecran = ecran_absent();
    ASSERT_FALSE(ecran.empty());
    Resultat r = jouer("0\n9\n", {{"JEUVIE_VIDEO", "sdl"}, {"DISPLAY", ecran}});
    EXPECT_EQ(r.sortie, kMenu + "Graphics error: Graphics hardware not detected\n");
    EXPECT_EQ(r.statut, 1);
    EXPECT_TRUE(images().empty()) << "no game may be played unseen";
    EXPECT_NE(r.erreurs.find("DISPLAY=" + ecran), std::string::npos) << r.erreurs;
    EXPECT_NE(r.erreurs.find("Fenetre impossible"), std::string::npos) << r.erreurs;
}

// The same failure said in English under an English locale.
TEST_F(Partie, TheWindowsFailureIsSaidInTheLocalesLanguage) {
    if (!english_locale_installed()) GTEST_SKIP() << "en_US.UTF-8 is not installed (locale-gen en_US.UTF-8)";
    std::string ecran = ecran_absent();
    ASSERT_FALSE(ecran.empty());
    Resultat r = jouer("0\n9\n", {{"JEUVIE_VIDEO", "sdl"}, {"DISPLAY", ecran}, {"LC_ALL", ""}, {"LANG", "en_US.UTF-8"}});
    EXPECT_EQ(r.statut, 1);
    EXPECT_NE(r.erreurs.find("No window: DISPLAY=" + ecran), std::string::npos) << r.erreurs;
    for (const char* francais : {"Fenetre", "raison inconnue", "aucun pilote"})
        EXPECT_EQ(r.erreurs.find(francais), std::string::npos) << r.erreurs;
}

// A trace file that cannot be opened is said once for the whole game; the
// game and its dialogue go on as without it.
TEST_F(Partie, ATraceThatCannotBeOpenedIsSaidOnce) {
    std::string trace = chemin("absent/trace");
    Resultat r = jouer("0\n9\n", {{"JEUVIE_CLOCK", kHorlogeCourte}, {"JEUVIE_TRACE", trace}});
    EXPECT_EQ(r.sortie, kMenu + kMenu);
    EXPECT_EQ(r.statut, 0);
    EXPECT_EQ(r.erreurs, "JEUVIE_TRACE=" + trace +
                             " inutilisable (No such file or directory) : aucune trace ecrite\n");
}

// A console the program does not know is said once; the choice is then the
// automatic one (here the standard console: the script is a pipe). Names are
// case-sensitive, as the other settings' are.
TEST_F(Partie, UnknownConsoleIsSaidOnceAndTheAutomaticOneTaken) {
    for (const char* console : {"bogus", "Window", "STDIO"}) {
        Resultat r = jouer("0\n9\n", {{"JEUVIE_CLOCK", kHorlogeCourte}, {"JEUVIE_CONSOLE", console}});
        EXPECT_EQ(r.sortie, kMenu + kMenu) << console;
        EXPECT_EQ(r.statut, 0) << console;
        EXPECT_EQ(r.erreurs, std::string("JEUVIE_CONSOLE=") + console +
                                 " inutilisable (noms valides : window, stdio) : "
                                 "le choix automatique pris a la place\n");
    }
    Resultat vide = jouer("0\n9\n", {{"JEUVIE_CLOCK", kHorlogeCourte}, {"JEUVIE_CONSOLE", ""}});
    EXPECT_EQ(vide.erreurs, "");
}

TEST_F(Partie, UnknownVideoNamesTheValidOnesOnStandardError) {
    Resultat r = jouer("0\n9\n", {{"JEUVIE_VIDEO", "bogus"}});
    EXPECT_EQ(r.sortie, kMenu + "Graphics error: Graphics hardware not detected\n");
    EXPECT_EQ(r.statut, 1);
    EXPECT_EQ(r.erreurs,
              "JEUVIE_VIDEO=bogus inutilisable (noms valides : sdl, terminal, none) : "
              "aucun affichage ne s'ouvre\n");
}

}  // namespace
