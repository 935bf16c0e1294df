// souris_demarrage: a toolkit program started as an application starts,
// for the tests of a start where no input can come. SIMULATION names what
// the simulation seam gives before InitMouse: nothing (unset), "souris"
// (sim_mouse), "file" (sim_mouse_queue) or "touche" (sim_key). Once the mouse
// is started it draws a white line and writes the colour of its last pixel
// on standard output.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "perso/gui_v2.h"
#include "perso/mouse_v2.h"
#include "platform/graphics.h"
#include "platform/testing.h"

int main() {
    const char* simulation = std::getenv("SIMULATION");
    std::string seam = simulation ? simulation : "";
    if (seam == "souris") sim_mouse(1, 2, 0);
    if (seam == "file") sim_mouse_queue({{1, 2, 0}, {3, 4, 0}});
    if (seam == "touche") sim_key('a');
    InitGraph();
    InitMouse();
    setcolor(WHITE);
    line(0, 0, 9, 0);
    std::printf("dessine %d\n", getpixel(9, 0));
    closegraph();
    return 0;
}
