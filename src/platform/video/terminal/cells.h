// terminal_cells: the ANSI text that shows half cells in a terminal.
//
// A cell is an upper half block (U+2580) in the colour of its upper half on
// the colour of its lower half, or a blank when both halves agree, or a
// character of text in its own colours. Only the cells that differ from what
// was sent last are written.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform::video {

int ansi_foreground(int colour);  // SGR code of a palette colour 0..15: 30-37, 90-97
int ansi_background(int colour);  // 40-47, 100-107

// A cell that shows a character instead of its half cells.
struct TextCell {
    char32_t code = 0;       // 0: the half cells show
    uint8_t fg = 0, bg = 0;  // colours 0..15
    bool operator==(const TextCell&) const = default;
};

// Where the cells go on the terminal: their top-left cell, 0-based.
struct CellOrigin {
    int column = 0, row = 0;
};

// Appends to out what turns the terminal from `sent` into `now` (columns x
// 2 x rows half-cell colours, row by row); every cell when `sent` is empty or
// of another size. Afterwards `sent` holds `now`. Nothing is written when
// `now` holds fewer half cells than that.
void encode_cells(const std::vector<uint8_t>& now, int columns, int rows,
                  std::vector<uint8_t>& sent, std::string& out, CellOrigin origin = {});

// The same with a layer of text (columns x rows, empty for none) over the
// half cells; a cell is written again when either changed.
void encode_cells(const std::vector<uint8_t>& now, const std::vector<TextCell>& text, int columns,
                  int rows, std::vector<uint8_t>& sent, std::vector<TextCell>& sent_text,
                  std::string& out, CellOrigin origin = {});

}  // namespace platform::video
