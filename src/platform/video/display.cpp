// display: presents the frame buffer through the chosen video backend,
// at most every 16 ms unless asked to present at once.
#include "platform/video/display.h"

#include <chrono>
#include <memory>

#include "platform/dos.h"
#include "platform/graphics/framebuffer.h"
#include "platform/capture/recorder.h"
#include "platform/video/backend.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kFrameInterval = std::chrono::milliseconds(16);

struct Display {
    std::unique_ptr<video::Backend> backend;
    const char* name = "";
    bool dirty = false;
    Clock::time_point last_present{};
};

// The one instance shared by the functions below, built on the first call.
Display& state() {
    static Display display;
    return display;
}

// Needs an open backend, which callers check first.
void present(Display& d) {
    video::Frame frame{framebuffer(), mouse_driver_pointer()};
    d.backend->present(frame);
    recorder_present(framebuffer());
    d.dirty = false;
    // Read after the backend has presented, so a present lasting 10 ms puts the next paced one at
    // least 26 ms after its start.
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
    // The first service or present shows the picture even if nothing is drawn after opening.
    d.dirty = true;
    recorder_open();
    return true;
}

void display_close() {
    Display& d = state();
    if (!d.backend) return;
    // A frame still held back by the 16 ms pacing would be lost otherwise; the recorder must still
    // be open to receive it.
    if (d.dirty) present(d);
    recorder_close();
    d.backend->close();
    d.backend.reset();
    d.name = "";
}

bool display_is_open() { return state().backend != nullptr; }

const char* display_backend_name() { return state().name; }

void display_mark_dirty() { state().dirty = true; }

void display_service(int wait_ms) {
    Display& d = state();
    if (!d.backend) return;
    d.backend->pump(wait_ms);
    // Time spent in the pump counts: 10 ms since the last present plus a 6 ms wait makes a frame
    // due. One not yet due stays dirty for a later call.
    if (d.dirty && Clock::now() - d.last_present >= kFrameInterval) present(d);
}

void display_present_now() {
    Display& d = state();
    if (!d.backend) return;
    d.backend->pump(0);
    if (d.dirty) present(d);
}

void display_frame_time(double program_ms) { recorder_delay(program_ms); }

}  // namespace platform
