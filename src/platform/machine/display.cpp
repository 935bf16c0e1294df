// display: presents the frame buffer, or the window console's text screen,
// through the chosen video backend, at most every 16 ms unless asked to
// present at once, and handles what the backend's pump brought; waits sleep
// in the backend's pump until an event or the nearest deadline. A press or
// a release the program has read is answered in the frame it draws next:
// from then until the program waits (its turn is over) and at most a
// frame's time, a dirty frame is presented at every call, not held back
// behind the frame that showed the pointer coming to the button (a press
// made as the pointer lands would otherwise wait out that frame); a drag,
// and every other change, keeps the 16 ms pace. A recording
// gets the text screen with its cursor shown steadily, so that the blink
// adds no pictures, and counts the program's time less its pauses.
#include "platform/machine/display.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>
#include <utility>

#include "langue/traduction.h"
#include "platform/capture/recorder.h"
#include "platform/capture/screenshot.h"
#include "platform/events/clipboard.h"
#include "platform/events/input.h"
#include "platform/events/keyboard.h"
#include "platform/events/mouse_driver.h"
#include "platform/machine/console_choice.h"
#include "platform/machine/pause.h"
#include "platform/machine/script.h"
#include "platform/machine/text_mode.h"
#include "platform/picture/drawn_text.h"
#include "platform/system/clock.h"
#include "platform/video/backend.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kFrameInterval = std::chrono::milliseconds(16);
// The longest a pump is asked to wait: every backend's int of milliseconds
// holds it, a web page's timer included. A longer wait pumps again.
constexpr auto kLongestPump = std::chrono::hours(24);
constexpr PointerView kNoPointer{false, 0, 0};

struct Display {
    std::unique_ptr<video::Backend> backend;
    video::Abilities can = video::kNoAbilities;  // the open backend's
    bool dirty = false;
    bool text = false;  // the text screen is shown, not the frame buffer
    PointerView pointer = kNoPointer;  // as last presented
    uint32_t text_version = 0;         // of the text screen last presented
    bool ending = false;               // the exit sequence runs
    bool close_asked = false;
    bool close_told = false;           // the program asked to be told of a close, not ended
    bool close_waiting = false;        // a close told, not taken yet
    bool gone = false;                 // the display lost or the window destroyed: no input can come
    Clock::time_point last_present{};
    long words_read = 0;                // the mouse driver's count of button words read, as last seen
    Clock::time_point answering_until{};  // presents are not held back before then: a press is answered
    char title[64] = N_("Jeu de la vie");  // shown in the user's language by the window
};

Display d;  // made before main: the exit sequence still presents and closes it
const Clock::time_point started = Clock::now();

// Real time of the program, less the time spent paused.
double real_ms() {
    return std::chrono::duration<double, std::milli>(Clock::now() - started).count() -
           pause_total_ms();
}

bool same(const PointerView& a, const PointerView& b) {
    if (a.visible != b.visible || a.own != b.own) return false;
    return !a.visible || (a.x == b.x && a.y == b.y);
}

PointerView pointer_now() { return d.text ? kNoPointer : mouse_driver_pointer(); }

// What the backend can do now (the terminal's change with its size), and
// the drawn-text log kept for it only while it wants it.
void take_abilities() {
    d.can = d.backend->abilities();
    drawn_text_track(d.can.wants_texts);
}

void present() {
    d.pointer = pointer_now();
    d.text_version = text_screen().version();
    video::Frame frame{d.text ? text_picture(true) : framebuffer(), d.pointer, drawn_text_log(),
                       d.title, pause_active(), d.text ? &text_screen() : nullptr};
    d.backend->present(frame);
    take_abilities();
    recorder_present(display_picture(), real_ms());
    d.dirty = false;
    d.last_present = Clock::now();
}

void platform_key(video::Backend& backend, PlatformKey key) {
    switch (key) {
        case PlatformKey::full_screen: backend.toggle_full_screen(); break;
        case PlatformKey::screenshot:
            screenshot_take(display_picture(), calendar_seconds());
            backend.picture_overwritten();  // its message may have gone over the picture
            break;
        case PlatformKey::pause: pause_toggle(); break;  // the title says so
    }
    d.dirty = true;
}

// std::exit, not _exit: the exit sequence puts the terminal back as it was.
// Once it runs a closed window is only noted: a second exit from inside an
// exit handler would be undefined. A program that asked to be told keeps
// the close until it takes it; the close wakes its wait as an input does.
void window_closed() {
    if (d.ending) {
        d.close_asked = true;
    } else if (d.close_told) {
        d.close_waiting = true;
        note_input();
    } else {
        std::exit(0);
    }
}

// The display lost (status 1) or the window destroyed (0, as a close):
// nothing can come any more, so the program ends at once, and an exit
// sequence already running stops waiting for a key.
void input_ended(int status) {
    d.gone = true;
    if (!d.ending) std::exit(status);
}

// The program read a press or a release since the display last looked: what
// it draws for it is shown from the next call on, until a wait presents it
// or a frame's time passes, so that an answer drawn over several calls (the
// pointer hidden, a button pressed in, the pointer shown again) is not cut
// in two frames, and a drag that follows keeps the frame's pace.
void note_button_words() {
    long read = mouse_driver_words_read();
    if (read == d.words_read) return;
    d.words_read = read;
    d.answering_until = Clock::now() + kFrameInterval;
}

// When a dirty frame may be presented: a frame after the last one, or now
// while a press is answered.
Clock::time_point present_due() {
    note_button_words();
    Clock::time_point now = Clock::now();
    if (now < d.answering_until) return now;
    return d.last_present + kFrameInterval;
}

bool present_if_due() {
    if (!d.backend || !d.dirty) return false;
    Clock::time_point due = present_due();
    if (Clock::now() < due) return false;
    present();
    return true;
}

// Drawing marks the frame dirty; the text screen and the pointer are
// watched here, so that the layers below never call up.
bool changed() {
    if (d.text && (text_blink_due() || text_screen().version() != d.text_version)) return true;
    return !same(pointer_now(), d.pointer);
}

void pump(int wait_ms) {
    d.backend->pump(wait_ms);
    script_feed(Clock::now());
    PlatformKey key;
    while (input_take_platform_key(key)) platform_key(*d.backend, key);
    if (input_take_picture_lost()) d.dirty = true;
    if (input_take_display_lost()) input_ended(1);
    if (input_take_window_gone()) input_ended(0);
    if (input_take_window_closed()) window_closed();
    if (changed()) d.dirty = true;
}

// The nearest of until and the display's own deadlines: a dirty frame's
// present, the cursor's next turn while the text screen shows, and the
// script's next step.
Clock::time_point next_deadline(Clock::time_point until) {
    Clock::time_point next = until;
    if (auto step = script_next()) next = std::min(next, *step);
    if (d.dirty) next = std::min(next, present_due());
    if (d.text) next = std::min(next, Clock::now() + std::chrono::milliseconds(text_blink_wait_ms()));
    return next;
}

// Whole milliseconds to the deadline, rounded up: a pump that woke a
// fraction early would otherwise pump again without waiting, spinning.
int ms_until(Clock::time_point deadline) {
    Clock::time_point now = Clock::now();
    if (deadline <= now) return 0;
    Clock::duration left = std::min<Clock::duration>(deadline - now, kLongestPump);
    return int(std::chrono::ceil<std::chrono::milliseconds>(left).count());
}

}  // namespace

bool display_open() {
    if (d.backend) return true;
    return display_open_with(video::make_backend(d.title));
}

bool display_open_with(std::unique_ptr<video::Backend> backend) {
    if (!backend) return false;
    display_close();
    d.backend = std::move(backend);
    take_abilities();
    d.dirty = true;
    // A window that failed after all leaves the terminal, whose text screen
    // is the terminal itself: the console is standard input and output.
    if (console_in_window() && d.can.own_text) console_set_window(false);
    d.text = console_in_window();
    recorder_open();
    return true;
}

void display_close() {
    if (!d.backend) return;
    if (d.dirty || changed()) present();
    screenshot_last(display_picture());
    recorder_close(real_ms());
    d.backend->close();
    d.backend.reset();
    d.can = video::kNoAbilities;
    d.text = false;
    drawn_text_track(false);
}

bool display_is_open() { return d.backend != nullptr; }

bool display_in_graphics() { return display_is_open() && !d.text; }

void display_show_text(bool text) {
    d.text = text;
    d.dirty = true;
}

bool display_has_keyboard() { return display_is_open() && d.can.keyboard; }

// Asked of the backend as it is now: one that lost its display keeps nothing.
bool display_holds_final() {
    return display_is_open() && !d.gone && d.backend->abilities().holds_final;
}

void display_end_begins() { d.ending = true; }

bool display_close_asked() { return d.close_asked; }

void display_tell_close(bool tell) {
    d.close_told = tell;
    if (!tell) d.close_waiting = false;
}

bool display_close_waiting() { return d.close_waiting; }

bool display_take_close() { return std::exchange(d.close_waiting, false); }

const FrameBuffer& display_picture() { return d.text ? text_picture(false) : framebuffer(); }

void display_mark_dirty() { d.dirty = true; }

Clock::time_point display_last_change() { return d.dirty ? Clock::now() : d.last_present; }

void display_service(int wait_ms) {
    if (!d.backend) return;
    pump(wait_ms);
    present_if_due();
}

void display_present_now() {
    if (!d.backend) return;
    pump(0);
    if (d.backend && d.dirty) present();
}

// Closed, nothing can come: a plain sleep. The input count and the close
// flag tell an input from a wake-up for a deadline of the display's own.
// The backend is pumped at least once, even for a wait already over: what
// it holds already (a key typed among a terminal's answers) comes now.
bool display_wait(Clock::time_point until) {
    if (!d.backend) {
        std::this_thread::sleep_until(until);
        return false;
    }
    unsigned long inputs = input_count();
    for (;;) {
        pump(ms_until(next_deadline(until)));
        if (present_if_due()) d.answering_until = {};  // the answer is shown: the turn is over
        if (input_count() != inputs || d.close_asked || d.gone) return true;
        if (Clock::now() >= until) return false;
    }
}

void display_frame_time(double program_ms) { recorder_delay(program_ms, delay_scale(), real_ms()); }

void display_set_title(const char* title) { std::snprintf(d.title, sizeof d.title, "%s", title); }

int display_text_rows() { return d.backend && !d.gone ? d.backend->text_rows() : 0; }

bool display_clipboard_available() {
    return (d.backend && d.can.clipboard && !d.gone) || input_is_scripted();
}

// A backend without a clipboard still says why (a terminal that takes no copy).
std::string display_clipboard_copy(const std::string& text) {
    if (d.backend && d.can.clipboard && !d.gone) return d.backend->copy_text(text);
    if (input_is_scripted()) {
        seam_clipboard() = text;
        return "";
    }
    return d.backend && !d.gone ? d.backend->copy_text(text) : _(video::kNoClipboard);
}

}  // namespace platform
