// editeur_test: the editor driven headless through the simulation seam, one
// turn of its loop at a time. Clicks and strokes on the grid set the cells
// and draw their circles where the grid puts them; the cursor's frame moves
// with the arrows; undo and redo through their keys; a run's generations are
// the game's own step, timed by the editor's clock; the dialogs open, save,
// refuse and ask as they should; the help panel puts the screen back.
// Every test ends with the pointer shown: the show counter must be balanced.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "editeur_fixture.h"
#include "fichiers.h"
#include "jeuvie/jeu.h"
#include "regle/grille.h"
#include "support/files.h"
#include "support/grid.h"
#include "support/program.h"
#include "textes.h"

namespace {

using namespace editeur_essai;

d::Point milieu_bouton(d::Point p, const char* libelle) {
    return {int16_t(p.x + 4 * std::strlen(libelle) + 7), int16_t(p.y + 8)};
}

class EditeurTest : public EditeurFixture {
  protected:
    // The cell's circle of radius 4: its four extreme points in colour, its
    // centre black.
    static void expect_cellule(int16_t c, bool vivante) {
        d::Point p = centre(c);
        // A dead cell must be black at the same four points, which also catches a circle that was
        // not erased. They lie 4 pixels out and the cursor's frame 5, so both can be checked on
        // one cell.
        int want = vivante ? 15 : 0;
        EXPECT_EQ(px(p.x + 4, p.y), want) << "cell " << c;
        EXPECT_EQ(px(p.x - 4, p.y), want) << "cell " << c;
        EXPECT_EQ(px(p.x, p.y + 4), want) << "cell " << c;
        EXPECT_EQ(px(p.x, p.y - 4), want) << "cell " << c;
        EXPECT_EQ(px(p.x, p.y), 0) << "cell " << c;
    }
    // Reads the top and left sides of the frame, 11 pixels each, 5 pixels from the centre. That is
    // just inside the grid lines, which are 6 away, so a hidden cursor must leave black there and
    // not white.
    static void expect_curseur(int16_t c, bool montre) {
        d::Point p = centre(c);
        int want = montre ? 14 : 0;
        for (int k = -5; k <= 5; ++k) {
            EXPECT_EQ(px(p.x + k, p.y - 5), want) << "cursor top " << c;
            EXPECT_EQ(px(p.x - 5, p.y + k), want) << "cursor left " << c;
        }
    }
};

// --- the grid's picture ---------------------------------------------------------------

TEST_F(EditeurTest, TheGridHasTheGamesWhiteLinesAndEmptyCells) {
    // The bound is included because kColonnes columns have kColonnes + 1 lines around them; the
    // same goes for the rows below.
    for (int k = 0; k <= kColonnes; ++k)
        for (int y = d::grille.y1; y <= d::grille.y2; y += 7) EXPECT_EQ(px(d::grille_x + 12 * k, y), 15);
    for (int k = 0; k <= kLignes; ++k)
        for (int x = d::grille.x1; x <= d::grille.x2; x += 7) EXPECT_EQ(px(x, d::grille_y + 12 * k), 15);
    EXPECT_EQ(px(d::grille.x2 + 1, d::grille.y1 + 5), 0) << "nothing right of the last line";
    for (int16_t c : {cell(0, 0), cell(28, 38), cell(3, 7)}) expect_cellule(c, false);
    expect_curseur(kCentre, true);
}

TEST_F(EditeurTest, ALeftClickSetsACellAndASecondClearsIt) {
    int16_t c = cell(4, 9);
    cliquer(centre(c));
    EXPECT_EQ(e.m.cellule(c), 1);
    expect_cellule(c, true);
    expect_curseur(c, true);        // the cursor follows the click
    expect_curseur(kCentre, false);
    // 5 pixels right and down is outside the circle of radius 4 but within the cell's 6-pixel half
    // side, so the whole square must answer, not just the circle.
    cliquer({int16_t(centre(c).x + 5), int16_t(centre(c).y + 5)});  // the cell's corner
    EXPECT_EQ(e.m.cellule(c), 0);
    expect_cellule(c, false);
    cliquer({int16_t(d::grille.x2 + 2), int16_t(d::grille.y1 + 10)});  // off the grid
    EXPECT_EQ(e.m.population(), 0);
}

TEST_F(EditeurTest, ADragPaintsTheFirstCellsStateWithoutGapsAndUndoesAsOne) {
    cliquer(centre(cell(5, 12)));  // a live cell on the stroke's way stays live
    // The stroke starts on a dead cell, so it paints live cells. If it flipped each cell on its
    // way, cell 12 would go dead.
    aller(centre(cell(5, 2)), 1);
    aller(centre(cell(5, 7)), 1);   // cells 3..6 are passed over between two readings
    aller(centre(cell(5, 20)), 1);
    aller(centre(cell(5, 20)), 0);
    for (int c = 2; c <= 20; ++c) {
        EXPECT_EQ(e.m.cellule(cell(5, c)), 1) << c;
        expect_cellule(cell(5, c), true);
    }
    // Columns 2 to 20 make 19 cells, the one set beforehand among them.
    EXPECT_EQ(e.m.population(), 19);
    touche(26);  // Ctrl+Z
    // The exact set is compared, not its size: one undo must take back the whole stroke and still
    // spare the cell that came from an earlier click.
    EXPECT_EQ(vivantes(de(e.m.grille())), std::set<int>{cell(5, 12)});
    expect_cellule(cell(5, 2), false);
    touche(25);  // Ctrl+Y
    EXPECT_EQ(e.m.population(), 19);
    touche('u');
    EXPECT_EQ(e.m.population(), 1);
}

TEST_F(EditeurTest, TheRightButtonClears) {
    for (int c = 3; c <= 6; ++c) cliquer(centre(cell(8, c)));
    // The right stroke also starts on a dead cell, where the left button would paint. It must
    // clear 3 and 4 all the same and leave 5 and 6, which it never reaches.
    aller(centre(cell(8, 2)), 2);
    aller(centre(cell(8, 4)), 2);
    aller(centre(cell(8, 4)), 0);
    EXPECT_EQ(vivantes(de(e.m.grille())), (std::set<int>{cell(8, 5), cell(8, 6)}));
    cliquer(centre(cell(8, 5)), 2);
    EXPECT_EQ(e.m.cellule(cell(8, 5)), 0);
    expect_cellule(cell(8, 5), false);
}

TEST_F(EditeurTest, ArrowsMoveTheCursorAndXSetsItsCell) {
    etendue(72);  // up
    etendue(75);  // left
    etendue(75);
    // One row up is kColonnes less, two columns left is 2 less.
    int16_t c = int16_t(kCentre - kColonnes - 2);
    expect_curseur(c, true);
    expect_curseur(kCentre, false);
    touche('x');
    EXPECT_EQ(e.m.cellule(c), 1);
    expect_cellule(c, true);
    touche('x');
    EXPECT_EQ(e.m.cellule(c), 0);
    // 40 presses are more than the row has columns. The cursor must stay in its row at column 38
    // and not run on into the next one; dividing and multiplying by kColonnes below gives that
    // row's first cell.
    for (int i = 0; i < 40; ++i) etendue(77);  // stops at the edge
    expect_curseur(int16_t(c / kColonnes * kColonnes + 38), true);
}

// --- generations ------------------------------------------------------------------------

const std::set<int> kPlaneur = {cell(10, 10), cell(10, 11), cell(10, 12), cell(9, 12), cell(8, 11)};

TEST_F(EditeurTest, ARunStepsAtItsSpeedWithTheGamesStepAndEnterStopsIt) {
    for (int c : kPlaneur) cliquer(centre(int16_t(c)));
    // The expected grid starts from the same cells but is advanced on its own with EtendreVie. The
    // editor's grid is never fed back into it, so a wrong generation cannot hide itself in the
    // next one.
    Grille attendu = grille(kPlaneur);
    cliquer({int16_t(d::radios_x[1]), int16_t(d::radios_y[1])});  // 0.5 s
    EXPECT_EQ(e.m.vitesse(), Vitesse::demi);
    touche(kEntree);
    EXPECT_TRUE(e.m.en_marche());
    for (int g = 1; g <= 6; ++g) {
        // 499 ms must change nothing and the 500th must make the step, which pins the delay
        // exactly. The next round counts from that step.
        temps += 499;
        aller(kRepos);
        EXPECT_EQ(e.m.generation(), g - 1) << "not before its delay";
        temps += 1;
        aller(kRepos);
        // EtendreVie reads one grid and writes another, hence the second array.
        Grille suivante;
        EtendreVie(attendu.data(), suivante.data());
        attendu = suivante;
        ASSERT_EQ(de(e.m.grille()), attendu) << "generation " << g;
        // One pixel for every cell, the rightmost of its circle, shows that the screen follows the
        // model in both births and deaths.
        for (int16_t c = 0; c < kCellules; ++c) ASSERT_EQ(px(centre(c).x + 4, centre(c).y), attendu[c] ? 15 : 0);
    }
    touche(kEntree);
    EXPECT_FALSE(e.m.en_marche());
    // Ten delays' worth of time: a run that was still on would make at least one more step.
    temps += 5000;
    aller(kRepos);
    EXPECT_EQ(e.m.generation(), 6);
}

TEST_F(EditeurTest, SpaceStepsAndStopsAndCtrlRGoesBackToTheStart) {
    for (int c : kPlaneur) cliquer(centre(int16_t(c)));
    touche(kEntree);
    // temps stands still in this test, so no delay runs out. Space on a run does two things at
    // once: it stops the run and makes one step.
    touche(' ');
    EXPECT_FALSE(e.m.en_marche());
    EXPECT_EQ(e.m.generation(), 1);
    touche(' ');
    touche(' ');
    EXPECT_EQ(e.m.generation(), 3);
    // The start is the grid as it was before the first step, so the three generations go at once
    // and the circles are drawn again to match.
    touche(18);  // Ctrl+R
    EXPECT_EQ(e.m.generation(), 0);
    EXPECT_EQ(vivantes(de(e.m.grille())), kPlaneur);
    for (int c : kPlaneur) expect_cellule(int16_t(c), true);
}

TEST_F(EditeurTest, TheFastestRunStepsEveryTurnAndStopsOnAnEmptyGrid) {
    // The fourth speed has no delay to wait for: temps is not moved, yet a turn is enough for a
    // generation.
    cliquer({int16_t(d::radios_x[3]), int16_t(d::radios_y[3])});
    cliquer(centre(cell(3, 3)));  // alone, it dies at once
    touche(kEntree);
    aller(kRepos);
    EXPECT_EQ(e.m.generation(), 1);
    EXPECT_FALSE(e.m.en_marche()) << "the check box stops a run on an empty grid";
}

// --- clear, random start, the seed ---------------------------------------------------

Grille depart_du_jeu(int horloge) {
    // Runs the game's own GenerierVie with the clock fixed by the environment, then puts the
    // variable back for the code that follows.
    const char* avant = std::getenv("JEUVIE_CLOCK");
    // Copied at once, because setenv may make the pointer from getenv invalid.
    std::string garde = avant ? avant : "";
    setenv("JEUVIE_CLOCK", std::to_string(horloge).c_str(), 1);
    Grille g{};
    GenererVie(g.data());
    // A variable that was set, even to nothing, gets its value back; one that was absent is
    // removed again.
    if (avant) setenv("JEUVIE_CLOCK", garde.c_str(), 1);
    else unsetenv("JEUVIE_CLOCK");
    return g;
}

TEST_F(EditeurTest, HDrawsTheGamesStartAndDeleteClears) {
    setenv("JEUVIE_CLOCK", "4321", 1);
    touche('h');
    unsetenv("JEUVIE_CLOCK");
    EXPECT_EQ(de(e.m.grille()), depart_du_jeu(4321));
    EXPECT_STREQ(e.graine.txt, "4321") << "the seed drawn is shown";
    // 65536 * 3 + 4321 is 200929, whose low 16 bits are 4321 again, so both the seed shown and the
    // grid must be the same as before.
    setenv("JEUVIE_CLOCK", std::to_string(65536 * 3 + 4321).c_str(), 1);
    touche('h');  // the game keeps the clock's low 16 bits
    unsetenv("JEUVIE_CLOCK");
    EXPECT_EQ(de(e.m.grille()), depart_du_jeu(65536 * 3 + 4321));
    EXPECT_STREQ(e.graine.txt, "4321");
    for (int16_t c = 0; c < kCellules; ++c)
        if (e.m.cellule(c)) expect_cellule(c, true);
    etendue(83);
    EXPECT_EQ(e.m.population(), 0);
    touche(26);
    EXPECT_EQ(de(e.m.grille()), depart_du_jeu(4321));
    // The second 'h' drew the same grid as the first but still counts as a change of its own. Were
    // it left out of the history, this undo would lead back to the empty grid.
    touche(26);  // the first start, undone in its turn
    EXPECT_EQ(de(e.m.grille()), depart_du_jeu(4321));
}

TEST_F(EditeurTest, TheSeedFieldShowsTheGamesStartForThatClock) {
    // The keys are queued before the click because the click itself starts the edit, which reads
    // on until Enter.
    for (char c : std::string("2718")) sim_key(c);
    sim_key(kEntree);  // the field's edit reads them all
    cliquer({int16_t(d::graine.x + 10), int16_t(d::graine.y + 8)});
    EXPECT_STREQ(e.graine.txt, "2718");
    EXPECT_EQ(de(e.m.grille()), depart_du_jeu(2718));
}

// --- the status -------------------------------------------------------------------------

TEST_F(EditeurTest, TheStatusTellsTheFateAsSoonAsTheStartChanges) {
    for (int c = 10; c <= 12; ++c) cliquer(centre(cell(14, c)));  // a row of three
    Destin attendu = CalculerDestin(e.m.depart());
    // The check below picks its word from attendu.fin, which only makes sense when the fate is
    // settled.
    ASSERT_NE(attendu.fin, Fin::non_resolu);
    EXPECT_NE(e.etat_montre[1].find(attendu.fin == Fin::meurt ? "meurt" : "riode"), std::string::npos)
        << e.etat_montre[1];
    EXPECT_NE(e.etat_montre[0].find("population 3"), std::string::npos) << e.etat_montre[0];
    // The space after the 1 in the text searched for keeps a generation such as 10 from matching.
    touche(' ');
    EXPECT_NE(e.etat_montre[0].find("ration 1 "), std::string::npos) << e.etat_montre[0];
}

// --- help panel and dialogs --------------------------------------------------------------

TEST_F(EditeurTest, F1ShowsTheHelpPanelAndAnyKeyPutsTheScreenBack) {
    cliquer(centre(cell(10, 12)));
    // The pointer is parked before the picture is taken, where touche() and etendue() will leave
    // it, so that its position makes no difference between the two screens.
    aller(kRepos);
    Screen avant = screen();
    etendue(59);
    EXPECT_EQ(e.mode, Mode::aide);
    EXPECT_EQ(px(d::panneau.x + 100, d::panneau.y + 150), 14) << "the yellow panel";
    // Over the grid too: its fill does not stop at the cells' circles and lines.
    for (int y = d::panneau.y + 30; y < d::panneau.y + d::panneau_h - 10; y += 3)
        EXPECT_NE(px(d::panneau.x + 4, y), 15) << y;
    // While the panel is shown Escape only closes it; it must not go on to ask about quitting.
    touche(kEchap);
    EXPECT_EQ(e.mode, Mode::normal);
    EXPECT_TRUE(screen_matches([&](int x, int y) { return int(avant[size_t(y) * 640 + x]); }));
}

// Gives each test a folder of its own. As a member it is built before SetUp and destroyed after
// TearDown, so it outlasts the editor that writes into it.
class EditeurFichiers : public EditeurTest {
  protected:
    TempFolder dossier{"edt-"};
};

TEST_F(EditeurFichiers, TheFirstCtrlSAsksANameAndEnterSavesTheGamesFormat) {
    for (int c : kPlaneur) cliquer(centre(int16_t(c)));
    Screen avant = screen();
    touche(19);  // Ctrl+S
    ASSERT_EQ(e.mode, Mode::sauver);
    std::string nom = dossier / "p";
    // Two letters too many, taken off again below, so that the name saved also proves the dialog's
    // Backspace.
    taper(nom + "xy");
    touche(8);  // Backspace
    touche(8);
    EXPECT_EQ(std::string(e.dlg_sauver.nom.txt), nom);
    touche(kEntree);
    EXPECT_EQ(e.mode, Mode::normal);
    // The file must match the game's writer byte for byte.
    EXPECT_EQ(read_file(nom), EcrireMotif(grille(kPlaneur).data(), FormatMotif::Jeuvie));
    EXPECT_FALSE(e.m.modifie());
    aller(kRepos);
    // The dialog leaves the grid and the panel as they were.
    d::Rect r = d::dialogue;
    Screen apres = screen();
    for (int y = r.y1; y <= r.y2; ++y)
        for (int x = r.x1; x <= r.x2; ++x)
            ASSERT_EQ(apres[size_t(y) * 640 + x], avant[size_t(y) * 640 + x]) << x << ", " << y;
    // Again: the same file, at once.
    cliquer(centre(cell(0, 0)));
    EXPECT_TRUE(e.m.modifie());
    // The name is known from the first save, so no dialog opens, and a single turn writes the
    // file.
    touche(19);
    EXPECT_EQ(e.mode, Mode::normal);
    EXPECT_NE(read_file(nom).find("0 "), std::string::npos);
}

TEST_F(EditeurFichiers, F2ChoosesTheFormatAndAnExistingFileAsksFirst) {
    for (int c : kPlaneur) cliquer(centre(int16_t(c)));
    std::string nom = dossier / "q.rle";
    // Contents that no save could produce, so that any write shows.
    write_file(nom, "ancien");
    etendue(60);  // F2
    ASSERT_EQ(e.mode, Mode::sauver);
    taper(nom);
    // The list: its field opens it, the second row is RLE (rows of 10 pixels below the field).
    d::Point champ{int16_t(d::dialogue_liste.x + 40), int16_t(d::dialogue_liste.y + 8)};
    cliquer(champ);
    ASSERT_EQ(e.dlg_sauver.liste.obtenir_actif(), 1);
    // The rows start 18 pixels below the list's top and are 10 high; 18 + 10 + 4 = 32 lands inside
    // the second.
    cliquer({champ.x, int16_t(d::dialogue_liste.y + 18 + 10 + 4)});
    char choix[20];
    e.dlg_sauver.liste.obtenir_choix(choix);
    EXPECT_STREQ(choix, "RLE");
    touche(kEntree);
    ASSERT_EQ(e.mode, Mode::remplacer);
    EXPECT_EQ(read_file(nom), "ancien");
    // Declining drops the whole save: the file, the format and the mode are as before F2, and the
    // name has to be typed again.
    touche('n');
    EXPECT_EQ(e.mode, Mode::normal);
    EXPECT_EQ(read_file(nom), "ancien");
    EXPECT_EQ(e.format, FormatMotif::Jeuvie) << "a declined save changes no default";
    etendue(60);
    EXPECT_STREQ(e.dlg_sauver.nom.txt, "");
    taper(nom);
    cliquer(champ);
    cliquer({champ.x, int16_t(d::dialogue_liste.y + 18 + 10 + 4)});
    touche(kEntree);
    ASSERT_EQ(e.mode, Mode::remplacer);
    // The position is taken from the dialog's own button, so this follows the dialog if its layout
    // changes.
    cliquer(milieu_bouton({e.dlg_remplacer.bt1.obtenir_x(), e.dlg_remplacer.bt1.obtenir_y()}, textes::oui));
    EXPECT_EQ(e.mode, Mode::normal);
    EXPECT_EQ(read_file(nom), EcrireMotif(grille(kPlaneur).data(), FormatMotif::Rle));
    EXPECT_EQ(e.format, FormatMotif::Rle);
}

TEST_F(EditeurFichiers, CtrlOOpensAFileAndARefusalChangesNothing) {
    std::string nom = dossier / "m.cells";
    write_file(nom, "!motif\n.O.\n.O.\n.O.\n");
    cliquer(centre(cell(0, 0)));
    touche(15);  // Ctrl+O
    ASSERT_EQ(e.mode, Mode::ouvrir);
    // The folder exists but is no pattern. The refusal must come before the grid is touched, which
    // the cell set above shows.
    taper(dossier.path());
    touche(kEntree);
    EXPECT_EQ(e.mode, Mode::message) << "a folder is refused";
    EXPECT_EQ(vivantes(de(e.m.grille())), std::set<int>{cell(0, 0)});
    touche(kEntree);
    EXPECT_EQ(e.mode, Mode::normal);
    touche(15);
    taper(nom);
    touche(kEntree);
    EXPECT_EQ(e.mode, Mode::normal);
    // The pattern is 3 by 3 and gets centred on 29 rows and 39 columns: its corner goes to row (29
    // - 3) / 2 = 13 and column (39 - 3) / 2 = 18, so its middle column is 19.
    EXPECT_EQ(vivantes(de(e.m.grille())), (std::set<int>{cell(13, 19), cell(14, 19), cell(15, 19)}));
    EXPECT_EQ(e.format, FormatMotif::Cells);
    EXPECT_FALSE(e.m.modifie());
    touche(26);  // an opened file is one change
    EXPECT_EQ(vivantes(de(e.m.grille())), std::set<int>{cell(0, 0)});
}

TEST_F(EditeurFichiers, TheCatalogueListFillsTheName) {
    touche(15);
    ASSERT_FALSE(e.catalogue.empty());
    d::Point champ{int16_t(d::dialogue_liste.x + 40), int16_t(d::dialogue_liste.y + 8)};
    cliquer(champ);
    cliquer({champ.x, int16_t(d::dialogue_liste.y + 18 + 4)});  // the first row
    EXPECT_EQ(std::string(e.dlg_ouvrir.nom.txt), e.catalogue[0]);
    touche(kEntree);
    EXPECT_EQ(e.mode, Mode::normal);
    // The test does not know what the first entry holds, so it only asks for some live cell.
    EXPECT_GT(e.m.population(), 0);
}

// --- long names, the whole catalogue, the refusals' words -------------------------------

const char kVaisseau[] = "x = 3, y = 1\n3o!\n";  // cells 564, 565 and 566 once centred

// A file opened under a long name is saved under that name whole: by Ctrl+S,
// by F2's name and again once opened by Ctrl+O's, never under a shorter one
// that may be another file's.
TEST_F(EditeurTest, AFileOpenedUnderALongNameIsSavedUnderItWhole) {
    TempFolder ici("ed-");  // "/tmp/ed-XXXXXX/": 29 characters end in "vaisseau-rapid"
    std::string profond = ici.path();
    for (char c = 'a'; c < 'a' + 15; ++c) {  // some 3000 characters of folders
        profond += "/" + std::string(200, c);
        ASSERT_EQ(mkdir(profond.c_str(), 0700), 0);
    }
    const std::string autre = ici / "vaisseau-rapid";
    write_file(autre, "other\n");
    const std::string noms[] = {ici / "vaisseau-rapide.rle", ici / (std::string(60, 'v') + ".rle"),
                                profond + "/vaisseau-rapide.rle"};
    ASSERT_EQ(noms[0].substr(0, 29), autre);
    for (const std::string& nom : noms) {
        SCOPED_TRACE(nom.size());
        write_file(nom, kVaisseau);
        ASSERT_TRUE(editeur_ouvrir(e, nom.c_str()));
        EXPECT_EQ(std::string(e.fichier), nom);
        cliquer(centre(cell(0, 0)));
        touche(19);  // Ctrl+S
        EXPECT_EQ(e.mode, Mode::normal);
        EXPECT_EQ(read_file(nom), EcrireMotif(grille({0, 564, 565, 566}).data(), FormatMotif::Rle));
        EXPECT_FALSE(e.m.modifie());
        cliquer(centre(cell(0, 1)));
        etendue(60);  // F2: the name as given, Enter asks before replacing it
        ASSERT_EQ(e.mode, Mode::sauver);
        touche(kEntree);
        ASSERT_EQ(e.mode, Mode::remplacer);
        touche('o');
        EXPECT_EQ(e.mode, Mode::normal);
        EXPECT_EQ(read_file(nom),
                  EcrireMotif(grille({0, 1, 564, 565, 566}).data(), FormatMotif::Rle));
        touche(15);  // Ctrl+O: the same file again
        touche(kEntree);
        EXPECT_EQ(e.mode, Mode::normal);
        if (e.mode != Mode::normal) touche(kEchap);
        EXPECT_EQ(std::string(e.fichier), nom);
        EXPECT_EQ(e.m.population(), 5);
        for (size_t n : {29, 40, 64}) {
            struct stat st;
            bool coupe = n < nom.size() && nom.substr(0, n) != autre;
            EXPECT_FALSE(coupe && stat(nom.substr(0, n).c_str(), &st) == 0 && S_ISREG(st.st_mode))
                << n;
        }
    }
    EXPECT_EQ(read_file(autre), "other\n");
}

// A long name typed in the save dialog is the name saved; the field shows its
// end, and an edit in the field changes that end only.
TEST_F(EditeurFichiers, ALongNameTypedIsSavedWhole) {
    cliquer(centre(cell(2, 2)));
    std::string nom = dossier / (std::string(50, 'n') + ".rle");
    etendue(60);
    taper(nom + "xy");
    touche(8);
    touche(8);
    EXPECT_EQ(std::string(e.dlg_sauver.nom.txt), nom.substr(nom.size() - 29));
    sim_key('N');  // the field's own edit: over its first character shown, then Enter
    sim_key(kEntree);
    const text& champ = e.dlg_sauver.nom;
    cliquer({int16_t(champ.obtenir_x() + 20), int16_t(champ.obtenir_y() + 8)});
    nom[nom.size() - 29] = 'N';
    EXPECT_EQ(std::string(e.dlg_sauver.nom.txt), nom.substr(nom.size() - 29));
    touche(kEntree);
    EXPECT_EQ(e.mode, Mode::normal);
    EXPECT_EQ(read_file(nom), EcrireMotif(grille({cell(2, 2)}).data(), FormatMotif::Rle))
        << "a name in .rle is saved as RLE";
    EXPECT_EQ(std::string(e.fichier), nom);
}

const d::Point kChamp{int16_t(d::dialogue_liste.x + 40), int16_t(d::dialogue_liste.y + 8)};
d::Point rangee(size_t i) { return {kChamp.x, int16_t(d::dialogue_liste.y + 18 + 10 * i + 4)}; }

// Every pattern of the catalogue opens from the open dialog's list, whatever
// the length of its name.
TEST_F(EditeurFichiers, EveryCataloguePatternOpensFromTheList) {
    const std::vector<std::string> noms = NomsDuCatalogue();
    ASSERT_GT(noms.size(), 10u) << "two pages at least";
    for (size_t i = 0; i < noms.size(); ++i) {
        SCOPED_TRACE(noms[i]);
        touche(15);
        for (size_t p = 0; p < i / 10; ++p)
            cliquer(milieu_bouton(d::dialogue_suite, textes::suite));
        cliquer(kChamp);
        cliquer(rangee(i % 10));
        EXPECT_EQ(std::string(e.dlg_ouvrir.nom.txt), noms[i]);
        touche(kEntree);
        EXPECT_EQ(e.mode, Mode::normal);
        if (e.mode != Mode::normal) touche(kEchap);
        EXPECT_EQ(std::string(e.fichier), noms[i]);
        Ouverture o = OuvrirFichier(noms[i].c_str());
        ASSERT_TRUE(o.ok);
        EXPECT_EQ(de(e.m.grille()), de(o.grille));
    }
}

d::Rect rectangle_de(const objet& o) {
    return {o.obtenir_x(), o.obtenir_y(), int16_t(o.obtenir_x() + o.obtenir_largeur()),
            int16_t(o.obtenir_y() + o.obtenir_hauteur())};
}

// The two screens agree on every pixel outside the rectangles given.
::testing::AssertionResult pareils_hors(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b,
                                        std::initializer_list<d::Rect> hors) {
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            bool dedans = false;
            for (const d::Rect& r : hors) dedans |= x >= r.x1 && x <= r.x2 && y >= r.y1 && y <= r.y2;
            if (!dedans && a[size_t(y) * 640 + x] != b[size_t(y) * 640 + x])
                return ::testing::AssertionFailure() << "(" << x << ", " << y << ") differs";
        }
    return ::testing::AssertionSuccess();
}

// The list over the dialog: open, it changes nothing outside its field and
// its box; opened and closed, it leaves the screen as it was everywhere; a
// choice changes nothing outside the list's field and the name's.
TEST_F(EditeurFichiers, TheCatalogueListLeavesNothingBehind) {
    touche(15);
    aller(kRepos);
    const Screen avant = screen();
    const d::Rect champ = rectangle_de(e.dlg_ouvrir.liste);
    const d::Rect boite{champ.x1, champ.y1, champ.x2, int16_t(champ.y1 + 18 + 10 * 10)};
    cliquer(kChamp);
    ASSERT_EQ(e.dlg_ouvrir.liste.obtenir_actif(), 1);
    aller(kRepos);
    EXPECT_TRUE(pareils_hors(screen(), avant, {boite}));
    cliquer(kChamp);
    ASSERT_EQ(e.dlg_ouvrir.liste.obtenir_actif(), 0);
    aller(kRepos);
    EXPECT_TRUE(screen_equals(avant));
    cliquer(kChamp);
    cliquer(rangee(2));  // the third name, over 19 characters
    aller(kRepos);
    EXPECT_TRUE(
        pareils_hors(screen(), avant, {champ, rectangle_de(e.dlg_ouvrir.nom), d::zone_ligne}));
}

// s written at (x, y): its glyphs' pixels black, the rest of its cells the dialog's cyan.
::testing::AssertionResult noir_sur_cyan(int x, int y, const std::string& s) {
    Glyphs g(s);
    for (int dy = 0; dy < 8; ++dy)
        for (int dx = 0; dx < 8 * int(s.size()); ++dx) {
            int p = platform::framebuffer().pixels[y + dy][x + dx];
            if (p != (g.lit(dx, dy) ? 0 : 3))
                return ::testing::AssertionFailure() << "\"" << s << "\": pixel (" << x + dx
                                                     << ", " << y + dy << ") is " << p;
        }
    return ::testing::AssertionSuccess();
}

// Under the list, the open dialog shows what the catalogue's pattern the
// name opens does: its file's first #C line, cut at its blanks into lines
// of 37 characters, black on the dialog's cyan, and nothing else in its
// zone; a name that opens no catalogue pattern, or a file of this folder
// that bears a catalogue name, shows none.
TEST_F(EditeurFichiers, TheOpenDialogShowsTheCatalogueEntrysLine) {
    const std::vector<std::string> noms = NomsDuCatalogue();
    auto premiere_ligne = [](const std::string& nom) {
        std::string texte = read_file(std::string(JEUVIE_CATALOGUE_DIR) + "/" + nom);
        size_t debut = texte.find("\n#C ") + 4;
        return texte.substr(debut, texte.find('\n', debut) - debut);
    };
    struct Cas {
        std::string nom;
        std::vector<std::string> lignes;
    } cas[] = {
        {"allumeur.rle",
         {"Le plus petit motif trouve qui allume", "la mer chaotique : 14 cellules"}},
        {"longevif.rle", {"Un petit motif (10 cellules) qui vit", "62 generations loin des bords :"}},
        {"fin-periode4-cinq.rle",
         {"La troisieme fin la plus commune :", "l'image de la deuxieme dans un", "miroir,"}},
        {"periode22.rle", {"Un oscillateur de periode 22."}},
        {"periode2", {}},                        // no such file in the catalogue
        {dossier / "ici.rle", {}},               // a file elsewhere
        {"periode2.rle", {}},                    // a catalogue name, a file of this folder first
    };
    write_file(dossier / "ici.rle", "#C Pas du catalogue.\n3o!\n");
    write_file(dossier / "periode2.rle", "#C Pas du catalogue.\n3o!\n");
    ASSERT_NE(std::find(noms.begin(), noms.end(), "periode2.rle"), noms.end());
    char ici[PATH_MAX];
    ASSERT_NE(getcwd(ici, sizeof ici), nullptr);
    ASSERT_EQ(chdir(dossier.path().c_str()), 0);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        std::string tout;
        for (const std::string& l : c.lignes) tout += (tout.empty() ? "" : " ") + l;
        if (!c.lignes.empty()) {
            ASSERT_EQ(tout, premiere_ligne(c.nom));
        }
        touche(15);  // Ctrl+O
        ASSERT_EQ(e.mode, Mode::ouvrir);
        for (size_t n = e.dlg_ouvrir.saisie.size(); n > 0; --n) touche(8);
        taper(c.nom);
        for (size_t i = 0; i < c.lignes.size(); ++i)
            EXPECT_TRUE(noir_sur_cyan(116, int(206 + 12 * i), c.lignes[i])) << i;
        size_t noirs = 0;  // black pixels of the zone: the glyphs' alone
        for (int y = d::zone_ligne.y1; y <= d::zone_ligne.y2; ++y)
            for (int x = d::zone_ligne.x1; x <= d::zone_ligne.x2; ++x) {
                EXPECT_TRUE(px(x, y) == 3 || px(x, y) == 0) << x << ", " << y;
                noirs += px(x, y) == 0;
            }
        size_t attendus = 0;
        for (const std::string& l : c.lignes) {
            Glyphs g(l);
            for (int dy = 0; dy < 8; ++dy)
                for (int dx = 0; dx < 8 * int(l.size()); ++dx) attendus += g.lit(dx, dy);
        }
        EXPECT_EQ(noirs, attendus);
        touche(kEchap);
    }
    ASSERT_EQ(chdir(ici), 0);
    // Chosen by the arrows, the line follows; the save dialog has none.
    touche(15);  // Ctrl+O
    for (size_t n = e.dlg_ouvrir.saisie.size(); n > 0; --n) touche(8);
    etendue(80);  // Down
    ASSERT_EQ(e.dlg_ouvrir.saisie, noms[0]);
    EXPECT_TRUE(noir_sur_cyan(116, 206, "Le plus petit motif trouve qui allume"));
    touche(kEchap);
    etendue(60);  // F2
    ASSERT_EQ(e.mode, Mode::sauver);
    taper("periode22.rle");
    for (int y = d::zone_ligne.y1; y <= d::zone_ligne.y2; ++y)
        for (int x = d::zone_ligne.x1; x <= d::zone_ligne.x2; ++x) ASSERT_EQ(px(x, y), 3) << x << ", " << y;
    touche(kEchap);
}

// The refusal's dialog says the reader's reason, and a failed save the
// system's, each line of it inside the window.
TEST_F(EditeurFichiers, ARefusalSaysTheReadersOrTheSystemsReason) {
    auto ecrit = [](int ligne, const std::string& s) {  // black on the message's line
        return EditeurFixture::ecrit(d::message_ligne.x, d::message_ligne.y + d::interligne * ligne, s, 0);
    };
    std::string nom = dossier / "m";
    write_file(nom, "12 1131 ");
    touche(15);
    taper(nom);
    touche(kEntree);
    ASSERT_EQ(e.mode, Mode::message);
    EXPECT_TRUE(ecrit(0, "Donn\x82" "e non valide, ligne 1, colonne 4 :"));
    EXPECT_TRUE(ecrit(1, "indice 1131 hors de la grille (0 \x85" " 1130)"));
    touche(kEntree);
    touche(19);
    taper(dossier / "non/la");
    touche(kEntree);
    ASSERT_EQ(e.mode, Mode::message);
    EXPECT_TRUE(ecrit(0, "Dossier introuvable"));
    touche(kEntree);
    EXPECT_EQ(e.mode, Mode::normal);
}

TEST_F(EditeurTest, EscapeAsksBeforeQuittingAndSaysWhatIsUnsaved) {
    cliquer(centre(cell(1, 1)));
    touche(kEntree);
    // Escape undoes one thing at a time: here the run, next it opens the question, and in the
    // question it means no.
    touche(kEchap);  // first, the run stops
    EXPECT_FALSE(e.m.en_marche());
    EXPECT_EQ(e.mode, Mode::normal);
    touche(kEchap);
    ASSERT_EQ(e.mode, Mode::quitter);
    EXPECT_STREQ(e.dlg_quitter.ligne, textes::non_enregistre);
    touche(kEchap);
    EXPECT_EQ(e.mode, Mode::normal);
    touche(kEchap);
    // In the question Enter means yes, and the turn that reads it returns the step that ends the
    // loop.
    sim_key(kEntree);
    EXPECT_EQ(aller(kRepos), Etape::fin);
}

}  // namespace
namespace {

// --- the built program's command line ------------------------------------------------------

TEST(EditeurProgramme, AnswersHelpAndVersionAndRefusesOtherOptions) {
    TempFolder dossier("edt-cmd-");
    ChildRun aide = run_command(dossier.path(), {JEUVIE_EDITEUR_BINARY, "--help"});
    EXPECT_EQ(aide.status, 0);
    // rfind from position 0 can only match at the very start, so this asks whether the output
    // begins with the text.
    EXPECT_EQ(aide.output.rfind("Usage : jeuvie-editeur [FICHIER]\n", 0), 0u) << aide.output;
    EXPECT_NE(aide.output.find("JEUVIE_CLOCK"), std::string::npos);
    ChildRun version = run_command(dossier.path(), {JEUVIE_EDITEUR_BINARY, "--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.output.rfind("jeuvie-editeur ", 0), 0u) << version.output;
    // An unknown option and a second file name are refused alike: status 2, with the usage on the
    // error stream and nothing on standard output.
    for (const std::vector<std::string>& refus :
         {std::vector<std::string>{JEUVIE_EDITEUR_BINARY, "--aide"}, {JEUVIE_EDITEUR_BINARY, "a", "b"}}) {
        ChildRun r = run_command(dossier.path(), refus);
        EXPECT_EQ(r.status, 2) << refus[1];
        EXPECT_EQ(r.output, "");
        EXPECT_NE(r.errors.find("Usage : jeuvie-editeur"), std::string::npos) << r.errors;
    }
}

TEST(EditeurProgramme, WithNothingToReadItSaysSoAndEnds) {
    TempFolder dossier("edt-cmd-");
    ChildRun r = run_command(dossier.path(), {JEUVIE_EDITEUR_BINARY});
    // Status 1 for a start that failed, as against 2 for a wrong command line.
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.errors.find("Ce programme a besoin d'une fenetre ou d'un terminal"), std::string::npos)
        << r.errors;
}

}  // namespace
