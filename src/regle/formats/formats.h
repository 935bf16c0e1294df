// formats: the pattern formats, read into the grid and written from it: the
// game's own list of cell indices, and those that Life players share.
//
// The game's own (jeuvie.cpp): as written, the ascending indices of the live
// cells, each in decimal and followed by one blank, nothing else; as read,
// any decimal indices 0..1130 separated by any white space, in any order.
//
// RLE (optional # lines, a header "x = W, y = H" with an optional rule, then
// runs of b, o and $ ended by !), plaintext (! comment lines, then rows of
// '.' and 'O' or '*') and Life 1.06 (first line "#Life 1.06", then one "x y"
// pair a line). RLE and plaintext patterns are centred: the top-left cell of
// their W x H box goes to column (39 - W) / 2, row (29 - H) / 2; a Life 1.06
// cell (x, y) goes to column 19 + x, row 14 + y. A rule in an RLE header is
// never played: the file is only read for its cells, and the rule is told
// to the caller (regle.h says whether it is the game's). Every writer writes
// the whole board, so a pattern read back lands where it was.
// A refused file comes with its reason: the line and column where the fault
// was found and what it is, as a French phrase the dialogue shows; the
// readers never write anything themselves.
// Limitation: a file in one of these formats is read whole, up to
// kTailleMaxFormat bytes; a longer one is refused.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

constexpr size_t kTailleMotif = 4608;  // room for every index of a full grid, each with its blank
constexpr size_t kTailleMaxFormat = 1 << 20;  // bytes of an RLE, plaintext or Life 1.06 file

// What reading a pattern file found.
enum class LectureMotif {
    Valide,     // every item was an index 0..1130
    Invalide,   // something else stood where an index should
    Illisible,  // the file could not be read (a folder, say)
};

// What reading found beyond its verdict: why a file was refused, and the
// rule its RLE header names.
struct RapportLecture {
    long ligne = 0;     // line of the fault, from 1; 0 when it is the whole file's
    long colonne = 0;   // its column in characters, from 1; 0 when the line says enough
    std::string quoi;   // what is wrong, in French (UTF-8); "" when nothing is
    std::string regle;  // an RLE header's rule as written; "" without one
};

std::string OuRefus(const RapportLecture& r);  // ", ligne L, colonne C", ", ligne L" or ""
std::string DireRefus(const char* nom, const RapportLecture& r);  // "nom, ligne L : quoi"

enum class FormatMotif {
    Jeuvie,   // the game's own: cell indices separated by white space
    Rle,      // run-length encoded
    Cells,    // plaintext rows of '.' and 'O'
    Life106,  // "#Life 1.06" and one "x y" a line
};

LectureMotif LireMotif(FILE* f, int16_t* table,  // marks in table every index read from f
                       RapportLecture* rapport = nullptr);
size_t FormaterMotif(const int16_t* sauv, char* texte, size_t n);  // sauv's file bytes; their count

// Reads f in whichever format its content is; anything that is not RLE,
// plaintext or Life 1.06 is read as the game's own format (LireMotif).
LectureMotif LireMotifTousFormats(FILE* f, int16_t* table);
// The same, the format it was read in into *format, and what it found into
// *rapport, its lines counted from the file's start.
LectureMotif LireMotifTousFormats(FILE* f, int16_t* table, FormatMotif* format,
                                  RapportLecture* rapport = nullptr);

// Each marks its cells in table; rapport, when given, gets what it found.
LectureMotif LireRle(const std::string& texte, int16_t* table, RapportLecture* rapport = nullptr);
LectureMotif LireCells(const std::string& texte, int16_t* table, RapportLecture* rapport = nullptr);
LectureMotif LireLife106(const std::string& texte, int16_t* table,
                         RapportLecture* rapport = nullptr);

// The format a name's extension says, whatever its case: .rle RLE, .cells
// plaintext, .lif and .life Life 1.06; none for any other name (the game's
// own files have no extension of their own; a dot that begins a name starts
// none).
std::optional<FormatMotif> FormatDuNom(const std::string& nom);

std::string EcrireMotif(const int16_t* table, FormatMotif format);  // the file's bytes
std::string EcrireRle(const int16_t* table);      // x = 39, y = 29, the game's rule, lines <= 70
std::string EcrireCells(const int16_t* table);    // 29 rows of 39 '.' or 'O'
std::string EcrireLife106(const int16_t* table);  // each live cell from the centre, index order
