// text_mode: the text screen of the window console, its pictures and the
// cursor's blink.
#include "platform/machine/text_mode.h"

#include <chrono>

#include "platform/picture/text_render.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

struct Picture {
    FrameBuffer pixels;
    uint32_t version = 0;
    bool valid = false;
};

struct TextMode {
    TextScreen screen;
    Clock::time_point blink_start = Clock::now();
    bool last_phase = true;  // the cursor's state in the last blinking picture
    Picture shown[2];        // [0] without the cursor, [1] with it
};

TextMode the_mode;  // made before main, like the rest of the run's state

TextMode& state() { return the_mode; }

long blink_elapsed_ms() {
    auto elapsed = Clock::now() - state().blink_start;
    return long(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

bool cursor_phase() {
    return (blink_elapsed_ms() / kBlinkMs) % 2 == 0;
}

}  // namespace

TextScreen& text_screen() {
    return state().screen;
}

void text_changed() { state().blink_start = Clock::now(); }

void text_mode_reset() {
    TextScreen& screen = state().screen;
    screen.set_attribute(kTextAttribute);
    screen.clear();
    text_changed();
}

const FrameBuffer& text_picture(bool blinking) {
    TextMode& t = state();
    bool cursor = true;
    if (blinking) cursor = t.last_phase = cursor_phase();
    Picture& p = t.shown[cursor ? 1 : 0];
    if (!p.valid || p.version != t.screen.version()) {
        render_text_screen(t.screen, cursor, p.pixels);
        p.version = t.screen.version();
        p.valid = true;
    }
    return p.pixels;
}

bool text_blink_due() {
    return cursor_phase() != state().last_phase;
}

int text_blink_wait_ms() {
    return int(kBlinkMs - blink_elapsed_ms() % kBlinkMs);
}

}  // namespace platform
