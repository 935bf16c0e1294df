// text_render: cells to pixels, one glyph row at a time.
#include "platform/picture/text_render.h"

#include <cstring>

#include "platform/picture/font8x16.h"

namespace platform {
namespace {

// Paints the text screen into a picture: the bands above and below the text are cleared to 0, each
// cell is drawn from its font rows, and the cursor goes on top. Cells must span the screen width
// exactly, since nothing here clears the sides.
static_assert(kCellHeight == 16 && kCellWidth * kTextColumns == kScreenWidth);

void render_cell(const TextCell& cell, int row, int column, FrameBuffer& picture) {
    uint8_t colour = cell.attribute & 15;
    // Bit 7 of the attribute is masked off: 0x9E gives colour 14 on background 1.
    uint8_t background = (cell.attribute >> 4) & 7;
    const uint8_t* rows = kFont8x16[cell.character];
    int top = kTextTop + row * kCellHeight;
    for (int y = 0; y < kCellHeight; ++y) {
        uint8_t* out = &picture.pixels[top + y][column * kCellWidth];
        for (int x = 0; x < kCellWidth; ++x) out[x] = (rows[y] & (0x80 >> x)) ? colour : background;
    }
}

void render_cursor(const TextScreen& screen, FrameBuffer& picture) {
    int row = screen.cursor_row(), column = screen.cursor_column();
    // The cursor takes the foreground colour of the cell it stands on.
    uint8_t colour = screen.cell(row, column).attribute & 15;
    int top = kTextTop + row * kCellHeight;
    for (int y = kCursorFirstRow; y <= kCursorLastRow; ++y)
        std::memset(&picture.pixels[top + y][column * kCellWidth], colour, kCellWidth);
}

}  // namespace

void render_text_screen(const TextScreen& screen, bool cursor_shown, FrameBuffer& picture) {
    std::memset(picture.pixels, 0, sizeof picture.pixels[0] * kTextTop);
    std::memset(picture.pixels[kTextTop + kTextRows * kCellHeight], 0,
                sizeof picture.pixels[0] * (kScreenHeight - kTextTop - kTextRows * kCellHeight));
    for (int row = 0; row < kTextRows; ++row)
        for (int column = 0; column < kTextColumns; ++column)
            render_cell(screen.cell(row, column), row, column, picture);
    // Drawn after the cells, which would otherwise overwrite it.
    if (cursor_shown) render_cursor(screen, picture);
}

}  // namespace platform
