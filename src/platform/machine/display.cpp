// display: presents the frame buffer, or the window console's text screen,
// through the chosen video backend, at most every 16 ms unless asked to
// present at once. A recording gets the text screen with its cursor shown
// steadily, so that the blink adds no pictures.
#include "platform/machine/display.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/capture/recorder.h"
#include "platform/machine/console_choice.h"
#include "platform/machine/text_mode.h"
#include "platform/dos.h"
#include "platform/graphics.h"
#include "platform/picture/framebuffer.h"
#include "platform/video/backend.h"
#include "platform/machine/final_screen.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kFrameInterval = std::chrono::milliseconds(16);

struct Display {
    std::unique_ptr<video::Backend> backend;
    const char* name = "";
    bool dirty = false;
    bool text = false;  // the text screen is shown, not the frame buffer
    Clock::time_point last_present{};
    char title[64] = "Jeu de la vie";
};

Display& state() {
    static Display& display = *new Display;  // never destroyed: the exit handlers close it
    return display;
}

void present(Display& d) {
    if (d.text) {
        d.backend->present(video::Frame{text_picture(true), PointerView{false, 0, 0}});
        recorder_present(text_picture(false));
    } else {
        d.backend->present(video::Frame{framebuffer(), mouse_driver_pointer()});
        recorder_present(framebuffer());
    }
    d.dirty = false;
    d.last_present = Clock::now();
}

}  // namespace

bool display_open() {
    Display& d = state();
    if (d.backend) return true;
    const char* name = "";
    std::unique_ptr<video::Backend> backend = video::make_backend(name);
    if (!backend || !backend->open()) return false;
    d.backend = std::move(backend);
    d.name = name;
    d.dirty = true;
    // A window that failed after all leaves the terminal, whose text screen
    // is the terminal itself: the console is standard input and output.
    if (console_in_window() && std::strcmp(name, "terminal") == 0) console_set_window(false);
    d.text = console_in_window();
    recorder_open();
    static bool closes_at_exit = false;
    if (d.text && !closes_at_exit) {
        std::atexit(display_close);  // the window lives until the program ends
        final_screen_arm();          // after it, so that it runs first
        closes_at_exit = true;
    }
    return true;
}

void display_close() {
    Display& d = state();
    if (!d.backend) return;
    if (d.dirty) present(d);
    recorder_close();
    d.backend->close();
    d.backend.reset();
    d.name = "";
    d.text = false;
}

bool display_is_open() { return state().backend != nullptr; }

bool display_in_graphics() {
    return display_is_open() && !state().text;
}

void display_show_text(bool text) {
    state().text = text;
    state().dirty = true;
}

bool display_has_keyboard() {
    return display_is_open() && std::strcmp(state().name, "none") != 0;
}

const char* display_title() {
    return state().title;
}

const FrameBuffer& display_picture() {
    return state().text ? text_picture(false) : framebuffer();
}

const char* display_backend_name() { return state().name; }

void display_mark_dirty() { state().dirty = true; }

void display_service(int wait_ms) {
    Display& d = state();
    if (!d.backend) return;
    d.backend->pump(wait_ms);
    if (d.text && text_blink_due()) d.dirty = true;
    if (d.dirty && Clock::now() - d.last_present >= kFrameInterval) present(d);
}

void display_present_now() {
    Display& d = state();
    if (!d.backend) return;
    d.backend->pump(0);
    if (d.dirty) present(d);
}

void display_frame_time(double program_ms) { recorder_delay(program_ms); }

void set_window_title(const char* title) {
    if (title == nullptr) return;
    std::snprintf(state().title, sizeof state().title, "%s", title);
}

}  // namespace platform
