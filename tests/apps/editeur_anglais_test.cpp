// The editor under an English locale: its panel, status, fates, help, quit
// question and refusals drawn in English, in code page 437, each where the
// French stands and inside the room the layout gives it; --help in English.
// Every test of this program asks for en_US.UTF-8 before the editor's first
// text is looked up (the language is chosen then, once a process), and is
// skipped where that locale is not installed.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <string>

#include "editeur_fixture.h"
#include "langue/traduction.h"
#include "support/anglais.h"
#include "support/files.h"
#include "support/program.h"
#include "texte_destin.h"
#include "textes.h"

namespace editeur_essai {
namespace {

class EditeurAnglais : public EditeurFixture {
  protected:
    void SetUp() override {
        if (!speak_english_here()) GTEST_SKIP() << "en_US.UTF-8 is not installed (locale-gen en_US.UTF-8)";
        EditeurFixture::SetUp();
        pret_ = true;
        ASSERT_TRUE(langue::Anglais());
    }
    void TearDown() override {
        if (pret_) EditeurFixture::TearDown();
    }
    bool pret_ = false;
};

TEST_F(EditeurAnglais, ThePanelAndTheStatusAreInEnglish) {
    EXPECT_TRUE(ecrit(d::titre.x, d::titre.y, "Game of life editor", d::couleur_titre));
    EXPECT_TRUE(ecrit(d::section_vitesse.x, d::section_vitesse.y, "Speed", d::couleur_section));
    EXPECT_TRUE(ecrit(d::section_commandes.x, d::section_commandes.y, "Commands", d::couleur_section));
    EXPECT_TRUE(ecrit(d::section_fichiers.x, d::section_fichiers.y, "Files", d::couleur_section));
    EXPECT_TRUE(ecrit(d::etat_generation.x, d::etat_generation.y, "Generation 0   population 0   stopped",
                      d::couleur_libelle));
    // The bottom bar: the name at the left, the hint ending at column 78.
    EXPECT_TRUE(ecrit(d::texte_etat.x, d::texte_etat.y, "(no name)", d::couleur_conseil));
    EXPECT_TRUE(ecrit(d::texte_etat.x + 8 * 58, d::texte_etat.y, "F1: help   Esc: quit", d::couleur_conseil));
}

// A button spans 8 pixels a letter and 16 more (x to x + largeur): each English caption
// leaves its button short of the next one on its row, and of the screen.
TEST_F(EditeurAnglais, EveryButtonKeepsClearOfTheNextOne) {
    struct Rang {
        const objet& gauche;
        const objet& droite;
        int lettres;  // of the left one's caption
    };
    for (const Rang& r : {Rang{e.marche, e.pas, 3}, Rang{e.depart, e.vider, 5}, Rang{e.annuler, e.refaire, 4},
                          Rang{e.ouvrir, e.sauver, 4}, Rang{e.aide, e.quitter, 4}}) {
        EXPECT_EQ(r.gauche.obtenir_largeur(), 8 * r.lettres + 15);
        EXPECT_LT(r.gauche.obtenir_x() + r.gauche.obtenir_largeur() + 3, r.droite.obtenir_x() - 3);
    }
    EXPECT_EQ(e.pas.obtenir_largeur(), 8 * 4 + 15);  // "Step", one letter more than "Pas"
    EXPECT_LT(e.pas.obtenir_x() + e.pas.obtenir_largeur() + 3, 640);
}

TEST_F(EditeurAnglais, TheHelpIsInEnglishAndEachLineFitsThePanel) {
    etendue(kF1);
    EXPECT_TRUE(ecrit(d::panneau.x + d::panneau_ligne_dx, d::panneau.y + d::panneau_ligne_dy,
                      "Left click: set or clear a cell", d::couleur_texte_fenetre));
    for (const commun::Texte& ligne : textes::aide_lignes) {
        EXPECT_LE(std::strlen(ligne), d::panneau_colonnes) << ligne.c_str();
        EXPECT_STRNE(ligne.c_str(), ligne.francais);
        // A line that goes on with the one above does so in both languages.
        EXPECT_EQ(std::strncmp(ligne, "  ", 2) == 0, std::strncmp(ligne.francais, "  ", 2) == 0) << ligne.c_str();
    }
    etendue(kF1);
}

TEST_F(EditeurAnglais, QuittingWithChangesSaysSoInEnglish) {
    cliquer(centre(cell(3, 3)));
    touche(kEchap);
    ASSERT_EQ(e.mode, Mode::quitter);
    EXPECT_TRUE(ecrit(d::question_ligne.x, d::question_ligne.y, "Unsaved changes", d::couleur_texte_fenetre));
    touche(kEchap);
}

TEST_F(EditeurAnglais, ARefusalSaysWhyInEnglish) {
    TempFolder dossier("edt-en-");
    editeur_ouvrir(e, (dossier.path() + "/absent").c_str());
    aller(kRepos);
    ASSERT_EQ(e.mode, Mode::message);
    EXPECT_TRUE(ecrit(d::message_ligne.x, d::message_ligne.y, "File not found", d::couleur_texte_fenetre));
    touche(kEntree);
    EXPECT_EQ(e.mode, Mode::normal);
}

TEST(EditeurAnglaisDestin, TheFateAndTheGameAreSaidInEnglish) {
    if (!speak_english_here()) GTEST_SKIP() << "en_US.UTF-8 is not installed (locale-gen en_US.UTF-8)";
    char t[kTailleTexte];
    Destin d{};
    d.fin = Fin::meurt;
    d.generation = 7;
    TexteDestin(d, t);
    EXPECT_STREQ(t, "dies at generation 7");
    d.fin = Fin::periodique;
    d.periode = 2;
    d.vaisseau.trouve = true;
    d.vaisseau.periode = 4;
    TexteDestin(d, t);
    EXPECT_STREQ(t, "ship of period 4, period 2 from generation 7");
    d.images = 20;
    d.offre = true;
    TexteJeu(d, t);
    EXPECT_STREQ(t, "the game would show 21 pictures, then the offer to save");
}

TEST(EditeurAnglaisProgramme, HelpIsInEnglish) {
    if (!speak_english_here()) GTEST_SKIP() << "en_US.UTF-8 is not installed (locale-gen en_US.UTF-8)";
    TempFolder dossier("edt-en-cmd-");
    ChildRun aide = run_command(dossier.path(), {JEUVIE_EDITEUR_BINARY, "--help"});
    EXPECT_EQ(aide.status, 0);
    EXPECT_EQ(aide.output.rfind("Usage: jeuvie-editeur [FILE]\n\nThe game of life's pattern editor", 0), 0u)
        << aide.output;
    EXPECT_NE(aide.output.find("\nFILE     a pattern, read as the game's choice 1 reads it"), std::string::npos);
    for (const char* francais : {"Usage :", "éditeur", "FICHIER", "Réglages"})
        EXPECT_EQ(aide.output.find(francais), std::string::npos) << francais;
}

}  // namespace
}  // namespace editeur_essai
