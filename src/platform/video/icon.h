// icon: the program's icon, a corner of the game's grid: 4 x 4 squares on
// black, light grey grid lines, five live cells as white discs. One drawing
// for every size, so the window's icon and the installed icon files agree.
// Limitations: sizes below 8 pixels give an empty (all black) icon.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

constexpr int kIconSquares = 4;      // squares along each side
constexpr int kIconLines = 7;        // colour of the grid lines (light grey)
constexpr int kIconCells = 15;       // colour of a live cell (white)
constexpr int kIconWindowSize = 64;  // the size the window shows

struct IconCell {
    int row, column;
};
constexpr IconCell kIconLive[] = {{0, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}};  // the live squares

std::vector<uint8_t> icon_pixels(int size);  // size x size colours 0..15, row by row

}  // namespace platform
