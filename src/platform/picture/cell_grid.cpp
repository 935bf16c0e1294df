// cell_grid: the grid a program told, kept for the backends.
#include "platform/picture/cell_grid.h"

namespace platform {
namespace {

CellGrid& told() {
    static CellGrid grid;
    return grid;
}

}  // namespace

const CellGrid& cell_grid() {
    return told();
}

void cell_grid_set(const CellGrid& grid) {
    bool empty = grid.cell <= 0 || grid.columns <= 0 || grid.rows <= 0;
    told() = empty ? CellGrid{} : grid;
}

}  // namespace platform
