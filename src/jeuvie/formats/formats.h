// formats: the pattern formats that Life players share, read into the grid
// and written from it, beside the game's own list of cell indices.
//
// RLE (optional # lines, a header "x = W, y = H" with an optional rule, then
// runs of b, o and $ ended by !), plaintext (! comment lines, then rows of
// '.' and 'O' or '*') and Life 1.06 (first line "#Life 1.06", then one "x y"
// pair a line). RLE and plaintext patterns are centred: the top-left cell of
// their W x H box goes to column (39 - W) / 2, row (29 - H) / 2; a Life 1.06
// cell (x, y) goes to column 19 + x, row 14 + y. A rule in an RLE header is
// not the game's: the file is only read for its cells. Every writer writes
// the whole board, so a pattern read back lands where it was.
// Limitation: a file in one of these formats is read whole, up to
// kTailleMaxFormat bytes; a longer one is refused.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "jeuvie/motif.h"

constexpr size_t kTailleMaxFormat = 1 << 20;  // bytes of an RLE, plaintext or Life 1.06 file

enum class FormatMotif {
    Jeuvie,   // the game's own: cell indices separated by white space
    Rle,      // run-length encoded
    Cells,    // plaintext rows of '.' and 'O'
    Life106,  // "#Life 1.06" and one "x y" a line
};

// Reads f in whichever format its content is; anything that is not RLE,
// plaintext or Life 1.06 is read as the game's own format (LireMotif).
LectureMotif LireMotifTousFormats(FILE* f, int16_t* table);

LectureMotif LireRle(const std::string& texte, int16_t* table);      // marks its cells in table
LectureMotif LireCells(const std::string& texte, int16_t* table);    // marks its cells in table
LectureMotif LireLife106(const std::string& texte, int16_t* table);  // marks its cells in table

std::string EcrireMotif(const int16_t* table, FormatMotif format);  // the file's bytes
std::string EcrireRle(const int16_t* table);      // x = 39, y = 29, the game's rule, lines <= 70
std::string EcrireCells(const int16_t* table);    // 29 rows of 39 '.' or 'O'
std::string EcrireLife106(const int16_t* table);  // each live cell from the centre, index order
