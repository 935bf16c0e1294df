// demarrage: graphics, then the mouse, as every application of the toolkit
// begins.
#include "demarrage.h"

#include <cstdio>

#include "perso/gui_v2.h"
#include "perso/mouse_v2.h"
#include "platform/console.h"
#include "platform/graphics.h"

bool demarrer_application(const char* titre, const char* sans_entree) {
    platform::set_window_title(titre);
    InitGraph();
    if (!platform::input_available()) {
        closegraph();
        std::fputs(sans_entree, stderr);
        return false;
    }
    InitMouse();
    AfficheMouse();
    return true;
}
