// graph: graphics start-up and the fill patterns shared by the widgets.
#include "perso/gui_v2/graph.h"

#include <cstdlib>

#include "platform/console.h"
#include "platform/graphics.h"

// Supplies the widgets' 8-byte fill patterns and enters graphics mode, ending the program if that
// fails.
const char Gray50[8] = {'\xFF', '\xFF', '\xFF', '\xFF', '\xFF', '\xFF', '\xFF', '\xFF'};
const char Gray20[8] = {'\xAA', '\x55', '\xAA', '\x55', '\xAA', '\x55', '\xAA', '\x55'};

void InitGraph() {
    int gdriver = DETECT;
    int gmode;
    initgraph(&gdriver, &gmode, "");
    // Reading graphresult resets it, so the code is kept for both the test and the message.
    int errorcode = graphresult();
    if (errorcode != grOk) {
        platform::console_printf("Graphics error: %s\n", grapherrormsg(errorcode));
        std::exit(1);
    }
}
