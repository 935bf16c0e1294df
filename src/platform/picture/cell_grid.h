// cell_grid: the rectangle of the screen that a program told is a grid of
// square cells (the editor's board), so that a backend that shows few
// pixels (the terminal's half blocks) can give each cell a mark of its own.
//
// The grid is a hint only: nothing checks that the screen holds it, and a
// backend that shows the picture whole ignores it. Limitations: one grid at
// a time; a cell is square, its lines on its top and left edges.
#pragma once

#include <cstdint>

namespace platform {

struct CellGrid {
    int16_t left = 0, top = 0;      // the screen pixel of the first line of columns and rows
    int16_t cell = 0;               // pixels from one line to the next; 0: no grid told
    int16_t columns = 0, rows = 0;  // cells
    bool operator==(const CellGrid&) const = default;
};

const CellGrid& cell_grid();               // the grid told last; cell 0 when none
void cell_grid_set(const CellGrid& grid);  // what tell_cell_grid records (refuses an empty one)

}  // namespace platform
