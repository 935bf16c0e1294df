// editeur_clavier_test: the editor used with the keys alone, headless. A
// save writes the format its name's extension says (the file's bytes), and
// the save dialog says so when another is chosen; the panel's controls
// answer their keys (1 to 4, v, g); every dialog moves its yellow frame
// with Tab and Shift+Tab in its order, chooses in its list with the arrows
// and presses the framed button with Enter; the help panel holds every key
// on pages that turn; the status line's words on the game follow where the
// start came from. The built program, played by a script under the null
// video backend, takes Shift+Tab as the PC's extended key 15.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "editeur_fixture.h"
#include "fenetres.h"
#include "fichiers.h"
#include "platform/graphics.h"
#include "regle/graine.h"
#include "regle/grille.h"
#include "support/files.h"
#include "support/grid.h"
#include "support/program.h"
#include "texte_destin.h"
#include "textes.h"

namespace {

using namespace editeur_essai;

Grille depart_de_graine(int32_t graine) {
    Grille g{};
    DepartDeGraine(graine, g.data());
    return g;
}

class Clavier : public EditeurFixture {
  protected:
    TempFolder dossier{"edt-clavier-"};

    std::string format_montre() {
        char choix[20];
        e.dlg_sauver.liste.obtenir_choix(choix);
        return choix;
    }
    // The save's warning on the screen: its two lines in red, or its zone all cyan.
    ::testing::AssertionResult avis_montre(const std::string& l1, const std::string& l2) {
        auto r = ecrit(d::dialogue_avis.x, d::dialogue_avis.y, l1, d::couleur_avis);
        if (r)
            r = ecrit(d::dialogue_avis.x, d::dialogue_avis.y + d::interligne, l2, d::couleur_avis);
        return r;
    }
    bool sans_avis() {
        for (int y = d::zone_avis.y1; y <= d::zone_avis.y2; ++y)
            for (int x = d::zone_avis.x1; x <= d::zone_avis.x2; ++x)
                if (px(x, y) != d::couleur_fond_fenetre) return false;
        return true;
    }
};

// --- the format follows the name ---------------------------------------------------------

// The centre cell alone, saved by F2, the name typed and Enter: the bytes the
// extension's format has, whatever its case; any other name, the game's.
TEST_F(Clavier, ASaveWritesTheFormatItsNameSays) {
    ASSERT_EQ(mkdir((dossier / "k.rle").c_str(), 0700), 0);
    struct Cas {
        const char* nom;
        FormatMotif format;
        std::string debut;  // what the file begins with
    };
    const std::string ligne_vide = std::string(39, '.') + "\n";
    const Cas cas[] = {
        {"a.rle", FormatMotif::Rle, "x = 39, y = 29, rule = B345678/S2:P39,29\n"},
        {"b.RLE", FormatMotif::Rle, "x = 39, y = 29"},
        {"c.cells", FormatMotif::Cells, ligne_vide + ligne_vide},
        {"d.Cells", FormatMotif::Cells, ligne_vide},
        {"e.lif", FormatMotif::Life106, "#Life 1.06\n0 0\n"},
        {"f.life", FormatMotif::Life106, "#Life 1.06\n0 0\n"},
        {"g.LIF", FormatMotif::Life106, "#Life 1.06\n"},
        {"h.txt", FormatMotif::Jeuvie, "565 "},
        {"i", FormatMotif::Jeuvie, "565 "},
        {"j.rle.txt", FormatMotif::Jeuvie, "565 "},
        {".rle", FormatMotif::Jeuvie, "565 "},     // a hidden file's name, no extension
        {"k.rle/l", FormatMotif::Jeuvie, "565 "},  // the folder's extension is not the file's
        {"m.", FormatMotif::Jeuvie, "565 "},
    };
    touche('x');  // the cursor starts on the centre cell
    ASSERT_EQ(e.m.cellule(kCentre), 1);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        std::string nom = dossier / c.nom;
        etendue(kF2);
        ASSERT_EQ(e.mode, Mode::sauver);
        effacer_nom(e.dlg_sauver);
        taper(nom);
        EXPECT_EQ(format_montre(), NomFormat(c.format)) << "the list follows the name";
        EXPECT_TRUE(sans_avis());
        touche(kEntree);
        ASSERT_EQ(e.mode, Mode::normal);
        std::string lu = read_file(nom);
        EXPECT_EQ(lu, EcrireMotif(e.m.grille(), c.format));
        EXPECT_EQ(lu.substr(0, c.debut.size()), c.debut);
        if (c.format == FormatMotif::Jeuvie) {
            EXPECT_EQ(lu, "565 ");
        }
    }
}

// Ctrl+S writes the format the file's name says, whatever the file held;
// a name that says none keeps the format it was read in.
TEST_F(Clavier, CtrlSWritesTheFormatTheOpenedNameSays) {
    struct Cas {
        const char* nom;
        const char* contenu;
        FormatMotif format;
    };
    const Cas cas[] = {
        {"liste.rle", "565 ", FormatMotif::Rle},
        {"dessin.cells", "#Life 1.06\n0 0\n", FormatMotif::Cells},
        {"sans-extension", "x = 1, y = 1\no!\n", FormatMotif::Rle},
        {"jeu.txt", "565 ", FormatMotif::Jeuvie},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        std::string nom = dossier / c.nom;
        write_file(nom, c.contenu);
        ASSERT_TRUE(editeur_ouvrir(e, nom.c_str()));
        cliquer(centre(0));
        touche(kCtrlS);
        ASSERT_EQ(e.mode, Mode::normal);
        EXPECT_EQ(read_file(nom), EcrireMotif(grille({0, kCentre}).data(), c.format));
    }
}

// Another format chosen with the keys (Tab to the list, the arrows) is
// saved, and the dialog says the name announces another one until the two
// agree again; typing the name makes the list follow it again; the dialog
// shown again for that file says it at once.
TEST_F(Clavier, AFormatOtherThanTheNamesIsSavedWithAWarning) {
    touche('x');
    std::string nom = dossier / "w.rle";
    etendue(kF2);
    taper(nom);
    ASSERT_EQ(format_montre(), "RLE");
    touche(kTab);
    EXPECT_TRUE(encadre(e.dlg_sauver.liste));
    etendue(kBas);
    EXPECT_EQ(format_montre(), "texte (.cells)");
    const std::string l1 = std::string(textes::avis_nom) + "RLE,";
    EXPECT_TRUE(avis_montre(l1, std::string(textes::avis_choix) + "texte (.cells)"));
    etendue(kHaut);
    EXPECT_EQ(format_montre(), "RLE");
    EXPECT_TRUE(sans_avis());
    etendue(kHaut);
    etendue(kHaut);  // no further than the list's first
    EXPECT_EQ(format_montre(), "jeuvie");
    EXPECT_TRUE(avis_montre(l1, std::string(textes::avis_choix) + "jeuvie"));
    taper("x");  // w.rlex: a name that says nothing, the game's format
    EXPECT_TRUE(encadre(e.dlg_sauver.nom)) << "typing takes the keys back to the name";
    touche(kRetour);
    EXPECT_EQ(format_montre(), "RLE") << "the list follows the name again";
    EXPECT_TRUE(sans_avis());
    etendue(kBas);
    etendue(kBas);
    etendue(kBas);
    etendue(kBas);  // no further than the list's last
    EXPECT_EQ(format_montre(), "Life 1.06");
    touche(kEntree);
    ASSERT_EQ(e.mode, Mode::normal);
    EXPECT_EQ(read_file(nom), EcrireMotif(e.m.grille(), FormatMotif::Life106));
    etendue(kF2);  // that file again: what Ctrl+S would write, and the warning
    EXPECT_EQ(format_montre(), "Life 1.06");
    EXPECT_TRUE(avis_montre(l1, std::string(textes::avis_choix) + "Life 1.06"));
    touche(kEchap);
    // The mouse's choice warns as well.
    etendue(kF2);
    d::Point champ{int16_t(d::dialogue_liste.x + 40), int16_t(d::dialogue_liste.y + 8)};
    cliquer(champ);
    cliquer({champ.x, int16_t(d::dialogue_liste.y + 18 + 10 * 1 + 4)});  // RLE
    EXPECT_EQ(format_montre(), "RLE");
    EXPECT_TRUE(sans_avis());
    cliquer(champ);
    cliquer({champ.x, int16_t(d::dialogue_liste.y + 18 + 10 * 2 + 4)});  // texte (.cells)
    EXPECT_TRUE(avis_montre(l1, std::string(textes::avis_choix) + "texte (.cells)"));
    touche(kEchap);
}

// --- the panel's controls by their keys ---------------------------------------------------

TEST_F(Clavier, TheDigitsChooseTheSpeedAsItsRadioButtonsDo) {
    const Vitesse vitesses[] = {Vitesse::jeu, Vitesse::demi, Vitesse::dixieme, Vitesse::maximale};
    for (int i : {3, 1, 2, 0}) {
        SCOPED_TRACE(i + 1);
        touche('1' + i);
        EXPECT_EQ(e.m.vitesse(), vitesses[i]);
        for (int k = 0; k < kVitesses; ++k)  // the dot of the radio chosen, black on its white disc
            EXPECT_EQ(px(d::radios_x[k], d::radios_y[k]), k == i ? 0 : 15) << "radio " << k + 1;
    }
    EXPECT_EQ(DelaiMs(e.m.vitesse()), 2200u) << "1 is the game's pace";
    touche('5');
    touche('0');
    EXPECT_EQ(e.m.vitesse(), Vitesse::jeu) << "no fifth speed";
}

TEST_F(Clavier, VChecksAndClearsTheStopOnAnEmptyGrid) {
    d::Point croix{int16_t(d::arret.x + 1), int16_t(d::arret.y + 1)};  // its cross's first pixel
    ASSERT_EQ(e.arret.obtenir_actif(), 1);
    touche('v');
    EXPECT_EQ(e.arret.obtenir_actif(), 0);
    EXPECT_EQ(px(croix.x, croix.y), 15);
    touche('4');
    touche('x');  // alone, the centre cell dies at once
    touche(kEntree);
    aller(kRepos);
    EXPECT_GE(e.m.generation(), 1);
    EXPECT_TRUE(e.m.en_marche()) << "unchecked, the run goes on over the empty grid";
    touche(kEntree);
    touche('v');
    EXPECT_EQ(e.arret.obtenir_actif(), 1);
    EXPECT_EQ(px(croix.x, croix.y), 0);
    touche(18);  // Ctrl+R: back to the live start
    touche(kEntree);
    aller(kRepos);
    EXPECT_FALSE(e.m.en_marche()) << "checked again, the run stops on it";
}

// g: the field framed in yellow takes the digits (the first in place of what
// it shows, five at most), Enter draws that seed's start and stays, Escape
// gives the keys back to the grid with the field as at the last Enter.
TEST_F(Clavier, GPutsTheKeysInTheSeedField) {
    std::snprintf(e.graine.txt, sizeof e.graine.txt, "4321");
    touche('g');
    EXPECT_TRUE(encadre(e.graine));
    EXPECT_EQ(e.message, textes::graine_clavier);
    taper("2718");
    EXPECT_STREQ(e.graine.txt, "2718");
    touche(kEntree);
    EXPECT_EQ(de(e.m.grille()), depart_de_graine(2718));
    EXPECT_TRUE(encadre(e.graine)) << "Enter draws and the keys stay there";
    taper("1234567");
    EXPECT_STREQ(e.graine.txt, "12345");
    touche(kRetour);
    EXPECT_STREQ(e.graine.txt, "1234");
    touche('x');  // not a digit: nothing, the grid is not the keys' now
    EXPECT_EQ(de(e.m.grille()), depart_de_graine(2718));
    touche(kEchap);
    EXPECT_STREQ(e.graine.txt, "2718");
    EXPECT_TRUE(sans_cadre(e.graine));
    EXPECT_EQ(e.message, "");
    EXPECT_EQ(e.mode, Mode::normal) << "Escape leaves the field, it does not ask to quit";
    touche(kCtrlZ);
    EXPECT_EQ(e.m.population(), 0);
    touche('x');
    EXPECT_EQ(e.m.cellule(kCentre), 1) << "the keys are the grid's again";
    // A press of the mouse leaves the field too, as Escape does.
    touche('g');
    taper("99");
    cliquer(centre(0));
    EXPECT_STREQ(e.graine.txt, "2718");
    EXPECT_TRUE(sans_cadre(e.graine));
    EXPECT_EQ(e.m.cellule(0), 1);
}

// --- Tab, Shift+Tab, Enter in every dialog ----------------------------------------------

struct Dialogue {
    const char* nom;
    Mode mode;
    std::function<std::vector<objet*>(Editeur&)> ordre;
};

void PrintTo(const Dialogue& dlg, std::ostream* os) { *os << dlg.nom; }

const Dialogue kDialogues[] = {
    {"open", Mode::ouvrir,
     [](Editeur& e) -> std::vector<objet*> {
         return {&e.dlg_ouvrir.nom, &e.dlg_ouvrir.liste, &e.dlg_ouvrir.suite, &e.dlg_ouvrir.bt1,
                 &e.dlg_ouvrir.bt2};
     }},
    {"save", Mode::sauver,
     [](Editeur& e) -> std::vector<objet*> {
         return {&e.dlg_sauver.nom, &e.dlg_sauver.liste, &e.dlg_sauver.bt1, &e.dlg_sauver.bt2};
     }},
    {"replace", Mode::remplacer,
     [](Editeur& e) -> std::vector<objet*> {
         return {&e.dlg_remplacer.bt1, &e.dlg_remplacer.bt2};
     }},
    {"quit", Mode::quitter,
     [](Editeur& e) -> std::vector<objet*> {
         return {&e.dlg_quitter.bt1, &e.dlg_quitter.bt2};
     }},
    {"refusal", Mode::message,
     [](Editeur& e) -> std::vector<objet*> { return {&e.dlg_message.bt1}; }},
};

class Dialogues : public Clavier, public ::testing::WithParamInterface<Dialogue> {
  protected:
    void ouvrir(Mode m) {
        switch (m) {
            case Mode::ouvrir:
                touche(kCtrlO);
                break;
            case Mode::sauver:
                etendue(kF2);
                break;
            case Mode::remplacer:
                write_file(dossier / "la", "ancien");
                etendue(kF2);
                taper(dossier / "la");
                touche(kEntree);
                break;
            case Mode::quitter:
                touche(kEchap);
                break;
            default:
                touche(kCtrlO);
                taper(dossier / "absent");
                touche(kEntree);
                break;
        }
    }
    // Only the i-th of the order framed.
    ::testing::AssertionResult seul_encadre(const std::vector<objet*>& ordre, size_t i) {
        for (size_t k = 0; k < ordre.size(); ++k)
            if (k == i ? !encadre(*ordre[k]) : !sans_cadre(*ordre[k]))
                return ::testing::AssertionFailure()
                       << "widget " << k << " of the order, the frame on " << i;
        return ::testing::AssertionSuccess();
    }
};

// The frame starts on the first, goes round with Tab and back with
// Shift+Tab; Escape closes and leaves the screen as it was.
TEST_P(Dialogues, TabAndShiftTabGoRoundTheirOrder) {
    const Dialogue& dlg = GetParam();
    touche('x');
    const Screen avant = screen();
    ouvrir(dlg.mode);
    ASSERT_EQ(e.mode, dlg.mode);
    std::vector<objet*> ordre = dlg.ordre(e);
    size_t n = ordre.size();
    EXPECT_TRUE(seul_encadre(ordre, 0));
    for (size_t k = 1; k <= n + 1; ++k) {
        touche(kTab);
        EXPECT_TRUE(seul_encadre(ordre, k % n)) << "Tab " << k;
    }
    for (size_t k = 1; k <= n + 1; ++k) {
        etendue(kMajTab);
        EXPECT_TRUE(seul_encadre(ordre, (n + 1 - k) % n)) << "Shift+Tab " << k;
    }
    EXPECT_EQ(e.mode, dlg.mode);
    touche(kEchap);
    EXPECT_EQ(e.mode, Mode::normal);
    aller(kRepos);
    EXPECT_TRUE(screen_equals(avant));
}

INSTANTIATE_TEST_SUITE_P(EveryDialog, Dialogues, ::testing::ValuesIn(kDialogues),
                         [](const auto& info) { return std::string(info.param.nom); });

// Enter presses the framed button, as its click does; Space too.
TEST_F(Clavier, EnterPressesTheFramedButton) {
    touche('x');
    std::string nom = dossier / "p";
    etendue(kF2);
    taper(nom);
    for (int k = 0; k < 3; ++k) touche(kTab);  // « Annuler »
    touche(kEntree);
    EXPECT_EQ(e.mode, Mode::normal);
    EXPECT_FALSE(FichierExiste(nom.c_str())) << "« Annuler » saves nothing";
    etendue(kF2);
    taper(nom);
    touche(kTab);
    touche(kTab);  // « Enregistrer »
    touche(' ');
    EXPECT_EQ(read_file(nom), "565 ");
    cliquer(centre(0));
    etendue(kF2);  // the same name: « Remplacer ? », then « Non »
    touche(kEntree);
    ASSERT_EQ(e.mode, Mode::remplacer);
    touche(kTab);
    touche(kEntree);
    EXPECT_EQ(e.mode, Mode::normal);
    EXPECT_EQ(read_file(nom), "565 ");
    touche(kEchap);  // « Quitter l'éditeur ? », « Non »
    ASSERT_EQ(e.mode, Mode::quitter);
    touche(kTab);
    EXPECT_EQ(touche(kEntree), Etape::continuer);
    EXPECT_EQ(e.mode, Mode::normal);
    touche(kCtrlO);  // « Suite »: the catalogue's next ten
    touche(kTab);
    touche(kTab);
    ASSERT_TRUE(encadre(e.dlg_ouvrir.suite));
    touche(kEntree);
    EXPECT_EQ(e.mode, Mode::ouvrir);
    EXPECT_EQ(e.page, 1);
    touche(kEchap);
}

// Up and Down choose in the catalogue, page after page, the name following;
// Enter opens the one chosen.
TEST_F(Clavier, TheArrowsChooseInTheCatalogue) {
    touche(kCtrlO);
    ASSERT_GT(e.catalogue.size(), 11u);
    etendue(kBas);
    EXPECT_TRUE(encadre(e.dlg_ouvrir.liste)) << "the arrows take the keys to the list";
    EXPECT_EQ(e.dlg_ouvrir.saisie, e.catalogue[0]);
    for (int k = 0; k < 10; ++k) etendue(kBas);
    EXPECT_EQ(e.dlg_ouvrir.saisie, e.catalogue[10]);
    EXPECT_EQ(e.page, 1);
    char choix[20];
    e.dlg_ouvrir.liste.obtenir_choix(choix);
    EXPECT_EQ(std::string(choix), e.catalogue[10].substr(0, 19));
    etendue(kHaut);
    EXPECT_EQ(e.dlg_ouvrir.saisie, e.catalogue[9]);
    EXPECT_EQ(e.page, 0);
    touche(kEntree);
    EXPECT_EQ(e.mode, Mode::normal);
    EXPECT_EQ(e.fichier, e.catalogue[9]);
    Ouverture o = OuvrirFichier(e.catalogue[9].c_str());
    ASSERT_TRUE(o.ok);
    EXPECT_EQ(de(e.m.grille()), de(o.grille));
}

// --- the help panel ------------------------------------------------------------------------

// Every key is on its pages: each line fits the panel, each page its lines,
// no page begins inside an entry, and the panel's saved area is one the
// library can hold (over 64 KiB it would save nothing and leave the panel
// on the screen).
TEST(Aide, HoldsEveryKeyOnPagesThatFit) {
    std::string tout;
    for (const char* ligne : textes::aide_lignes) {
        EXPECT_LE(std::strlen(ligne), d::panneau_colonnes) << ligne;
        tout += std::string(ligne) + "\n";
    }
    for (const char* touche : {"Clic gauche",
                               "clic droit",
                               "Fl\x8A"
                               "ches",
                               "x :",
                               "Entr\x82"
                               "e :",
                               "Espace",
                               "Ctrl+R",
                               "Ctrl+Z ou u",
                               "Ctrl+Y",
                               "Suppr",
                               "h :",
                               "Ctrl+O",
                               "Ctrl+S",
                               "F2",
                               "F1",
                               "\x90"
                               "chap",
                               "1 2 3 4",
                               "v :",
                               "g :",
                               "Tab",
                               "Maj+Tab",
                               "haut, bas",
                               "Retour arri\x8A"
                               "re"})
        EXPECT_NE(tout.find(touche), std::string::npos) << touche;
    std::vector<size_t> debuts = debuts_des_pages(d::panneau_lignes);
    ASSERT_GE(debuts.size(), 2u);
    EXPECT_EQ(debuts.front(), 0u);
    EXPECT_EQ(debuts.back(), std::size(textes::aide_lignes));
    for (size_t p = 0; p + 1 < debuts.size(); ++p) {
        EXPECT_GT(debuts[p + 1], debuts[p]);
        EXPECT_LE(debuts[p + 1] - debuts[p], size_t(d::panneau_lignes));
        EXPECT_NE(std::strncmp(textes::aide_lignes[debuts[p]], "  ", 2), 0) << "page " << p;
    }
    EXPECT_GT(imagesize(d::panneau.x, d::panneau.y, d::panneau.x + d::panneau_l,
                        d::panneau.y + d::panneau_h),
              0);
}

// Whatever the lines a page, from the longest entry's up, each page holds
// whole entries and as many as fit.
TEST(Aide, PagesKeepAnEntryWhole) {
    const size_t n = std::size(textes::aide_lignes);
    auto suite = [&](size_t i) {
        return i < n && std::strncmp(textes::aide_lignes[i], "  ", 2) == 0;
    };
    size_t longue = 0;
    for (size_t i = 0, debut = 0; i <= n; ++i)
        if (!suite(i)) {
            longue = std::max(longue, i - debut);
            debut = i;
        }
    ASSERT_GE(longue, 2u);
    for (size_t lignes = longue; lignes <= 25; ++lignes) {
        SCOPED_TRACE(lignes);
        std::vector<size_t> debuts = debuts_des_pages(lignes);
        EXPECT_EQ(debuts.back(), n);
        for (size_t p = 0; p + 1 < debuts.size(); ++p) {
            EXPECT_FALSE(suite(debuts[p])) << "page " << p;
            EXPECT_LE(debuts[p + 1] - debuts[p], lignes) << "page " << p;
            size_t entree_suivante =
                debuts[p + 1] + 1;  // the next page's first entry would not fit
            while (suite(entree_suivante)) ++entree_suivante;
            if (p + 2 < debuts.size()) {
                EXPECT_GT(entree_suivante - debuts[p], lignes) << "page " << p;
            }
        }
    }
}

// Where texts show on rows of their own (a terminal in half blocks puts a
// text on the row under its glyphs' middle), each line of a page has a row
// of its own, the next row each, its glyphs inside it, between the title's
// row and the foot's;
// rows no taller than the lines' spacing, and pixels, keep the panel's 19
// lines 12 apart.
TEST(Aide, OneLineARowWhereTheScreenShowsFewRows) {
    struct Cas {
        int rangees;
        size_t lignes;
    };
    auto rangee = [](int y, int rangees) { return (y + 4) * rangees / 480; };
    for (Cas c : {Cas{25, 13}, Cas{24, 12}, Cas{30, 15}, Cas{39, 19}}) {
        SCOPED_TRACE(c.rangees);
        PasDeLAide pas = pas_de_l_aide(c.rangees);
        EXPECT_EQ(pas.lignes, c.lignes);
        int titre = rangee(d::panneau.y + 5, c.rangees);
        int pied = rangee(d::panneau.y + d::panneau_h - d::panneau_pied_dy + 7, c.rangees);
        int premiere = rangee(pas.y(0), c.rangees);
        EXPECT_GT(premiere, titre);
        for (size_t k = 0; k < pas.lignes; ++k) {
            int y = pas.y(k);
            EXPECT_EQ(rangee(y, c.rangees), premiere + int(k)) << "line " << k;
            EXPECT_EQ(y * c.rangees / 480, (y + 7) * c.rangees / 480) << "line " << k << " straddles";
            EXPECT_LT(rangee(y, c.rangees), pied) << "line " << k;
        }
        std::vector<size_t> debuts = debuts_des_pages(pas.lignes);
        EXPECT_EQ(debuts.back(), std::size(textes::aide_lignes));
    }
    for (int rangees : {0, 40, 50}) {
        PasDeLAide pas = pas_de_l_aide(rangees);
        EXPECT_EQ(pas.lignes, size_t(d::panneau_lignes)) << rangees;
        for (size_t k = 0; k < pas.lignes; ++k)
            EXPECT_EQ(pas.y(k), d::panneau.y + d::panneau_ligne_dy + d::interligne * int(k)) << rangees;
    }
}

class AideEcran : public Clavier {
  protected:
    // The page's first line and its foot, in black on the panel.
    ::testing::AssertionResult page_montree(int page) {
        std::vector<size_t> debuts = debuts_des_pages(d::panneau_lignes);
        int x = d::panneau.x + d::panneau_ligne_dx, y = d::panneau.y + d::panneau_ligne_dy;
        auto r = ecrit(x, y, textes::aide_lignes[debuts[size_t(page)]], 0);
        if (!r) return r;
        int pages = int(debuts.size()) - 1;
        char pied[100];
        std::snprintf(pied, sizeof pied,
                      page + 1 < pages ? textes::aide_pied : textes::aide_pied_fin, page + 1,
                      pages);
        return ecrit(x, d::panneau.y + d::panneau_h - d::panneau_pied_dy + 7, pied, 0);
    }
};

// Tab, Shift+Tab and the arrows turn the pages, round; a click on the panel
// turns to the next, on the last one it puts the panel away; any other key
// puts it away; the screen is as it was.
TEST_F(AideEcran, TabAndAClickTurnThePages) {
    int pages = e.panneau.pages();
    ASSERT_GE(pages, 2);
    const Screen avant = screen();
    etendue(kF1);
    EXPECT_TRUE(page_montree(0));
    touche(kTab);
    EXPECT_TRUE(page_montree(1));
    etendue(kMajTab);
    EXPECT_TRUE(page_montree(0));
    etendue(kMajTab);
    EXPECT_TRUE(page_montree(pages - 1)) << "round to the last";
    etendue(kBas);
    EXPECT_TRUE(page_montree(0));
    touche(kEchap);
    EXPECT_EQ(e.mode, Mode::normal);
    EXPECT_TRUE(screen_equals(avant));
    etendue(kF1);
    d::Point dedans{int16_t(d::panneau.x + 200), int16_t(d::panneau.y + 100)};
    for (int p = 1; p < pages; ++p) {
        cliquer(dedans);
        EXPECT_TRUE(page_montree(p));
    }
    cliquer(dedans);
    EXPECT_EQ(e.mode, Mode::normal);
    aller(kRepos);
    EXPECT_TRUE(screen_equals(avant));
    etendue(kF1);
    touche('q');
    EXPECT_EQ(e.mode, Mode::normal) << "any other key puts it away";
}

// --- the game's words follow where the start came from -------------------------------------

TEST(ParolesDuJeu, ForHowTheGameWouldPlayIt) {
    Destin d;
    d.images = 20;
    d.offre = true;
    char texte[kTailleTexte];
    TexteJeu(d, Partie::chargee, texte);
    EXPECT_STREQ(texte, "depuis un fichier (choix 1), le jeu montrerait 21 images");
    TexteJeu(d, Partie::hasard, texte);
    EXPECT_STREQ(texte, "le jeu montrerait 21 images, puis l'offre de sauvegarde");
    d.images = 3;
    d.offre = false;
    TexteJeu(d, Partie::chargee, texte);
    EXPECT_STREQ(texte, "depuis un fichier (choix 1), le jeu montrerait 4 images");
    TexteJeu(d, Partie::hasard, texte);
    EXPECT_STREQ(texte, "le jeu montrerait 4 images, sans offre de sauvegarde");
}

// A seed whose random game ends with the save offer, and one that ends before.
int32_t graine_ou(bool offre) {
    for (int32_t g = 1;; ++g)
        if (CalculerDestin(depart_de_graine(g).data()).offre == offre) return g;
}

class Paroles : public Clavier {};

// The offer is spoken of for a seed's start alone (h, « Graine »), until the
// start changes; undone, the change gives the seed's words back; the same
// pattern drawn or opened plays at choice 1, whose words never speak of it.
TEST_F(Paroles, TheOfferIsSpokenOfForASeedsStartAlone) {
    const int32_t avec = graine_ou(true), sans = graine_ou(false);
    std::string fichier = dossier / "semis";
    write_file(fichier, EcrireMotif(depart_de_graine(avec).data(), FormatMotif::Jeuvie));
    auto images = [](int32_t g) {
        return std::to_string(CalculerDestin(depart_de_graine(g).data()).images + 1);
    };
    const std::string offre =
        "Partie : le jeu montrerait " + images(avec) + " images, puis l'offre de sauvegarde";
    const std::string choix1 =
        "Partie : depuis un fichier (choix 1), le jeu montrerait " + images(avec) + " images";
    auto semer = [&](int32_t g) {
        touche('g');
        taper(std::to_string(g));
        touche(kEntree);
        touche(kEchap);
    };
    struct Cas {
        const char* quoi;
        std::function<void()> faire;
        std::string attendu;
    };
    const Cas cas[] = {
        {"h",
         [&] {
             setenv("JEUVIE_CLOCK", std::to_string(avec).c_str(), 1);
             touche('h');
             unsetenv("JEUVIE_CLOCK");
         },
         offre},
        {"the seed typed after g", [&] { semer(avec); }, offre},
        {"a seed with no offer", [&] { semer(sans); },
         "Partie : le jeu montrerait " + images(sans) + " images, sans offre de sauvegarde"},
        {"the same start opened", [&] { editeur_ouvrir(e, fichier.c_str()); }, choix1},
        {"a seed's start then a cell set and cleared",
         [&] {
             semer(avec);
             touche('x');
             touche('x');  // the seed's cells again, but drawn
         },
         choix1},
        {"those two undone",
         [&] {
             touche(kCtrlZ);
             touche(kCtrlZ);
         },
         offre},
        {"its generations",
         [&] {
             touche(' ');
             touche(' ');
         },
         offre},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        c.faire();
        EXPECT_EQ(e.etat_montre[2], c.attendu);
    }
}

}  // namespace
namespace {

// The built editor under the null video backend, played by a script of
// keys: Shift+Tab reaches it as the PC's extended key 15 (0 then 15) and
// takes the frame back from the name to « Annuler », whose Enter saves
// nothing; Tab, Tab and Shift+Tab take it to the list, Down chooses the
// next format, Enter saves it. Escape and Enter quit with status 0.
TEST(ProgrammeAuClavier, TheScriptsShiftTabIsTheExtendedKey15) {
    TempFolder dossier("edt-script-");
    write_file(dossier / "script",
               "key 120\n"   // x: the centre cell
               "key 0 60\n"  // F2
               "type a.rle\n"
               "key 0 15\n"  // Shift+Tab: round to « Annuler »
               "key 13\n"
               "key 0 60\n"
               "type b.rle\n"
               "key 9 9 0 15\n"  // Tab, Tab, Shift+Tab: the list
               "key 0 80\n"      // Down: texte (.cells)
               "key 13\n"
               "wait 200\n"
               "key 27 13\n");  // Escape asks, Enter quits
    Environment env = current_environment();
    env["JEUVIE_VIDEO"] = "none";
    env["JEUVIE_SCRIPT"] = dossier / "script";
    env.erase("JEUVIE_CLOCK");
    ChildRun r = run_program(dossier.path(), "", env, JEUVIE_EDITEUR_BINARY);
    EXPECT_EQ(r.status, 0) << r.errors;
    EXPECT_FALSE(FichierExiste((dossier / "a.rle").c_str())) << "Shift+Tab went to « Annuler »";
    EXPECT_EQ(read_file(dossier / "b.rle"),
              EcrireMotif(grille({kCentre}).data(), FormatMotif::Cells));
}

}  // namespace
