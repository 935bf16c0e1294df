// pointer: the driver's arrow, 11 x 19 pixels, hot spot at its tip (the
// top-left pixel). Drawn into the copy of the picture a backend presents,
// clipped at the screen edges.
#include "platform/picture/pointer.h"

namespace platform {
namespace {

constexpr int kArrowWidth = 11;
constexpr int kArrowHeight = 19;

// 'X' black outline, 'o' white inside, '.' the picture shows through.
constexpr const char* kArrow[kArrowHeight] = {
    "X..........",
    "XX.........",
    "XoX........",
    "XooX.......",
    "XoooX......",
    "XooooX.....",
    "XoooooX....",
    "XooooooX...",
    "XoooooooX..",
    "XooooooooX.",
    "XoooooooooX",
    "XooooooXXXX",
    "XoooXooX...",
    "XooXXooX...",
    "XoX..XooX..",
    "XX...XooX..",
    "X.....XooX.",
    "......XooX.",
    ".......XX..",
};

constexpr uint8_t kOutline = 0;  // black
constexpr uint8_t kInside = 15;  // white

}  // namespace

void draw_pointer(FrameBuffer& picture, int x, int y) {
    for (int row = 0; row < kArrowHeight; ++row) {
        int py = y + row;
        if (py < 0 || py >= kScreenHeight) continue;
        for (int col = 0; col < kArrowWidth; ++col) {
            int px = x + col;
            char cell = kArrow[row][col];
            if (px < 0 || px >= kScreenWidth || cell == '.') continue;
            picture.pixels[py][px] = cell == 'X' ? kOutline : kInside;
        }
    }
}

}  // namespace platform
