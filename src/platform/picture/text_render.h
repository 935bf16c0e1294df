// text_render: the text screen as pixels, the picture that every video
// backend presents while the console shows text.
//
// The 640 x 400 of the cells sit centred in the 640 x 480 picture, black
// above and below; each cell is its glyph from font8x16.h in the colour of
// the attribute's low nibble over the background of bits 4 to 6. The
// cursor is an underline on the cell's rows 13 and 14, in the cell's
// character colour.
#pragma once

#include "platform/picture/font8x16.h"
#include "platform/picture/text_screen.h"
#include "platform/picture/framebuffer.h"

namespace platform {

constexpr int kTextTop = (kScreenHeight - kTextRows * kCellHeight) / 2;  // first row of the cells
constexpr int kCursorFirstRow = 13;                             // cursor rows inside a cell
constexpr int kCursorLastRow = 14;

void render_text_screen(const TextScreen& screen, bool cursor_shown, FrameBuffer& picture);

}  // namespace platform
