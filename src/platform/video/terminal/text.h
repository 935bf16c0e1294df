// terminal_text: the texts outtextxy drew, as characters in the half-block
// picture, wherever their pixels still show.
//
// A text goes on the cell row under the middle of its glyphs, starting at
// the cell under the middle of its first glyph, one character a cell, in
// its colour on the colour it was drawn on. The half cells under its glyphs
// take that colour too, so no dots of it stay around. A text whose row is
// taken by an earlier one in the same columns moves to the next row on the
// side its glyphs lean to, when that is free; otherwise the later drawing
// wins, character by character. Characters painted over since are left out.
// In a stacked layout (a small terminal) texts go top first, a line (the
// texts drawn at one height) at a time, and a line whose row is taken goes
// down to the first row of the next three free in all its columns.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/picture/drawn_text.h"
#include "platform/picture/framebuffer.h"
#include "platform/video/terminal/cells.h"
#include "platform/video/terminal/scale.h"

namespace platform::video {

// texts: what outtextxy drew, oldest first; half_cells: shrink_picture's
// cells of the picture (changed under the texts); text: filled,
// layout.width x layout.cell_rows() cells.
void place_text(const FrameBuffer& screen, const std::vector<DrawnText>& texts,
                const TermLayout& layout,
                std::vector<uint8_t>& half_cells, std::vector<TextCell>& text);

}  // namespace platform::video
