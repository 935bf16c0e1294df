// editeur_presse_papiers_test: the editor's copy and paste, driven headless
// through the simulation seam, whose clipboard stands for the screen's. A
// copy is the start pattern's RLE; a paste of each format lands where its
// reader places it, moved with the cursor, on top of the grid, as one undo
// step; a refused paste says the reader's reason (or its own) in the
// refusal's dialog and changes nothing, leaving no undo step.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <string>

#include "editeur_fixture.h"
#include "regle/grille.h"
#include "platform/events/clipboard.h"
#include "platform/graphics.h"
#include "platform/testing.h"
#include "support/grid.h"
#include "textes.h"

namespace {

using namespace editeur_essai;

constexpr int kCtrlC = 3, kCtrlV = 22, kCtrlY = 25;
constexpr int kGauche = 75, kDroite = 77, kSuppr = 83;

std::set<int> vivantes_de(const int16_t* t) { return vivantes(de(t)); }

// A glider in a 3 x 3 box: RLE and plaintext centre the box (top-left at
// column 18, row 13), Life 1.06 puts (0, 0) on the centre cell (19, 14).
const std::set<int> kPlaneur = {cell(13, 19), cell(14, 20), cell(15, 18), cell(15, 19),
                                cell(15, 20)};

class EditeurPresse : public EditeurFixture {
  protected:
    void SetUp() override {
        platform::tell_pastes(true);
        EditeurFixture::SetUp();
    }

    void TearDown() override {
        EditeurFixture::TearDown();
        platform::tell_pastes(false);
    }

    void coller(const std::string& texte) {
        sim_paste(texte.c_str());
        aller(kRepos);
    }
    // The cursor to the centre cell, by the arrows.
    void curseur_au_centre() {
        while (e.curseur / kColonnes > kCentre / kColonnes) etendue(kHaut);
        while (e.curseur / kColonnes < kCentre / kColonnes) etendue(kBas);
        while (e.curseur % kColonnes > kCentre % kColonnes) etendue(kGauche);
        while (e.curseur % kColonnes < kCentre % kColonnes) etendue(kDroite);
    }
    std::set<int> grille() const { return vivantes_de(e.m.grille()); }
    std::string dialogue() const {
        std::string s;
        for (const auto& ligne : e.dlg_message.lignes) (s += ligne) += '|';
        return s;
    }

    // A live cell's circle: its four extreme points white, its centre black.
    static bool dessinee(int16_t c) {
        d::Point p = centre(c);
        return px(p.x + 4, p.y) == 15 && px(p.x - 4, p.y) == 15 && px(p.x, p.y + 4) == 15 &&
               px(p.x, p.y - 4) == 15 && px(p.x, p.y) == 0;
    }
};

// --- the copy -------------------------------------------------------------------------

// c, C and Ctrl+C copy the start, not the generation shown, as the RLE
// writer writes the whole board; the status says so.
TEST_F(EditeurPresse, ACopyIsTheStartPatternsRle) {
    for (int c : kPlaneur) cliquer(centre(int16_t(c)));
    touche(' ');  // generation 1 shown: the start stays the glider
    ASSERT_EQ(e.m.generation(), 1);
    for (int code : {int('c'), int('C'), kCtrlC}) {
        platform::seam_clipboard().clear();
        touche(code);
        std::string rle = sim_clipboard();
        EXPECT_EQ(rle, EcrireRle(::grille(kPlaneur).data())) << code;
        int16_t relu[kCellules];
        InitGrille(relu);
        ASSERT_EQ(LireRle(rle, relu), LectureMotif::Valide) << code;
        EXPECT_EQ(vivantes_de(relu), kPlaneur) << "read back where it was drawn: " << code;
        EXPECT_EQ(e.m.generation(), 1) << "a copy changes nothing";
    }
    std::string rle = sim_clipboard();
    EXPECT_EQ(rle.substr(0, rle.find('\n')), "x = 39, y = 29, rule = B345678/S2:P39,29");
    EXPECT_EQ(e.message, textes::copie_faite);
    EXPECT_TRUE(ecrit(d::etat_message.x, d::etat_message.y, textes::copie_faite, d::couleur_titre));
}

// A copy pasted back with the cursor on the centre cell is the start again,
// in its place.
TEST_F(EditeurPresse, ACopyPastedBackLandsWhereItWas) {
    const std::set<int> dessin = {cell(0, 0), cell(2, 5), cell(27, 37), cell(28, 38), cell(14, 19)};
    for (int c : dessin) cliquer(centre(int16_t(c)));
    touche('c');
    etendue(kSuppr);
    ASSERT_TRUE(grille().empty());
    curseur_au_centre();
    coller(sim_clipboard());
    EXPECT_EQ(grille(), dessin);
}

// --- a paste of each format --------------------------------------------------------------

struct Format {
    const char* nom;
    const char* texte;
    std::set<int> vivantes;  // with the cursor on the centre cell
    const char* lu_en;       // the format's name the status gives
};

void PrintTo(const Format& f, std::ostream* os) { *os << f.nom; }

class Formats : public EditeurPresse, public ::testing::WithParamInterface<Format> {};

TEST_P(Formats, LandWhereTheReaderPlacesThemAsOneUndoStep) {
    const Format& f = GetParam();
    ASSERT_EQ(e.curseur, kCentre);
    coller(f.texte);
    ASSERT_EQ(e.mode, Mode::normal) << dialogue();
    EXPECT_EQ(grille(), f.vivantes);
    for (int c : f.vivantes) EXPECT_TRUE(dessinee(int16_t(c))) << c;
    EXPECT_EQ(e.message, std::string(textes::colle) + f.lu_en);
    EXPECT_EQ(e.m.historique().annulables(), 1u);
    touche(kCtrlZ);
    EXPECT_TRUE(grille().empty());
    for (int c : f.vivantes) EXPECT_FALSE(dessinee(int16_t(c))) << c;
    touche(kCtrlY);
    EXPECT_EQ(grille(), f.vivantes);
}

INSTANTIATE_TEST_SUITE_P(
    Coller, Formats,
    ::testing::Values(
        Format{"rle", "x = 3, y = 3\nbo$2bo$3o!\n", kPlaneur, "RLE"},
        Format{"rle_crlf_with_comments", "#N Glider\r\n#C a comment\r\nx = 3, y = 3, rule = B3/S23\r\nbo$2bo$3o!\r\n",
               kPlaneur, "RLE"},
        Format{"plaintext", "!Name: Glider\n.O.\n..O\nOOO\n", kPlaneur, "texte (.cells)"},
        Format{"plaintext_without_header", "  .O.\n..O\nOOO", kPlaneur, "texte (.cells)"},
        Format{"life106", "#Life 1.06\n0 -1\n1 0\n-1 1\n0 1\n1 1\n", kPlaneur, "Life 1.06"},
        Format{"game_list", "565 566 567\n", {565, 566, 567}, "jeuvie"}),
    [](const ::testing::TestParamInfo<Format>& info) { return std::string(info.param.nom); });

// The cursor moved, the pattern moves as far; it is set on top of the grid,
// and a paste at a later generation makes that grid and the pattern the
// start, at 0; its undo gives that generation back.
TEST_F(EditeurPresse, APasteFollowsTheCursorOnTopOfTheGrid) {
    for (int c : {cell(2, 4), cell(2, 5), cell(2, 6)}) cliquer(centre(c));
    touche(' ');  // the row turns upright
    const std::set<int> debout = {cell(1, 5), cell(2, 5), cell(3, 5)};
    ASSERT_EQ(grille(), debout);
    for (int i = 0; i < 3; ++i) etendue(kBas);
    for (int i = 0; i < 3; ++i) etendue(kGauche);
    ASSERT_EQ(e.curseur, cell(5, 3));
    coller("x = 3, y = 3\nbo$2bo$3o!\n");
    std::set<int> attendu = debout;
    for (int c : {cell(4, 3), cell(5, 4), cell(6, 2), cell(6, 3), cell(6, 4)}) attendu.insert(c);
    EXPECT_EQ(grille(), attendu);
    EXPECT_EQ(e.m.generation(), 0);
    EXPECT_EQ(vivantes_de(e.m.depart()), attendu);
    touche(kCtrlZ);
    EXPECT_EQ(grille(), debout);
    EXPECT_EQ(e.m.generation(), 1);
}

// A paste whose cells are all live already changes nothing, and says so.
TEST_F(EditeurPresse, APasteThatAddsNothingLeavesNoUndoStep) {
    coller("x = 3, y = 3\nbo$2bo$3o!\n");
    ASSERT_EQ(e.m.historique().annulables(), 1u);
    coller("!\n.O.\n..O\n");  // its first two rows again
    EXPECT_EQ(grille(), kPlaneur);
    EXPECT_EQ(e.m.historique().annulables(), 1u);
    EXPECT_EQ(e.message, textes::colle_deja);
}

// --- refusals ------------------------------------------------------------------------------

struct Refus {
    const char* nom;
    std::string texte;
    std::string dialogue;  // the refusal's lines, each ended by '|'
};

void PrintTo(const Refus& r, std::ostream* os) { *os << r.nom; }

class Refusals : public EditeurPresse, public ::testing::WithParamInterface<Refus> {};

TEST_P(Refusals, SayWhyAndChangeNothing) {
    const Refus& r = GetParam();
    cliquer(centre(cell(3, 4)));
    curseur_au_centre();
    size_t annulables = e.m.historique().annulables();
    coller(r.texte);
    ASSERT_EQ(e.mode, Mode::message);
    char titre[30];
    e.dlg_message.obtenir_libelle(titre);
    EXPECT_STREQ(titre, textes::refus_coller);
    EXPECT_EQ(dialogue(), r.dialogue);
    EXPECT_EQ(grille(), std::set<int>{cell(3, 4)});
    EXPECT_EQ(e.m.historique().annulables(), annulables) << "a refusal left an undo step";
    touche(kEntree);
    EXPECT_EQ(e.mode, Mode::normal);
}

INSTANTIATE_TEST_SUITE_P(
    Coller, Refusals,
    ::testing::Values(
        Refus{"words", "bonjour",
              "Donn\x82" "e non valide, ligne 1, colonne 1 :|caract\x8a" "re inconnu \xae b \xaf||"},
        Refus{"bad_rle_tag", "x = 3, y = 3\nbo$2b%$3o!\n",
              "Donn\x82" "e non valide, ligne 2, colonne 6 :|caract\x8a" "re inconnu \xae % \xaf||"},
        Refus{"rle_wider_than_the_grid", "x = 40, y = 1\n40o!\n",
              "Donn\x82" "e non valide, ligne 1 : l'en-t\x88" "te|annonce x = 40, la grille a 39 colonnes||"},
        Refus{"blank", " \n\t\n", "Rien \x85" " coller : le presse-papiers est|vide||"},
        Refus{"no_live_cell", "x = 3, y = 3\n3b!\n", "Le texte coll\x82" " n'a aucune cellule|vivante||"}),
    [](const ::testing::TestParamInfo<Refus>& info) { return std::string(info.param.nom); });

// The refusal's reason is in the dialog's lines, black inside the window.
TEST_F(EditeurPresse, TheReadersReasonShowsInTheDialog) {
    coller("x = 3, y = 3\nbo$2b%$3o!\n");
    ASSERT_EQ(e.mode, Mode::message);
    EXPECT_TRUE(ecrit(d::message_ligne.x, d::message_ligne.y,
                      "Donn\x82" "e non valide, ligne 2, colonne 6 :", 0));
    EXPECT_TRUE(ecrit(d::message_ligne.x, d::message_ligne.y + d::interligne,
                      "caract\x8a" "re inconnu \xae % \xaf", 0));
    touche(kEntree);
}

// A cell that the cursor's place would put off the grid refuses the whole
// paste; so does a text the platform had to cut.
TEST_F(EditeurPresse, APasteOffTheGridOrCutIsRefused) {
    while (e.curseur / kColonnes > 0) etendue(kHaut);
    while (e.curseur % kColonnes > 0) etendue(kGauche);
    coller("x = 3, y = 3\nbo$2bo$3o!\n");  // its top row would go to row -1
    ASSERT_EQ(e.mode, Mode::message);
    EXPECT_EQ(dialogue().substr(0, 26), "Le motif sort de la grille");
    touche(kEntree);
    curseur_au_centre();
    platform::paste_arrived("x = 1, y = 1\no!\n", true);
    aller(kRepos);
    ASSERT_EQ(e.mode, Mode::message);
    EXPECT_EQ(dialogue(), "Texte coll\x82" " trop long (plus de 1 Mo)|||");
    touche(kEntree);
    EXPECT_TRUE(grille().empty());
    EXPECT_EQ(e.m.historique().annulables(), 0u);
}

// --- the other ways in ----------------------------------------------------------------------

// Ctrl+V reaching the editor as a key means the screen pastes its own way (a
// terminal's paste key): the status says which.
TEST_F(EditeurPresse, CtrlVAsAKeySaysHowToPaste) {
    touche(kCtrlV);
    EXPECT_EQ(e.message, textes::coller_terminal);
    EXPECT_TRUE(grille().empty());
}

// In a file dialog a paste's first line goes into the name, as typed.
TEST_F(EditeurPresse, APasteInAFileDialogTypesTheName) {
    touche(19);  // Ctrl+S: no name yet, the dialog asks
    ASSERT_EQ(e.mode, Mode::sauver);
    coller("motif.rle\nsecond line");
    EXPECT_EQ(e.dlg_sauver.saisie, "motif.rle");
    EXPECT_STREQ(e.dlg_sauver.nom.txt, "motif.rle");
    EXPECT_TRUE(grille().empty());
    touche(27);
}

}  // namespace
