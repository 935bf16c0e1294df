// editeur_modele_test: the editor's model without a screen. Edits and strokes
// each one undoable change; generations against the game's own step; the
// start kept as a game keeps it; the seeding of a clock value against the
// game's; the fate in words; files opened and saved as the game and
// jeuvie-motif read and write them, and refused without a change.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "texte_destin.h"
#include "fichiers.h"
#include "regle/grille.h"
#include "jeuvie/jeu.h"
#include "modele.h"
#include "support/files.h"
#include "support/grid.h"
#include "support/program.h"
#include "textes.h"

namespace {

// Copies kCellules cells out of a raw pointer, so t must point to at least that many. The copy
// stays as it was when the model changes later.
Grille de(const int16_t* t) {
    Grille g;
    std::copy(t, t + kCellules, g.begin());
    return g;
}

// The game's own step, from one grid into another; the tests take it as the reference for the
// model's generations.
Grille suivante(const Grille& g) {
    Grille d;
    EtendreVie(g.data(), d.data());
    return d;
}

// Cells are numbered row after row: with 39 columns, cell(10, 10) is 10 * 39 + 10 = 400.
int16_t cell(int r, int c) { return int16_t(r * kColonnes + c); }

// Gives each test its own model, set up by init, with an empty history.
class ModeleTest : public ::testing::Test {
  protected:
    void SetUp() override { m.init(); }
    // Toggles each cell, so it draws only over cells that are empty, and each cell is an undoable
    // change of its own: kCroix takes five undos to remove. The set holds no duplicates, so no
    // cell is toggled back.
    void dessiner(const std::set<int>& cellules) {
        for (int c : cellules) m.basculer(int16_t(c));
    }
    Modele m;
};

// A plus sign of five cells around (10, 11).
const std::set<int> kCroix = {cell(10, 10), cell(10, 11), cell(10, 12), cell(11, 11), cell(9, 11)};

// --- edits and their undo ---------------------------------------------------------------

TEST_F(ModeleTest, AToggleSetsAndClearsAndEachIsUndone) {
    m.basculer(cell(3, 4));
    EXPECT_EQ(m.cellule(cell(3, 4)), 1);
    m.basculer(cell(3, 4));
    EXPECT_EQ(m.cellule(cell(3, 4)), 0);
    ASSERT_TRUE(m.annuler());
    EXPECT_EQ(m.cellule(cell(3, 4)), 1);
    ASSERT_TRUE(m.annuler());
    EXPECT_EQ(m.population(), 0);
    // Two toggles, two undos: the history is empty and a third undo must report that it did
    // nothing.
    EXPECT_FALSE(m.annuler());
    ASSERT_TRUE(m.refaire());
    EXPECT_EQ(m.cellule(cell(3, 4)), 1);
}

TEST_F(ModeleTest, AStrokePaintsItsFirstStateAndIsOneChange) {
    m.basculer(cell(5, 6));  // a live cell the stroke passes over stays live
    // The argument is the state the stroke gives every cell it passes, whatever the cell held
    // before.
    m.trait_commencer(1);
    for (int c = 2; c < 12; ++c) m.trait_poser(cell(5, int16_t(c)));
    // Passing the same cell twice in one stroke must not toggle it back.
    m.trait_poser(cell(5, 6));
    m.trait_finir();
    // Columns 2 to 11 make ten cells; (5, 6), live beforehand, is one of them and counts once.
    EXPECT_EQ(m.population(), 10);
    // One change for the toggle, one for the whole stroke, however many cells it laid.
    EXPECT_EQ(m.historique().annulables(), 2u);
    ASSERT_TRUE(m.annuler());
    // Undoing the stroke brings back what each cell held before it, so the cell that was already
    // live stays.
    EXPECT_EQ(vivantes(de(m.grille())), std::set<int>{cell(5, 6)});
}

TEST_F(ModeleTest, AClearingStrokeOverEmptyCellsIsNoChange) {
    m.trait_commencer(0);
    m.trait_poser(cell(1, 1));
    m.trait_poser(cell(1, 2));
    m.trait_finir();
    // A stroke that altered no cell must leave no entry, or an undo would seem to do nothing.
    EXPECT_EQ(m.historique().annulables(), 0u);
}

TEST_F(ModeleTest, NewChangeDropsRedoAndDepthIsAThousand) {
    // 1100 different cells, below the grid's 1131, so every toggle sets a cell and the population
    // counts the changes.
    for (int i = 0; i < 1100; ++i) m.basculer(int16_t(i));
    EXPECT_EQ(m.historique().annulables(), kProfondeur);
    int undone = 0;
    while (m.annuler()) ++undone;
    EXPECT_EQ(undone, 1000);
    EXPECT_EQ(m.population(), 100);  // the oldest hundred are kept
    // One of the thousand undone changes is put back, which leaves 999 to redo. The refusal below
    // therefore comes from the new edit, not from a redo list already used up.
    m.refaire();
    m.basculer(int16_t(1130));
    EXPECT_FALSE(m.refaire());
}

TEST_F(ModeleTest, ClearRandomAndOpenedPatternAreChanges) {
    dessiner(kCroix);
    m.vider();
    EXPECT_EQ(m.population(), 0);
    m.hasard(1234);
    // The random start is not known beforehand, so it is copied here to be recognised after the
    // undo.
    Grille hasard = de(m.grille());
    m.remplacer(grille({1, 2, 3}).data());
    ASSERT_TRUE(m.annuler());
    EXPECT_EQ(de(m.grille()), hasard);
    ASSERT_TRUE(m.annuler());
    // This empty grid is the one vider left; the next undo takes back vider itself and shows the
    // cross.
    EXPECT_EQ(m.population(), 0);
    ASSERT_TRUE(m.annuler());
    EXPECT_EQ(vivantes(de(m.grille())), kCroix);
}

// --- generations ----------------------------------------------------------------------

TEST_F(ModeleTest, StepsAreTheGamesAndTheStartIsKept) {
    dessiner(kCroix);
    // The expected grid advances beside the model through suivante, never read from it, so an
    // error in m.pas cannot hide.
    Grille attendu = grille(kCroix);
    for (int g = 1; g <= 12; ++g) {
        m.pas();
        attendu = suivante(attendu);
        ASSERT_EQ(de(m.grille()), attendu) << "generation " << g;
        EXPECT_EQ(m.generation(), g);
        EXPECT_EQ(vivantes(de(m.depart())), kCroix);
    }
    // Going back to the start is a change like the others: its undo restores both the grid and the
    // generation number.
    m.revenir();
    EXPECT_EQ(m.generation(), 0);
    EXPECT_EQ(vivantes(de(m.grille())), kCroix);
    ASSERT_TRUE(m.annuler());  // back to generation 12
    EXPECT_EQ(m.generation(), 12);
    EXPECT_EQ(de(m.grille()), attendu);
    ASSERT_TRUE(m.annuler());  // one step back
    EXPECT_EQ(m.generation(), 11);
}

TEST_F(ModeleTest, AnEditAfterStepsMakesANewStart) {
    dessiner(kCroix);
    m.pas();
    m.pas();
    // An edit at generation 2 makes the edited grid the new generation 0, and the fate must be
    // worked out from that grid, not from the cross.
    m.basculer(cell(20, 20));
    Grille g = de(m.grille());
    EXPECT_EQ(m.generation(), 0);
    EXPECT_EQ(de(m.depart()), g);
    EXPECT_EQ(m.destin().fin, CalculerDestin(g.data()).fin);
    EXPECT_EQ(m.destin().generation, CalculerDestin(g.data()).generation);
}

TEST_F(ModeleTest, FateFollowsTheStartThroughUndo) {
    // The fate of the empty grid, taken before the first edit, to compare once everything is
    // undone.
    Destin vide = m.destin();
    dessiner(kCroix);
    Destin croix = CalculerDestin(grille(kCroix).data());
    EXPECT_EQ(m.destin().generation, croix.generation);
    EXPECT_EQ(m.destin().fin, croix.fin);
    // The undo is in the condition: the loop runs until the history is empty.
    while (m.annuler()) {
    }
    EXPECT_EQ(m.destin().fin, vide.fin);
    EXPECT_EQ(m.destin().generation, vide.generation);
}

TEST(Vitesses, TheGamesAndThreeOthers) {
    EXPECT_EQ(DelaiMs(Vitesse::jeu), 2200u);
    EXPECT_EQ(DelaiMs(Vitesse::demi), 500u);
    EXPECT_EQ(DelaiMs(Vitesse::dixieme), 100u);
    EXPECT_EQ(DelaiMs(Vitesse::maximale), 0u);
}

// --- seeding ---------------------------------------------------------------------------

// The model seeds from the value given, whatever JEUVIE_CLOCK says, and
// leaves that setting as it was.
TEST_F(ModeleTest, AClockValueGivesTheGamesStartAndTheClockSettingIsLeftAlone) {
    // 77 is none of the values tried below, so a model that read the setting instead of its
    // argument would not be given the same seed as the game.
    setenv("JEUVIE_CLOCK", "77", 1);
    // 70000 does not fit in 16 bits, and 65535 is the last value that does.
    for (int32_t horloge : {0, 1, 4242, 65535, 70000}) {
        m.hasard(horloge);
        Grille modele = de(m.grille());
        // GenererVie takes its seed from the setting, so the setting holds the tried value for
        // that call alone; 77 must be back before the next m.hasard.
        setenv("JEUVIE_CLOCK", std::to_string(horloge).c_str(), 1);
        Grille jeu{};
        GenererVie(jeu.data());
        setenv("JEUVIE_CLOCK", "77", 1);
        EXPECT_EQ(modele, jeu) << horloge;
        EXPECT_EQ(modele[kCentre], 1);
        EXPECT_GE(m.population(), 2);
        EXPECT_LE(m.population(), 10);
    }
    EXPECT_STREQ(std::getenv("JEUVIE_CLOCK"), "77");
    // With the setting absent, hasard must not leave one behind either.
    unsetenv("JEUVIE_CLOCK");
    m.hasard(5);
    EXPECT_EQ(std::getenv("JEUVIE_CLOCK"), nullptr);
}

// --- unsaved changes -------------------------------------------------------------------

TEST_F(ModeleTest, UnsavedWhileTheGridDiffersFromTheSavedOne) {
    EXPECT_FALSE(m.modifie());
    m.basculer(7);
    EXPECT_TRUE(m.modifie());
    m.enregistre();
    EXPECT_FALSE(m.modifie());
    // The model is unsaved by comparison of grids, not by a flag raised at each edit: an edit that
    // is undone gives the saved grid again.
    m.basculer(8);
    m.annuler();
    EXPECT_FALSE(m.modifie());
}

// --- the fate in words -----------------------------------------------------------------

TEST(Bilan, FateWords) {
    struct Cas {
        Destin d;
        const char* attendu;
    };
    Destin meurt;
    meurt.fin = Fin::meurt;
    meurt.generation = 7;
    Destin periode;
    periode.fin = Fin::periodique;
    periode.periode = 2;
    periode.generation = 3;
    Destin non;
    non.fin = Fin::non_resolu;
    non.generation = 1000;
    // Copied from meurt, so the fate remains a death; the ship only adds its words in front, with
    // the 4 as its period.
    Destin vaisseau = meurt;
    vaisseau.generation = 90;
    vaisseau.vaisseau = {true, 4, 1, 1, 2};
    const Cas cas[] = {
        {meurt, "meurt \x85 la g\x82" "n\x82" "ration 7"},
        {periode, "p\x82" "riode 2 d\x8A" "s la g\x82" "n\x82" "ration 3"},
        {non, "non r\x82" "solu apr\x8A" "s 1000 g\x82" "n\x82" "rations"},
        {vaisseau, "vaisseau de p\x82" "riode 4, meurt \x85 la g\x82" "n\x82" "ration 90"},
    };
    for (const Cas& c : cas) {
        char texte[kTailleTexte];
        TexteDestin(c.d, texte);
        EXPECT_STREQ(texte, c.attendu);
    }
}

TEST(Bilan, GameWords) {
    Destin d;
    // The count in the words is one more than images: 20 gives 21, and 3 gives 4 below.
    d.images = 20;
    d.offre = true;
    char texte[kTailleTexte];
    TexteJeu(d, texte);
    EXPECT_STREQ(texte, "le jeu montrerait 21 images, puis l'offre de sauvegarde");
    d.images = 3;
    d.offre = false;
    TexteJeu(d, texte);
    EXPECT_STREQ(texte, "le jeu montrerait 4 images, sans offre de sauvegarde");
}

// --- files -----------------------------------------------------------------------------

class FichiersTest : public ::testing::Test {
  protected:
    TempFolder dossier{"editeur-"};
    std::string chemin(const char* nom) { return dossier / nom; }
};

TEST_F(FichiersTest, EachFormatIsWrittenAsTheConverterWritesAndReadsBack) {
    // The first cell, the last (1130) and the centre (565) are among them, so a format that lost
    // the pattern's place on the board would fail.
    Grille g = grille({0, 40, 565, 600, 1130});
    for (int16_t i = 0; i < kFormats; ++i) {
        FormatMotif f = FormatNumero(i);
        EXPECT_EQ(NumeroFormat(f), i);
        // The names m0, m1 and so on have no extension, so the format found on opening has to come
        // from the contents.
        std::string nom = chemin(std::string("m").append(std::to_string(i)).c_str());
        ASSERT_EQ(EnregistrerFichier(nom.c_str(), g.data(), f), "") << NomFormat(f);
        EXPECT_EQ(read_file(nom), EcrireMotif(g.data(), f)) << NomFormat(f);
        Ouverture o = OuvrirFichier(nom.c_str());
        ASSERT_TRUE(o.ok) << NomFormat(f);
        EXPECT_EQ(de(o.grille), g) << NomFormat(f);
        EXPECT_EQ(o.format, f) << NomFormat(f);
    }
}

TEST_F(FichiersTest, ASaveReplacesTheWholeFileKeepingItsMode) {
    std::string nom = chemin("vieux");
    // Far longer than the two bytes saved over it: any remainder of the old contents would show.
    write_file(nom, std::string(10000, 'x'));
    chmod(nom.c_str(), 0640);
    EXPECT_TRUE(FichierExiste(nom.c_str()));
    ASSERT_EQ(EnregistrerFichier(nom.c_str(), grille({5}).data(), FormatMotif::Jeuvie), "");
    EXPECT_EQ(read_file(nom), "5 ");
    struct stat st;
    ASSERT_EQ(stat(nom.c_str(), &st), 0);
    // The mask drops the file type and keeps the permission bits.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST_F(FichiersTest, RefusalsSayWhyAndGiveNoPattern) {
    // Opening a FIFO normally waits for the other end; with none here, an attempt to read it could
    // hang the test.
    std::string fifo = chemin("tube");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::string invalide = chemin("invalide");
    // 1131 is one past the last cell, and it begins at column 4, after "12 ".
    write_file(invalide, "12 1131 ");
    std::string grand = chemin("grand.cells");
    write_file(grand, std::string(45, 'O') + "\n");
    std::string inconnu = chemin("inconnu.rle");
    write_file(inconnu, "x = 3, y = 1\n3o%!\n");
    std::string etoile = chemin("etoile.cells");
    write_file(etoile, "!motif\n.\xE2\x98\x85.\n");  // a star, which code page 437 lacks
    struct Cas {
        std::string nom;
        const char* pourquoi;
    };
    // Bad data is told as the reader found it, place and fault, in code page 437.
    const Cas cas[] = {
        {"", textes::sans_nom},
        {chemin("absent"), textes::introuvable},
        {chemin(std::string(300, 'n').c_str()), "Nom trop long"},
        {dossier.path(), textes::dossier},
        {fifo, textes::tube},
        {invalide, "Donn\x82" "e non valide, ligne 1, colonne 4 : "
                   "indice 1131 hors de la grille (0 \x85" " 1130)"},
        {grand, "Donn\x82" "e non valide, ligne 1 : 45 colonnes, la grille en a 39"},
        {inconnu, "Donn\x82" "e non valide, ligne 2, colonne 3 : "
                  "caract\x8A" "re inconnu \xAE" " % \xAF"},
        {etoile, "Donn\x82" "e non valide, ligne 2, colonne 2 : "
                 "caract\x8A" "re inconnu \xAE" " ? \xAF"},
    };
    for (const Cas& c : cas) {
        Ouverture o = OuvrirFichier(c.nom.c_str());
        EXPECT_FALSE(o.ok) << c.nom;
        EXPECT_EQ(o.pourquoi, c.pourquoi) << c.nom;
        // A refused file gives an empty grid, even when some of its cells were valid, as the 12 in
        // invalide.
        EXPECT_TRUE(vivantes(de(o.grille)).empty()) << c.nom;
    }
}

TEST_F(FichiersTest, SavingOverAFolderOrAFifoIsRefused) {
    std::string fifo = chemin("tube");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    Grille g = grille({3});
    EXPECT_EQ(EnregistrerFichier(dossier.path().c_str(), g.data(), FormatMotif::Rle), textes::dossier);
    EXPECT_EQ(EnregistrerFichier(fifo.c_str(), g.data(), FormatMotif::Rle), textes::tube);
}

// A save the system refuses says why, from the system's answer. Each runs in
// a child as nobody, since permission bits do not stop root.
TEST_F(FichiersTest, AFailedSaveSaysWhyAndChangesNothing) {
    // The child runs as another user, who must be able to enter and write here; otherwise every
    // case would fail for the folder's permissions.
    ASSERT_EQ(chmod(dossier.path().c_str(), 0777), 0);
    ASSERT_EQ(mkdir(chemin("protege").c_str(), 0555), 0);
    // Written before its mode is made read-only, since afterwards a user other than root could not
    // write it.
    write_file(chemin("fige"), "ancien");
    ASSERT_EQ(chmod(chemin("fige").c_str(), 0444), 0);
    TempFolder seance("editeur-enfant-");
    ASSERT_EQ(chmod(seance.path().c_str(), 0777), 0);
    struct Cas {
        const char* quoi;
        std::string nom;
        const char* pourquoi;
    };
    // On Linux, /dev/full opens normally and fails each write for lack of space, so that case
    // reaches the error at the writing, not at the opening.
    const Cas cas[] = {
        {"a missing folder", chemin("non/la"), "Dossier introuvable"},
        {"a name too long", chemin(std::string(300, 'n').c_str()), "Nom trop long"},
        {"a full device", "/dev/full", "Disque plein"},
        {"a read-only folder", chemin("protege/m"), "Dossier prot\x82" "g\x82" " en \x82" "criture"},
        {"a read-only file", chemin("fige"), "Fichier prot\x82" "g\x82" " en \x82" "criture"},
    };
    Grille g = grille({3});
    for (const Cas& c : cas) {
        ChildRun r = run_child(seance.path(), "", [&] {
            // The group goes first: once the user is no longer root, the process may not change
            // its group.
            if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return 3;
            std::string pourquoi = EnregistrerFichier(c.nom.c_str(), g.data(), FormatMotif::Rle);
            // The reason goes back to the parent through the child's output; a save that succeeded
            // would print nothing.
            std::fputs(pourquoi.c_str(), stdout);
            return 0;
        });
        EXPECT_EQ(r.status, 0) << c.quoi << " (3: no other user)";
        EXPECT_EQ(r.output, c.pourquoi) << c.quoi;
    }
    EXPECT_EQ(read_file(chemin("fige")), "ancien");
    EXPECT_EQ(FichierExiste(chemin("protege/m").c_str()), false);
}

TEST_F(FichiersTest, TheCatalogueIsListedAndItsNamesOpen) {
    std::vector<std::string> noms = NomsDuCatalogue();
    // An assertion that stops the test, because front() below needs at least one name.
    ASSERT_FALSE(noms.empty());
    EXPECT_TRUE(std::is_sorted(noms.begin(), noms.end()));
    char ici[4096];
    ASSERT_NE(getcwd(ici, sizeof ici), nullptr);
    ASSERT_EQ(chdir(dossier.path().c_str()), 0);  // no file of that name here
    Ouverture o = OuvrirFichier(noms.front().c_str());
    // The working folder belongs to the whole process, so it is restored before any assertion that
    // can leave the test; later tests would otherwise start in the temporary folder.
    EXPECT_EQ(chdir(ici), 0);
    ASSERT_TRUE(o.ok) << noms.front();
    EXPECT_EQ(o.format, FormatMotif::Rle);
    EXPECT_FALSE(vivantes(de(o.grille)).empty());
}

}  // namespace
