// bouton: the README's program that shows a button, with a check of its
// pixels on the frame buffer instead of the wait for a click. A button made
// from the caption "OK" at (100, 50) covers (100, 50)-(131, 65): a light grey
// body (7), white left and top edges (15), black right and bottom edges (0)
// drawn last, so the corners (131, 50) and (100, 65) are black; the black
// caption from (107, 55). The simulation seam stands for the mouse, so that
// it runs without a window or a terminal.
#include <cstdio>

#include "perso/chaine.h"
#include "perso/gui_v2.h"
#include "perso/mouse_v2.h"
#include "platform/graphics.h"
#include "platform/testing.h"

struct Pixel {
    int x, y, colour;
};

constexpr Pixel kPixels[] = {
    {100, 50, 15}, {100, 64, 15}, {130, 50, 15}, {131, 50, 0}, {131, 65, 0}, {100, 65, 0},
    {102, 52, 7},  {129, 63, 7},  {125, 57, 7},  {99, 50, 0},  {132, 66, 0},
};

int main() {
    sim_mouse(0, 0, 0);
    InitGraph();
    InitMouse();
    AfficheMouse();
    button ok;
    ok.init(100, 50, "OK", 0, 1);
    ok.tracer();
    int wrong = 0;
    for (const Pixel& p : kPixels) {
        if (getpixel(p.x, p.y) == p.colour) continue;
        std::printf("pixel (%d, %d) is %d, want %d\n", p.x, p.y, getpixel(p.x, p.y), p.colour);
        ++wrong;
    }
    int caption = 0;
    for (int y = 55; y < 63; ++y)
        for (int x = 107; x < 123; ++x) caption += getpixel(x, y) == 0;
    if (caption == 0) {
        std::printf("the caption lit no pixel\n");
        ++wrong;
    }
    closegraph();
    if (strcount("abab", "ab") != 2) ++wrong;  // chaine links too
    std::printf(wrong ? "%d wrong\n" : "ok\n", wrong);
    return wrong ? 1 : 0;
}
