// demarrage: graphics, then the mouse, as every application of the toolkit
// begins.
#include "commun/demarrage.h"

#include "perso/gui_v2.h"
#include "perso/mouse_v2.h"
#include "platform/graphics.h"

namespace commun {

void demarrer_application(const char* titre) {
    platform::set_window_title(titre);
    InitGraph();
    InitMouse();
    AfficheMouse();
}

}  // namespace commun
