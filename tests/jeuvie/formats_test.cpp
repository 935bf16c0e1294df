// Tests of the pattern formats: a table of small files in each format, with
// what they mark or their refusal; the game's own format read as before;
// every format written and read back through every other; and choice 1
// loading each format.
#include "jeuvie/formats/formats.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <sstream>
#include <string>

#include "jeuvie/grille.h"
#include "support/files.h"
#include "support/grid.h"

namespace {

// Row first, then column, both from 0, in row-major order: C(14, 18) is 14 * 39 + 18 = 564, the
// first cell of kLigneDeTrois.
constexpr int C(int ligne, int colonne) {
    return ligne * kColonnes + colonne;
}

// What reading the text marks, or nothing when it is refused.
struct CasFichier {
    // Printed when a check fails, since a whole table runs inside one test and the test's name
    // alone would not tell which row broke.
    const char* nom;
    std::string texte;
    bool valide;
    // Compared only when valide is true, so the refused rows leave it empty.
    std::set<int> attendu;
};

// A 3 x 1 box goes to column 18, row 14: the cells 564, 565, 566.
const std::set<int> kLigneDeTrois = {564, 565, 566};

// The box comes from the header, not from the cells, and is centred with its margins rounded down:
// x = 1, y = 4 starts at column (39 - 1) / 2 = 19, row (29 - 4) / 2 = 12. With x = 9, y = 9 the
// box starts at (15, 10), so four $ and four b bring the single o to column 19, row 14. A header
// smaller than its runs is refused, a larger one is not.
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

// No header gives a size here: the longest row is the width and the last non-blank line ends the
// height. "OOO", two empty lines and "..." make 4 rows, so the first lands on row (29 - 4) / 2 =
// 12. In the "too tall" text the first of the 29 line ends closes the first row and the other 28
// are empty rows, which puts the last O on a 30th row.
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

// Coordinates count from the centre cell, column 19 and row 14, with y growing downwards: "2 3" is
// C(17, 21). Hence the limits of 19 for x and 14 for y on either side. 4294967296 is 2 to the
// 32nd: cut to 32 bits it would become 0 and wrongly mark the centre.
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

// The format only labels the failure messages. The reader is not told it, so each row also checks
// that the format is recognised from the text alone.
void verifier(const CasFichier& cas, const char* format) {
    Grille g = grille({});
    // The ASSERT below leaves this function only; the caller's loop still goes on to the next row.
    std::FILE* f = stream_of(cas.texte);
    ASSERT_NE(f, nullptr);
    LectureMotif lu = LireMotifTousFormats(f, g.data());
    std::fclose(f);
    EXPECT_EQ(lu, cas.valide ? LectureMotif::Valide : LectureMotif::Invalide)
        << format << ": " << cas.nom;
    // After a refusal the grid's content is left unchecked: these tests promise nothing about it.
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
    // The zero byte's text is given its length, 5, because a string built from the bare literal
    // would stop at that byte and become the empty text, which is valid.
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

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. A refused text is
// therefore reported and the test goes on with whatever the grid then holds.
Grille relire(const std::string& texte) {
    Grille g = grille({});
    std::FILE* f = stream_of(texte);
    EXPECT_EQ(LireMotifTousFormats(f, g.data()), LectureMotif::Valide) << texte;
    std::fclose(f);
    return g;
}

std::vector<Grille> grilles_a_essayer() {
    // Single cells in the corners show whether a writer keeps positions: an RLE box cut down to 1
    // x 1 around cell 0 would be read back at the centre, 565.
    std::vector<Grille> grilles = {grille({}), grille({0}), grille({1130}),
                                   grille({0, 38, 1092, 1130}), grille({564, 565, 566})};
    Grille pleine;
    pleine.fill(1);
    grilles.push_back(pleine);
    // A fixed seed gives the same grids on each run, so a failure can be reproduced. It is carried
    // from one grid to the next, so that grids of equal density do not repeat the same draw.
    uint32_t x = 39;
    for (int essai = 0; essai < 24; ++essai) {
        Grille g = grille({});
        for (int16_t& c : g) {
            // Unsigned arithmetic, so the overflow is defined and wraps modulo 2 to the 32nd.
            x = x * 1103515245u + 12345u;
            // About essai % 8 eighths of the cells live: none for 0, 8 and 16, seven in eight for
            // 7, 15 and 23. The draw uses the high bits because the low bits of such a generator
            // repeat after short periods.
            c = ((x >> 16) % 8) < static_cast<uint32_t>(essai % 8) ? 1 : 0;
        }
        grilles.push_back(g);
    }
    return grilles;
}

TEST(EcrireMotif, EveryFormatThroughEveryOtherAndBackKeepsTheCells) {
    for (const Grille& g : grilles_a_essayer()) {
        for (FormatMotif a : kTous) {
            for (FormatMotif b : kTous) {
                // Two trips in a row, the second starting from what the first read back, so a loss
                // in either format shows in the final comparison. The pairs include a format with
                // itself.
                Grille par_a = relire(EcrireMotif(g.data(), a));
                Grille par_b = relire(EcrireMotif(par_a.data(), b));
                ASSERT_EQ(vivantes(par_b), vivantes(g))
                    << "through " << static_cast<int>(a) << " then " << static_cast<int>(b);
            }
        }
    }
}

TEST(EcrireMotif, TheGamesOwnFormatIsWhatASaveWrites) {
    Grille g = grille({0, 526, 565, 566, 1130});
    // The blank after the last index belongs to the format.
    EXPECT_EQ(EcrireMotif(g.data(), FormatMotif::Jeuvie), "0 526 565 566 1130 ");
}

TEST(EcrireRle, WholeBoardWithTheGamesRuleAndShortLines) {
    // The header announces the whole board whatever the cells, so the reader's centring moves
    // nothing.
    const std::string entete = "x = 39, y = 29, rule = B345678/S2:P39,29\n";
    struct Cas {
        std::set<int> cellules;
        std::string runs;
    } cas[] = {
        {{}, "!\n"},
        {{0}, "o!\n"},
        {{1130}, "28$38bo!\n"},
        {{564, 565, 566}, "14$18b3o!\n"},
        {{0, 1, 3, 40, 1092}, "2obo$bo27$o!\n"},
    };
    // In the last case, row 0 gives 2obo and its dead end is left out, $ goes to row 1, where cell
    // 40 is column 1 (bo), and 27$ jumps to row 28 for cell 1092. Dead rows are folded into the
    // count on $.
    for (const Cas& c : cas) EXPECT_EQ(EcrireRle(grille(c.cellules).data()), entete + c.runs);
    Grille damier = grille({});
    // No two neighbours in a row are alike, so no run can be shortened by a count: this is over a
    // thousand characters of runs, enough to force line breaks.
    for (int i = 0; i < kCellules; ++i) damier[i] = (i / kColonnes + i % kColonnes) % 2 == 0;
    std::string texte = EcrireRle(damier.data());
    // An ASSERT, since the substr below throws if the text is shorter than the header.
    ASSERT_EQ(texte.substr(0, entete.size()), entete);
    size_t lignes = 0;
    std::istringstream runs(texte.substr(entete.size()));
    for (std::string l; std::getline(runs, l);) {
        // getline drops the line end, so the limit of 70 does not count it.
        EXPECT_LE(l.size(), 70u) << l;
        ++lignes;
    }
    // Without this, an empty body would pass the loop above unchecked.
    EXPECT_GT(lignes, 10u) << "a full checkerboard needs many lines";
}

TEST(EcrireCells, TwentyNineRowsOfThirtyNine) {
    Grille g = grille({0, 566, 1130});
    std::string attendu;
    // Cell 566 is 14 * 39 + 20, hence row 14, column 20. Unlike the RLE writer, this one must keep
    // the dead cells at the end of a row and the empty rows.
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
    Grille g = grille({0, 566, 565, 1130});
    // Cell 0 is column 0, row 0, so x = 0 - 19 and y = 0 - 14; 565 is the origin and 566 one step
    // to its right.
    EXPECT_EQ(EcrireLife106(g.data()), "#Life 1.06\n-19 -14\n0 0\n1 0\n19 14\n");
}

}  // namespace
