// Tests of the pattern formats: a table of small files in each format, with
// what they mark or their refusal; the game's own format read as before;
// every format written and read back through every other; and choice 1
// loading each format.
#include "regle/formats/formats.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <set>
#include <sstream>
#include <string>

#include "regle/formats/fichier.h"
#include "regle/formats/regle.h"
#include "regle/grille.h"
#include "support/files.h"
#include "support/grid.h"

namespace {

// Turns a row and column into the row-major index the grid uses: C(14, 19) is 14 * 39 + 19 = 565,
// the centre. Nothing checks the range, so a column of 39 would quietly name the first cell of the
// next row.
constexpr int C(int ligne, int colonne) {
    return ligne * kColonnes + colonne;
}

// What reading the text marks, or nothing when it is refused.
struct CasFichier {
    // Shown in the failure message, and the quickest way to find which row of a table broke.
    const char* nom;
    // A std::string rather than a C string, so that a case can hold a zero byte in its middle.
    std::string texte;
    bool valide;
    // Compared only when valide is true. The refused rows leave it empty, which says nothing about
    // what a refused read leaves in the grid.
    std::set<int> attendu;
};

// A 3 x 1 box goes to column 18, row 14: the cells 564, 565, 566.
const std::set<int> kLigneDeTrois = {564, 565, 566};

// The expected cells follow from centring the header's box, with halves rounded down: left column
// (39 - x) / 2, top row (29 - y) / 2. For x = 1, y = 4 that is column 19, row 12, so "o3$o!" marks
// rows 12 and 15. The box counts even when the cells fill less of it: in the 9 x 9 case the corner
// is column 15, row 10, and "4$4bo!" lands on row 14, column 19. A line end between a count and
// its tag keeps the count, whereas a blank or a tab drops it.
const CasFichier kRle[] = {
    {"plain", "x = 3, y = 1\n3o!\n", true, kLigneDeTrois},
    {"comments and rule", "#N ligne\n#C deux lignes\nx = 3, y = 1, rule = B3/S23\n3o!", true,
     kLigneDeTrois},
    {"blank lines", "\n\n#C c\n\nx = 3, y = 1\n\n3o\n\n!\n", true, kLigneDeTrois},
    {"CR LF", "#N l\r\nx = 3, y = 1, rule = B3/S23\r\n3o!\r\n", true, kLigneDeTrois},
    {"header without blanks", "x=3,y=1,rule=B3/S23\n3o!", true, kLigneDeTrois},
    {"runs across lines",  // box 5 x 2 at column 17, row 13
     "x = 5, y = 2\nob\nobo$\n2b\n3o!",
     true,
     {C(13, 17), C(13, 19), C(13, 21), C(14, 19), C(14, 20), C(14, 21)}},
    {"count split from its tag by a line end", "x = 3, y = 1\n3\no!", true, kLigneDeTrois},
    {"count split from its tag by CR LF", "x = 3, y = 1\r\n3\r\no!", true, kLigneDeTrois},
    {"a blank after a count drops it", "x = 3, y = 1\n3 o!", true, {564}},
    {"a tab after a count drops it", "x = 3, y = 1\n2\tbo!", true, {565}},
    {"a dropped count before !", "x = 3, y = 1\n3o2 !", true, kLigneDeTrois},
    {"counts on $", "x = 1, y = 4\no3$o!", true, {C(12, 19), C(15, 19)}},
    {"leading empty rows", "x = 2, y = 3\n2$bo!", true, {C(15, 19)}},
    {"missing !", "x = 3, y = 1\n3o", true, kLigneDeTrois},
    {"anything after ! is ignored", "x = 3, y = 1\n3o!\nbla $$ 0q\n", true, kLigneDeTrois},
    {"any letter but b is live", "x = 4, y = 1\nAbzB!", true, {C(14, 17), C(14, 19), C(14, 20)}},
    {"whole board", "x = 39, y = 29\no37bo28$38bo!", true, {0, 38, 1130}},
    {"empty box", "x = 0, y = 0\n!", true, {}},
    {"box larger than its cells", "x = 9, y = 9\n4$4bo!", true, {C(14, 19)}},
    {"header lies about the width", "x = 2, y = 1\n3o!", false, {}},
    {"header lies about the height", "x = 3, y = 1\no$o!", false, {}},
    {"too wide for the grid", "x = 40, y = 1\no!", false, {}},
    {"too tall for the grid", "x = 1, y = 30\no!", false, {}},
    {"huge box", "x = 99999999999999999999, y = 1\no!", false, {}},
    {"unknown token *", "x = 3, y = 1\n2o*!", false, {}},
    {"unknown token .", "x = 3, y = 1\no.o!", false, {}},
    {"comment among the runs", "x = 3, y = 1\n#C no\n3o!", false, {}},
    {"count of zero", "x = 3, y = 1\n0o3o!", false, {}},
    {"count without its tag", "x = 3, y = 1\n3o2!", false, {}},
    {"count at the end", "x = 3, y = 1\n3o2", false, {}},
    {"no header", "#C rien\n3o!\n", false, {}},
    {"comments only", "#C rien\n", false, {}},
    {"header without y", "x = 3\n3o!", false, {}},
    {"negative size", "x = -3, y = 1\n3o!", false, {}},
    {"header with something else", "x = 3, y = 1, z = 2\n3o!", false, {}},
    {"Life 1.05 is not known", "#Life 1.05\n#P 0 0\n***\n", false, {}},
};

// Plaintext has no header, so the box comes from the longest row and the number of rows, then is
// centred as for RLE. What counts as a row therefore moves the pattern: "OOO", two empty lines and
// "..." make four rows, so the top is (29 - 4) / 2 = 12, while the empty line after the dots adds
// nothing. Counting that last one as well would give five rows, still top row 12, but counting
// blank lines before the first row would shift the cells down.
const CasFichier kCells[] = {
    {"plain", "OOO\n", true, kLigneDeTrois},
    {"with comments", "!Name: ligne\n!\nOOO\n", true, kLigneDeTrois},
    {"stars", "***", true, kLigneDeTrois},
    {"CR LF", "!c\r\nOOO\r\n", true, kLigneDeTrois},
    {"glider in a 3 x 3 box",  // column 18, row 13
     ".O.\n..O\nOOO\n",
     true,
     {C(13, 19), C(14, 20), C(15, 18), C(15, 19), C(15, 20)}},
    {"empty line is an empty row", "O\n\nO\n", true, {C(13, 19), C(15, 19)}},
    {"empty lines at the end are not rows, dotted ones are",
     "OOO\n\n\n...\n\n",
     true,
     {C(12, 18), C(12, 19), C(12, 20)}},
    {"blank lines before the first row are not rows", "\n\n\nOOO\n", true, kLigneDeTrois},
    {"trailing blanks dropped", "OOO  \t\n", true, kLigneDeTrois},
    {"rows of different lengths", "O\n..O\n", true, {C(13, 18), C(14, 20)}},
    {"whole board, empty lines between",
     "O" + std::string(37, '.') + "O\n" + std::string(27, '\n') + std::string(38, '.') + "O\n",
     true,
     {0, 38, 1130}},
    {"comments only", "!rien\n", true, {}},
    {"too wide", std::string(40, 'O') + "\n", false, {}},
    {"too tall", "O" + std::string(29, '\n') + "O\n", false, {}},
    {"unknown character", "OxO\n", false, {}},
    {"blank inside a row", "O O\n", false, {}},
    {"lower-case o", "ooo\n", false, {}},
};

// Here a cell is placed by its distance from the centre and no box is centred: "x y" goes to row y
// + 14, column x + 19, with y growing downwards, so "2 3" is C(17, 21). That leaves x from -19 to
// 19 and y from -14 to 14. The far away case is 2 to the power 32, which a 32-bit conversion would
// wrap to 0 and accept as the centre.
const CasFichier kLife106[] = {
    {"plain", "#Life 1.06\n0 0\n1 0\n-1 0\n", true, kLigneDeTrois},
    {"CR LF, blank lines and comments",
     "#Life 1.06\r\n\r\n0 -1\r\n#D note\r\n0 +1\r\n",
     true,
     {C(13, 19), C(15, 19)}},
    {"corners", "#Life 1.06\n-19 -14\n19 -14\n-19 14\n19 14\n", true, {0, 38, 1092, 1130}},
    {"repeated cell", "#Life 1.06\n0 0\n0 0\n", true, {kCentre}},
    {"tabs and blanks around", "#Life 1.06  \n \t2\t 3 \n", true, {C(17, 21)}},
    {"header only", "#Life 1.06\n", true, {}},
    {"right of the grid", "#Life 1.06\n20 0\n", false, {}},
    {"left of the grid", "#Life 1.06\n-20 0\n", false, {}},
    {"above the grid", "#Life 1.06\n0 -15\n", false, {}},
    {"below the grid", "#Life 1.06\n0 15\n", false, {}},
    {"far away", "#Life 1.06\n4294967296 0\n", false, {}},
    {"one number", "#Life 1.06\n1\n", false, {}},
    {"three numbers", "#Life 1.06\n1 2 3\n", false, {}},
    {"comma", "#Life 1.06\n1,2\n", false, {}},
    {"letters", "#Life 1.06\na b\n", false, {}},
    {"sign alone", "#Life 1.06\n- 2\n", false, {}},
};

// Reads one case through the common entry point and checks the verdict, then the cells. The format
// name serves the messages alone: the reader is not told it and must recognise the format from the
// text, so each row also tests that recognition.
void verifier(const CasFichier& cas, const char* format) {
    // A fresh empty grid for each case, so that cells marked by the one before cannot make this
    // one pass.
    Grille g = grille({});
    std::FILE* f = stream_of(cas.texte);
    // A fatal assertion returns from this function alone, not from the calling test, so the
    // remaining rows of the table still run.
    ASSERT_NE(f, nullptr);
    LectureMotif lu = LireMotifTousFormats(f, g.data());
    std::fclose(f);
    EXPECT_EQ(lu, cas.valide ? LectureMotif::Valide : LectureMotif::Invalide)
        << format << ": " << cas.nom;
    // After a refusal the grid's content is left unexamined, as these tables make no promise about
    // it.
    if (cas.valide) {
        EXPECT_EQ(vivantes(g), cas.attendu) << format << ": " << cas.nom;
    }
}

TEST(LireMotifTousFormats, Rle) {
    for (const CasFichier& cas : kRle) verifier(cas, "RLE");
}

TEST(LireMotifTousFormats, Plaintext) {
    for (const CasFichier& cas : kCells) verifier(cas, "plaintext");
}

TEST(LireMotifTousFormats, Life106) {
    for (const CasFichier& cas : kLife106) verifier(cas, "Life 1.06");
}

// The game's own files, and what it refused, read exactly as before.
TEST(LireMotifTousFormats, TheGamesOwnFormatAsBefore) {
    // The first index past the grid is 1131, since 39 * 29 cells run from 0 to 1130. The zero byte
    // case gives its length, 5, because a plain literal would end at its first byte and become the
    // empty text, which is valid. An empty or blank file is a valid pattern with no live cell.
    const CasFichier cas[] = {
        {"indices", "526 565 566 ", true, {526, 565, 566}},
        {"blank lines first", "\n\n  1130\n", true, {1130}},
        {"signs", "+12 -0", true, {0, 12}},
        {"empty", "", true, {}},
        {"blanks", " \n\t ", true, {}},
        {"past the grid", "1131", false, {}},
        {"a letter", "a", false, {}},
        {"a letter after an index", "565 x", false, {}},
        {"a zero byte", std::string("\0 565", 5), false, {}},
        {"a control character", "\x01", false, {}},
    };
    for (const CasFichier& c : cas) verifier(c, "own");
}

// --- writing, and reading back ---------------------------------------------------

const FormatMotif kTous[] = {FormatMotif::Jeuvie, FormatMotif::Rle, FormatMotif::Cells,
                             FormatMotif::Life106};

// Reads a written text back into a grid of its own. It returns a value, so it cannot use the fatal
// ASSERT macros: a refusal is recorded with the text, and the caller's comparison then goes on
// with whatever grid came out.
Grille relire(const std::string& texte) {
    Grille g = grille({});
    std::FILE* f = stream_of(texte);
    EXPECT_EQ(LireMotifTousFormats(f, g.data()), LectureMotif::Valide) << texte;
    std::fclose(f);
    return g;
}

// Thirty grids: five chosen by hand, one full, and 24 pseudo-random ones of varied density.
std::vector<Grille> grilles_a_essayer() {
    // Lone cells at the corners catch a writer that trims to the live cells: a reader that centres
    // its box would bring cell 0 of a 1 x 1 box back at 565.
    std::vector<Grille> grilles = {grille({}), grille({0}), grille({1130}),
                                   grille({0, 38, 1092, 1130}), grille({564, 565, 566})};
    Grille pleine;
    pleine.fill(1);
    grilles.push_back(pleine);
    // A fixed seed gives the same grids on each run, so a failure can be reproduced.
    uint32_t x = 39;
    for (int essai = 0; essai < 24; ++essai) {
        Grille g = grille({});
        for (int16_t& c : g) {
            // Unsigned arithmetic wraps by definition, which this generator relies on; a signed
            // type would make the overflow undefined.
            x = x * 1103515245u + 12345u;
            // Uses the upper bits, as the low bits of such a generator repeat after short periods.
            // The three bits kept give 0 to 7, and a cell lives when that is below essai % 8:
            // about 3 cells in 8 for essai 3 or 11, and none at all for essai 0, 8 and 16.
            c = ((x >> 16) % 8) < static_cast<uint32_t>(essai % 8) ? 1 : 0;
        }
        grilles.push_back(g);
    }
    return grilles;
}

// Sixteen ordered pairs of formats for each grid, a format followed by itself included.
TEST(EcrireMotif, EveryFormatThroughEveryOtherAndBackKeepsTheCells) {
    for (const Grille& g : grilles_a_essayer()) {
        for (FormatMotif a : kTous) {
            for (FormatMotif b : kTous) {
                Grille par_a = relire(EcrireMotif(g.data(), a));
                // Starts from the grid already read back, not from g, so that a cell lost or moved
                // in either trip shows in the one comparison below. That comparison is fatal, to
                // stop at the first bad pair rather than report hundreds.
                Grille par_b = relire(EcrireMotif(par_a.data(), b));
                ASSERT_EQ(vivantes(par_b), vivantes(g))
                    << "through " << static_cast<int>(a) << " then " << static_cast<int>(b);
            }
        }
    }
}

TEST(EcrireMotif, TheGamesOwnFormatIsWhatASaveWrites) {
    Grille g = grille({0, 526, 565, 566, 1130});
    // The blank after the last index is part of the expected bytes.
    EXPECT_EQ(EcrireMotif(g.data(), FormatMotif::Jeuvie), "0 526 565 566 1130 ");
}

TEST(EcrireRle, WholeBoardWithTheGamesRuleAndShortLines) {
    // The header gives the full board whatever the cells are, even for an empty grid. With x = 39
    // and y = 29 the centred box starts at column 0, row 0, which is what keeps positions through
    // a reading.
    const std::string entete = "x = 39, y = 29, rule = B345678/S2:P39,29\n";
    struct Cas {
        std::set<int> cellules;
        // The runs as short as they go: a count of 1 is left out, as are dead cells at the end of
        // a row and empty rows at the end. For {0, 1, 3, 40, 1092}, row 0 gives "2obo", row 1
        // gives "bo" for cell 40, and going from row 1 to row 28, where 1092 is the first cell,
        // gives "27$" and then "o!".
        std::string runs;
    } cas[] = {
        {{}, "!\n"},
        {{0}, "o!\n"},
        {{1130}, "28$38bo!\n"},
        {{564, 565, 566}, "14$18b3o!\n"},
        {{0, 1, 3, 40, 1092}, "2obo$bo27$o!\n"},
    };
    for (const Cas& c : cas) EXPECT_EQ(EcrireRle(grille(c.cellules).data()), entete + c.runs);
    Grille damier = grille({});
    // Neighbours differ throughout, so no two cells of a row share a run and the text is about as
    // long as it can be: 1117 cell tags, 28 row ends and the final mark, 1146 characters, hence at
    // least 17 lines of 70.
    for (int i = 0; i < kCellules; ++i) damier[i] = (i / kColonnes + i % kColonnes) % 2 == 0;
    std::string texte = EcrireRle(damier.data());
    // Fatal, because the runs are cut out just below by the header's length and would be
    // meaningless if the header differed.
    ASSERT_EQ(texte.substr(0, entete.size()), entete);
    size_t lignes = 0;
    std::istringstream runs(texte.substr(entete.size()));
    for (std::string l; std::getline(runs, l);) {
        // The limit of 70 leaves out the line feed, which getline has removed.
        EXPECT_LE(l.size(), 70u) << l;
        ++lignes;
    }
    EXPECT_GT(lignes, 10u) << "a full checkerboard needs many lines";
}

TEST(EcrireCells, TwentyNineRowsOfThirtyNine) {
    // One cell at each end and one off centre: 566 is 14 * 39 + 20, row 14, column 20. Rows
    // without a live cell must still be written as 39 dots, or the box read back would shrink and
    // be centred elsewhere.
    Grille g = grille({0, 566, 1130});
    std::string attendu;
    for (int r = 0; r < kLignes; ++r) {
        std::string ligne(kColonnes, '.');
        if (r == 0) ligne[0] = 'O';
        if (r == 14) ligne[20] = 'O';
        if (r == 28) ligne[38] = 'O';
        attendu += ligne + "\n";
    }
    EXPECT_EQ(EcrireCells(g.data()), attendu);
}

TEST(EcrireLife106, EachCellFromTheCentreInIndexOrder) {
    // 566 is given before 565 on purpose: the lines must follow the index, not the order of the
    // list. Each is column - 19, then row - 14, so 1130, at row 28, column 38, becomes "19 14".
    Grille g = grille({0, 566, 565, 1130});
    EXPECT_EQ(EcrireLife106(g.data()), "#Life 1.06\n-19 -14\n0 0\n1 0\n19 14\n");
}

// --- why a file is refused -------------------------------------------------------

// A refused file, and where its reader says the fault is and what it is.
struct CasRefus {
    // A label for the messages; the reader has to find the format by itself here too.
    const char* format;
    std::string texte;
    long ligne, colonne;
    // Compared word for word, so rewording a message in a reader means changing its row here.
    std::string quoi;
};

// The common ending of the header refusals, kept once so that they stay alike.
const std::string kEnteteAttendu = "« x = largeur, y = hauteur » attendu";
// A full row; one more O in front makes the 40 columns that no longer fit.
const std::string kTrenteNeufO = std::string(39, 'O');

// One row a path to a refusal, in each reader; lines and columns count from
// the file's first byte, blank lines and blanks before the content included.
const CasRefus kRefus[] = {
    {"own", "565 1131\n", 1, 5, "indice 1131 hors de la grille (0 à 1130)"},
    {"own", "1 2\n  -3", 2, 3, "indice -3 hors de la grille (0 à 1130)"},
    {"own", "99999999999", 1, 1, "indice 99999999999 hors de la grille (0 à 1130)"},
    {"own", "\n\n  12 z", 3, 6, "caractère inconnu « z »"},
    {"own", "12,13", 1, 3, "caractère inconnu « , »"},
    {"own", "5 - 6", 1, 3, "signe « - » sans chiffre"},
    {"own", "565 é", 1, 5, "caractère inconnu « é »"},
    {"own", std::string("565\0 566", 8), 1, 4, "caractère inconnu (octet 0x00)"},
    {"own", "\x01", 1, 1, "caractère inconnu (octet 0x01)"},
    {"own", "7 \xff", 1, 3, "caractère inconnu (octet 0xFF)"},
    {"RLE", "#N m\nx = 3, y = 1\n5o!\n", 3, 1,
     "l'en-tête annonce x = 3, le compte 5 porte la rangée 1 à 5 cellules"},
    {"RLE", "x = 3, y = 2\n$3bo!\n", 2, 4, "l'en-tête annonce x = 3, la rangée 2 en a 4"},
    {"RLE", "x = 3, y = 1\no$o!\n", 2, 3, "l'en-tête annonce y = 1, le motif a au moins 2 rangées"},
    {"RLE", "x = 40, y = 1\no!\n", 1, 0, "l'en-tête annonce x = 40, la grille a 39 colonnes"},
    {"RLE", "x = 1, y = 30\no!\n", 1, 0, "l'en-tête annonce y = 30, la grille a 29 rangées"},
    {"RLE", "x = 99999999999999999999, y = 1\no!", 1, 0,
     "l'en-tête annonce x = 99999999999999999999, la grille a 39 colonnes"},
    {"RLE", "x = 3, y = 1\n2o*!", 2, 3, "caractère inconnu « * »"},
    {"RLE", "x = 3, y = 1\n#C non\n3o!", 2, 1, "caractère inconnu « # »"},
    {"RLE", "x = 3, y = 1\n0o3o!", 2, 1, "compte 0, un compte vaut au moins 1"},
    {"RLE", "x = 3, y = 1\n3o2!", 2, 3, "compte 2 devant « ! »"},
    {"RLE", "x = 3, y = 1\n3o\n2", 3, 1, "compte 2 sans rien après, le fichier finit"},
    {"RLE", "#C rien\n", 0, 0, "aucun en-tête, " + kEnteteAttendu},
    {"RLE", "#C rien\n3o!\n", 2, 1, "en-tête mal formé, " + kEnteteAttendu},
    {"RLE", "x = -3, y = 1\n3o!", 1, 5, "en-tête mal formé, " + kEnteteAttendu},
    {"RLE", "x = 3, y = 1, z = 2\n3o!", 1, 15, "en-tête mal formé, " + kEnteteAttendu},
    {"RLE", "  x = 3,\n3o!", 1, 0, "en-tête incomplet, " + kEnteteAttendu},
    {"plaintext", "!c\n.O.\nO" + kTrenteNeufO + "\n", 3, 0, "40 colonnes, la grille en a 39"},
    {"plaintext", "O" + std::string(29, '\n') + "O\n", 30, 0, "rangée 30, la grille en a 29"},
    {"plaintext", "\n\n!c\n" + std::string(29, '\n') + "O\n", 33, 0,
     "rangée 30, la grille en a 29"},
    {"plaintext", "OOO\nOzO\n", 2, 2, "caractère inconnu « z »"},
    {"plaintext", "O O\n", 1, 2, "caractère inconnu (espace)"},
    {"plaintext", "O\tO\n", 1, 2, "caractère inconnu (tabulation)"},
    {"plaintext", "O«O\n", 1, 2, "caractère inconnu « « »"},
    {"plaintext", "OOO\n.é.", 2, 2, "caractère inconnu « é »"},
    {"Life 1.06", "#Life 1.06\n0 0\n20 0\n", 3, 0,
     "la cellule (20, 0) tombe hors de la grille (x de -19 à 19, y de -14 à 14)"},
    {"Life 1.06", "#Life 1.06\n0 -15\n", 2, 0,
     "la cellule (0, -15) tombe hors de la grille (x de -19 à 19, y de -14 à 14)"},
    {"Life 1.06", "#Life 1.06\n4294967296 0\n", 2, 0,
     "la cellule (4294967296, 0) tombe hors de la grille (x de -19 à 19, y de -14 à 14)"},
    {"Life 1.06", "#Life 1.06\n1\n", 2, 0, "un seul nombre, « x y » attendu"},
    {"Life 1.06", "#Life 1.06\n1 2 3\n", 2, 5, "« 3 » en trop après « x y »"},
    {"Life 1.06", "#Life 1.06\n 1,2\n", 2, 3, "caractère inconnu « , »"},
    {"Life 1.06", "#Life 1.06\na b\n", 2, 1, "caractère inconnu « a »"},
    {"Life 1.06", "#Life 1.06\n1 2x\n", 2, 4, "caractère inconnu « x »"},
    {"Life 1.06", "#Life 1.06\n- 2\n", 2, 1, "signe « - » sans chiffre"},
    {"Life 1.06", "#Life 1.06\n3 +\n", 2, 3, "signe « + » sans chiffre"},
    {"any", "x" + std::string(kTailleMaxFormat, ' '), 0, 0,
     "fichier trop long, plus de 1048576 octets"},
};

TEST(LireMotifTousFormats, SaysWhereAndWhyAFileIsRefused) {
    for (const CasRefus& c : kRefus) {
        Grille g = grille({});
        std::FILE* f = stream_of(c.texte);
        ASSERT_NE(f, nullptr);
        FormatMotif format;
        // A new report for each case, so a place or reason left by the one before cannot satisfy
        // the checks.
        RapportLecture r;
        LectureMotif lu = LireMotifTousFormats(f, g.data(), &format, &r);
        std::fclose(f);
        // Cut to 60 characters, since the last case is one byte over the size limit and would put
        // more than a megabyte into the message.
        std::string cas = std::string(c.format) + ": " + c.texte.substr(0, 60);
        EXPECT_EQ(lu, LectureMotif::Invalide) << cas;
        EXPECT_EQ(r.ligne, c.ligne) << cas;
        EXPECT_EQ(r.colonne, c.colonne) << cas;
        EXPECT_EQ(r.quoi, c.quoi) << cas;
    }
}

// A file that loads says nothing is wrong, wherever a fault could have been.
TEST(LireMotifTousFormats, AFileThatLoadsHasNoReason) {
    // One text for each of the four formats: the game's indices, RLE, plaintext and Life 1.06.
    for (const std::string& texte : {std::string("565 566"), std::string("x = 3, y = 1\n3o!"),
                                     std::string("OOO\n"), std::string("#Life 1.06\n0 0\n")}) {
        Grille g = grille({});
        std::FILE* f = stream_of(texte);
        FormatMotif format;
        RapportLecture r;
        EXPECT_EQ(LireMotifTousFormats(f, g.data(), &format, &r), LectureMotif::Valide) << texte;
        std::fclose(f);
        EXPECT_EQ(r.quoi, "") << texte;
        EXPECT_EQ(r.ligne, 0) << texte;
    }
}

TEST(DireRefus, TheFileThenItsLineAndColumnWhenKnown) {
    const struct {
        RapportLecture r;
        std::string attendu;
    } cas[] = {
        {{3, 0, "40 colonnes, la grille en a 39", ""},
         "motif.cells, ligne 3 : 40 colonnes, la grille en a 39"},
        {{2, 5, "caractère inconnu « z »", ""},
         "motif.cells, ligne 2, colonne 5 : caractère inconnu « z »"},
        {{0, 0, "aucun en-tête", ""}, "motif.cells : aucun en-tête"},
    };
    for (const auto& c : cas) EXPECT_EQ(DireRefus("motif.cells", c.r), c.attendu);
}

// --- the rule an RLE file names ---------------------------------------------------

TEST(LireRle, TellsTheRuleOfItsHeaderAsWritten) {
    // The blanks around the rule and the CR of a CR LF line end are removed, but the letter case
    // stays as the file has it. A header without a rule gives an empty string.
    const struct {
        std::string texte;
        std::string regle;
    } cas[] = {
        {"x = 3, y = 1, rule = B3/S23\n3o!", "B3/S23"},
        {"x=3,y=1,rule=  b345678/s2 \r\n3o!", "b345678/s2"},
        {"x = 3, y = 1\n3o!", ""},
    };
    for (const auto& c : cas) {
        Grille g = grille({});
        RapportLecture r;
        // A rule other than the game's is no ground for refusal: the B3/S23 file loads, and its
        // rule is merely reported.
        EXPECT_EQ(LireRle(c.texte, g.data(), &r), LectureMotif::Valide) << c.texte;
        EXPECT_EQ(r.regle, c.regle) << c.texte;
    }
}

TEST(EstRegleDuJeu, EverySpellingOfTheGamesRuleAndNoOther) {
    // Letter case, blanks, the order of the digits and the order of the two lettered halves do not
    // matter, but both halves must be there, once each. Without letters the order does matter:
    // "2/345678" is survival on 2 and birth on 3 to 8, while "345678/2" would be birth on 2. A
    // suffix after the colon must be the plane of the game's own size. The empty rule passes
    // because a header that names none gives just that.
    const struct {
        const char* regle;
        bool du_jeu;
    } cas[] = {
        {"B345678/S2", true},
        {"B345678/S2:P39,29", true},  // what the writer puts in its header
        {"b345678/s2", true},
        {"S2/B345678", true},
        {"s2/b876543", true},
        {"B345678S2", true},
        {" B345678/S2 : p39,29 ", true},
        {"2/345678", true},  // survival/birth, digits alone
        {"", true},          // no rule named
        {"B3/S23", false},
        {"B3/S2", false},
        {"B345678/S23", false},
        {"B3456789/S2", false},
        {"B345678", false},
        {"S2", false},
        {"B345678/S2/B3", false},
        {"B345678/S2:T39,29", false},  // a torus is not the game's bounded plane
        {"B345678/S2:P40,29", false},
        {"23/3", false},
        {"345678/2", false},  // birth first is not that notation
        {"Life", false},
    };
    // The quotes make blanks and the empty rule visible in a failure.
    for (const auto& c : cas) EXPECT_EQ(EstRegleDuJeu(c.regle), c.du_jeu) << '"' << c.regle << '"';
}

TEST(AvisRegle, NamesTheFilesRuleAndTheGames) {
    // The rule is passed with blanks around it to show that the sentence quotes it without them.
    EXPECT_EQ(
        AvisRegle(" B3/S23 "),
        "règle B3/S23 du fichier, le jeu suit B345678/S2 ; le motif n'évoluera pas comme prévu");
}

// --- why a file cannot be read ------------------------------------------------------

TEST(RaisonSysteme, TheCommonFailuresInFrenchTheOthersInTheSystemsWords) {
    // EACCES and EPERM share one wording. EIO stands for the errors without a French sentence of
    // their own; its expected text calls strerror, as the system's words vary with the platform
    // and the locale.
    const struct {
        int erreur;
        std::string attendu;
    } cas[] = {
        {ENOENT, "fichier introuvable"},
        {EACCES, "accès refusé"},
        {EPERM, "accès refusé"},
        {EISDIR, "c'est un dossier"},
        {EIO, std::string("fichier illisible (") + std::strerror(EIO) + ")"},
    };
    for (const auto& c : cas) EXPECT_EQ(RaisonSysteme(c.erreur), c.attendu) << c.erreur;
}

}  // namespace
