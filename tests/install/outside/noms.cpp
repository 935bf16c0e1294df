// noms: a program whose own globals are named size, arrow and reg, the names
// the toolkit uses inside, with every installed header, `using namespace
// std;` and its size used unqualified. It must compile (no public header
// declares those names, nor pulls in std::size), link (the static libraries
// define none of them for the program to meet) and keep its values while
// the toolkit opens and closes a combo list and reads the mouse through its
// own register pack. Driven by the simulation seam, it needs no window and
// no terminal.
#include <cstdio>

#include "perso/chaine.h"
#include "perso/gui_v2.h"
#include "perso/mouse_v2.h"
#include "platform/console.h"
#include "platform/dos.h"
#include "platform/graphics.h"
#include "platform/system.h"
#include "platform/testing.h"

using namespace std;

int size = 3;
void* arrow;
REGPACK reg;

namespace {

int wrong = 0;

void check(bool ok, const char* what) {
    if (ok) return;
    std::printf("%s\n", what);
    ++wrong;
}

}  // namespace

int main() {
    int cells[8] = {};
    for (int i = 0; i < size; ++i) cells[i] = i + 1;
    arrow = cells;
    reg.r_ax = 0x1234;
    reg.r_cx = 0x5678;

    sim_mouse(0, 0, 0);  // the seam drives this program: its start needs no window
    InitGraph();
    InitMouse();
    AfficheMouse();
    const char jours[2][20] = {"Lundi", "Mardi"};
    combolist liste;
    liste.init(jours, 2, 100, 100, "Lundi", 0, 1);
    liste.tracer();
    // The box of two entries spans (100, 118)-(230, 138): white inside, over
    // the black screen, which it gives back when it closes.
    liste.actif();
    check(getpixel(220, 130) == WHITE, "the combo list's box did not open");
    liste.actif();
    check(getpixel(220, 130) == BLACK, "the combo list's box did not give the screen back");
    sim_mouse(5, 7, 1);
    EtatMouse();
    check(position_x == 5 && position_y == 7 && bouton == 1, "the mouse was not read");
    closegraph();

    check(size == 3, "the toolkit wrote into the program's size");
    check(arrow == cells && cells[2] == 3, "the toolkit wrote into the program's arrow");
    check(reg.r_ax == 0x1234 && reg.r_cx == 0x5678, "the toolkit wrote into the program's reg");
    std::printf(wrong ? "%d wrong\n" : "ok\n", wrong);
    return wrong ? 1 : 0;
}
