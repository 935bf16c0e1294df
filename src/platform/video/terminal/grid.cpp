// terminal_grid: the told grid's cells, one half cell each.
#include "platform/video/terminal/grid.h"

#include <algorithm>
#include <cstdio>

#include "langue/traduction.h"

namespace platform::video {
namespace {

constexpr int W = kScreenWidth, H = kScreenHeight;
constexpr int kGlyph = 8;  // a glyph's width: 640 / 80

// The colours of what a grid cell holds, read from its pixels.
struct CellLook {
    bool valid = false;
    uint8_t live = 0;    // the circle's colour, 0 when empty
    uint8_t cursor = 0;  // the frame's colour inside the lines, 0 when none
};

uint8_t pixel(const FrameBuffer& s, int x, int y) {
    if (x < 0 || x >= W || y < 0 || y >= H) return 0;
    return s.pixels[y][x];
}

// A cell is its line on the left and on top, its middle black, its circle
// (radius a third of the cell) right of the middle, and the cursor's frame
// just inside the lines.
CellLook look_at(const FrameBuffer& s, const CellGrid& g, int column, int row) {
    int x = g.left + g.cell * column, y = g.top + g.cell * row;
    int cx = x + g.cell / 2, cy = y + g.cell / 2;
    CellLook look;
    look.valid = pixel(s, x, cy) != 0 && pixel(s, cx, y) != 0 && pixel(s, cx, cy) == 0;
    look.live = pixel(s, cx + g.cell / 3, cy);
    look.cursor = pixel(s, x + 1, cy);
    return look;
}

uint8_t dimmed(uint8_t c) {
    return c >= 9 ? static_cast<uint8_t>(c - 8) : c == 7 ? 8 : c;
}

uint8_t shown(const CellLook& look, int column, int row) {
    if (look.cursor) return look.live ? look.cursor : dimmed(look.cursor);
    if (look.live) return look.live;
    return (column + row) % 2 ? uint8_t{8} : uint8_t{0};
}

// The half cells from the one under `from` to the one under `to`.
int span(int from, int to, int size, int screen) {
    return to * size / screen - from * size / screen + 1;
}

}  // namespace

TermLayout widen_for_grid(const TermLayout& layout, const CellGrid& grid) {
    if (grid.cell <= 0 || layout.width >= W / kGlyph || layout.columns < W / kGlyph) return layout;
    TermLayout wide = layout;
    wide.stacked = true;
    wide.width = W / kGlyph;
    wide.left = (layout.columns - wide.width) / 2;
    return wide;
}

GridPlace place_grid(const TermLayout& l, const CellGrid& g) {
    GridPlace place;
    if (g.cell <= 0 || l.width <= 0 || l.height <= 0) return place;
    int right = g.left + g.cell * g.columns, bottom = g.top + g.cell * g.rows;
    int across = span(g.left, std::min(right, W - 1), l.width, W);
    int down = span(g.top, std::min(bottom, H - 1), l.height, H);
    if (across < g.columns || down < g.rows) return place;  // too small: the picture shrunk
    if (2 * across >= 3 * g.columns && 2 * down >= 3 * g.rows) return place;  // room enough
    place.grid = g;
    place.area_left = g.left * l.width / W;
    place.area_top = g.top * l.height / H + l.half_offset();
    place.area_right = std::min(place.area_left + across, l.width);
    place.area_bottom = std::min(place.area_top + down, 2 * l.cell_rows());
    place.column = place.area_left + (across - g.columns) / 2;
    place.half_row = place.area_top + (down - g.rows) / 2;
    return place;
}

bool paint_grid(const FrameBuffer& screen, const TermLayout& l, const GridPlace& place,
                std::vector<uint8_t>& half_cells) {
    if (!place.shown()) return false;
    const CellGrid& g = place.grid;
    std::vector<uint8_t> colours(static_cast<size_t>(g.columns) * g.rows);
    for (int row = 0; row < g.rows; ++row)
        for (int column = 0; column < g.columns; ++column) {
            CellLook look = look_at(screen, g, column, row);
            if (!look.valid) return false;
            colours[static_cast<size_t>(row) * g.columns + column] = shown(look, column, row);
        }
    // The grid's lines around its cells would show as a frame of grey.
    for (int j = place.area_top; j < place.area_bottom; ++j)
        for (int i = place.area_left; i < place.area_right; ++i)
            half_cells[static_cast<size_t>(j) * static_cast<size_t>(l.width) +
                       static_cast<size_t>(i)] = 0;
    for (int row = 0; row < g.rows; ++row)
        for (int column = 0; column < g.columns; ++column) {
            size_t at = static_cast<size_t>(place.half_row + row) * static_cast<size_t>(l.width) +
                        static_cast<size_t>(place.column + column);
            if (at < half_cells.size())
                half_cells[at] = colours[static_cast<size_t>(row) * g.columns + column];
        }
    return true;
}

bool grid_cell_to_screen(const TermLayout& l, const GridPlace& place, int column, int row,
                         ScreenPoint& at) {
    if (!place.shown()) return false;
    const CellGrid& g = place.grid;
    int c = column - 1 - l.left - place.column;
    int half = 2 * (row - 1 - l.first_row());  // the upper half row of the cell, in the buffer
    int r = half - place.half_row;
    if (r == -1) r = 0;  // the cell's lower half holds the grid's first row
    if (c < 0 || c >= g.columns || r < 0 || r >= g.rows) return false;
    at = ScreenPoint{g.left + g.cell * c + g.cell / 2, g.top + g.cell * r + g.cell / 2};
    return true;
}

std::string too_small_text(int columns, int rows) {
    char text[160];
    std::snprintf(text, sizeof text,
                  _("Terminal trop petit (%d × %d) : il faut au moins %d × %d."), columns,
                  rows, kGridColumnsNeeded, kGridRowsNeeded);
    return text;
}

}  // namespace platform::video
