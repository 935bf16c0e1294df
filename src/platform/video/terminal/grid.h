// terminal_grid: a grid of cells told by the program (cell_grid.h) shown in
// half blocks with one half cell a cell, where the shrunk picture would give
// a cell less than one and a half: neighbouring cells then stay apart and a
// lone one never falls between two half cells.
//
// The grid's cells go side by side, centred on the half cells the grid
// covers in the picture; a live cell shows its circle's colour, an empty one
// black or dark grey in a checkerboard (so that the grid still reads as
// one), the cursor's cell the cursor's colour (dimmed when empty). The grid
// shows so only while every cell looks like one (lines on its edges, its
// middle black): a dialog over it leaves the shrunk picture. Below 80 x 24
// cells the grid cannot be shown at all: the terminal is told so.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/picture/cell_grid.h"
#include "platform/picture/framebuffer.h"
#include "platform/video/terminal/scale.h"

namespace platform::video {

constexpr int kGridColumnsNeeded = 80, kGridRowsNeeded = 24;  // the smallest terminal for a grid

// Where the grid's cells go: the half cell (column, row of half_cells) of
// its first cell, inside the area the grid covers; cell 0 when it shows as
// the picture shrunk.
struct GridPlace {
    int column = 0, half_row = 0;
    int area_left = 0, area_top = 0, area_right = 0,
        area_bottom = 0;  // the half cells it covers, black
    CellGrid grid{};
    bool shown() const { return grid.cell > 0; }
};

// The layout for a program that told a grid: as wide as 80 columns where the
// terminal has them and the picture's proportions would give fewer, so that
// each 8-pixel glyph has a column of its own and a line of 80 characters
// shows whole.
TermLayout widen_for_grid(const TermLayout& layout, const CellGrid& grid);

// The half cells of the grid's cells, placed, when the grid needs them;
// the picture's other half cells are left as they are.
GridPlace place_grid(const TermLayout& layout, const CellGrid& grid);

// Paints the grid's cells over half_cells (shrink_picture's) when place is
// shown and every cell of the screen looks like one; false otherwise.
bool paint_grid(const FrameBuffer& screen, const TermLayout& layout, const GridPlace& place,
                std::vector<uint8_t>& half_cells);

// The screen pixel of the grid's cell under the 1-based terminal cell
// (column, row), the upper of its two half cells; false outside the grid.
bool grid_cell_to_screen(const TermLayout& layout, const GridPlace& place, int column, int row,
                         ScreenPoint& at);

// What the terminal shows instead of the picture when it is below 80 x 24.
std::string too_small_text(int columns, int rows);

}  // namespace platform::video
