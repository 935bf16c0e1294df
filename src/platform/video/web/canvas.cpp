// canvas: the web page's backend. The page's canvas is the PC's monitor: each
// presented picture goes to it as RGBA pixels with the driver's pointer drawn
// over a copy; the page queues what the user does and pump takes it.
//
// Keys come as DOS codes (the page maps the named keys), characters as Unicode
// code points that become code page 437 bytes here, as in the window. F12
// downloads the picture, Pause and Ctrl+P hold the program; F11 and the full
// screen button are the page's own. The page is also told what it cannot see
// in the pixels: the text screen's words (for a screen reader, and for the
// page's hint of what to type) and whether the program is paused. The
// clipboard is the page's: a copy goes to it, and, while the program takes
// pastes, the browser's paste (Ctrl+V) and the « Coller » button bring one.
// Limitations: one canvas; a closed tab ends the program without any exit
// handler.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/events/clipboard.h"
#include "platform/events/input.h"
#include "platform/picture/cp437.h"
#include "platform/picture/palette.h"
#include "platform/picture/pointer.h"
#include "platform/picture/screen_text.h"
#include "platform/video/backend.h"

// The page's side, in web/library.js.
extern "C" {
void jeuvie_canvas_open();
void jeuvie_canvas_present(const uint32_t* rgba, int left, int top, int width, int height);
void jeuvie_canvas_close();
void jeuvie_canvas_text(const char* utf8);  // the text screen's words; "" while graphics show
void jeuvie_canvas_paused(int paused);
void jeuvie_canvas_pastes(int taken);       // the program takes pastes: Ctrl+V and « Coller » bring them
void jeuvie_canvas_copy(const char* utf8);  // the page puts the text on the clipboard
int jeuvie_paste_length();                  // bytes of the oldest paste, -1 when none
void jeuvie_paste_take(char* out, int size);  // that paste into out (size bytes with its NUL), dropped
int jeuvie_event_next(int* fields);  // an event's kind (0: none left) and its two fields
void jeuvie_event_wait(int ms);      // yields to the page until an event comes or ms pass
}

namespace platform::video {

namespace {

// The kinds of event the page queues, as web/library.js numbers them.
enum EventKind : int {
    kNoEvent = 0,
    kMouseMove = 1,     // x, y in screen pixels
    kMouseButtons = 2,  // bit 0 left, bit 1 right, bit 2 middle
    kKey = 3,           // a plain DOS key code
    kExtendedKey = 4,   // the scan code that follows 0
    kCharacter = 5,     // a Unicode code point
    kPause = 6,
    kScreenshot = 7,
    kPaste = 8,         // a paste waits in the page's queue of pastes
};

// The page's oldest paste, to the program.
void deliver_paste() {
    int length = jeuvie_paste_length();
    if (length < 0) return;
    std::string text(size_t(length) + 1, '\0');
    jeuvie_paste_take(text.data(), length + 1);
    text.resize(size_t(length));
    paste_arrived(text, false);
}

void deliver_character(int code) {
    if (code >= 32 && code <= 126) {
        input_key(code);
        return;
    }
    int byte = code >= 0x80 ? cp437_from_unicode(char32_t(code)) : -1;
    if (byte >= 0x80) input_key(byte);
}

int clamp(int v, int low, int high) {
    return v < low ? low : v > high ? high : v;
}

// One event to the sinks of input.h; false when the queue was empty.
bool deliver(int kind, const int* f) {
    switch (kind) {
        case kNoEvent:
            return false;
        case kMouseMove:
            input_mouse_position(clamp(f[0], 0, kScreenWidth - 1),
                                 clamp(f[1], 0, kScreenHeight - 1));
            break;
        case kMouseButtons:
            input_mouse_buttons(uint16_t(f[0] & 7));
            break;
        case kKey:
            input_key(f[0]);
            break;
        case kExtendedKey:
            input_extended_key(f[0]);
            break;
        case kCharacter:
            deliver_character(f[0]);
            break;
        case kPause:
            input_platform_key(PlatformKey::pause);
            break;
        case kScreenshot:
            input_platform_key(PlatformKey::screenshot);
            break;
        case kPaste:
            deliver_paste();
            break;
        default:
            break;
    }
    return true;
}

// Every event queued so far; true when there was one.
bool drain() {
    bool any = false;
    int fields[2];
    while (deliver(jeuvie_event_next(fields), fields)) any = true;
    return any;
}

struct Box {
    int left, top, right, bottom;  // edges included; left > right when nothing changed
};

// The smallest rectangle holding every pixel where a and b differ.
Box changed(const FrameBuffer& a, const FrameBuffer& b) {
    Box box{kScreenWidth, kScreenHeight, -1, -1};
    for (int y = 0; y < kScreenHeight; ++y) {
        if (std::memcmp(a.pixels[y], b.pixels[y], kScreenWidth) == 0) continue;
        int left = 0, right = kScreenWidth - 1;
        while (a.pixels[y][left] == b.pixels[y][left]) ++left;
        while (a.pixels[y][right] == b.pixels[y][right]) --right;
        box = Box{std::min(box.left, left), std::min(box.top, y), std::max(box.right, right), y};
    }
    return box;
}

class CanvasBackend final : public Backend {
  public:
    bool open(const char*) override {
        jeuvie_canvas_open();
        return true;
    }

    Abilities abilities() const override { return kCanvasAbilities; }

    // Only the rectangle that changed since the last picture is converted and
    // handed over: the idle text screen's blink changes the cursor's cell alone.
    void present(const Frame& frame) override {
        report(frame);
        next_ = frame.screen;
        if (frame.pointer.visible) draw_pointer(next_, frame.pointer.x, frame.pointer.y);
        Box box =
            shown_once_ ? changed(shown_, next_) : Box{0, 0, kScreenWidth - 1, kScreenHeight - 1};
        if (box.left > box.right) return;
        for (int y = box.top; y <= box.bottom; ++y)
            for (int x = box.left; x <= box.right; ++x)
                rgba_[y * kScreenWidth + x] = palette_rgba_bytes(next_.pixels[y][x]);
        jeuvie_canvas_present(rgba_.data(), box.left, box.top, box.right - box.left + 1,
                              box.bottom - box.top + 1);
        shown_ = next_;
        shown_once_ = true;
    }

    std::string copy_text(const std::string& text) override {
        jeuvie_canvas_copy(text.c_str());
        return "";
    }

    void pump(int wait_ms) override {
        tell_pastes();
        if (drain() || wait_ms <= 0) return;
        jeuvie_event_wait(wait_ms);
        drain();
    }

    void close() override {
        jeuvie_canvas_close();
        shown_once_ = false;
        reported_ = false;
        if (pastes_) jeuvie_canvas_pastes(0);
        pastes_ = false;
    }

  private:
    // The page hands Ctrl+V to the browser, whose paste event brings the
    // text, only while the program takes pastes.
    void tell_pastes() {
        if (pastes_told() == pastes_) return;
        pastes_ = pastes_told();
        jeuvie_canvas_pastes(pastes_);
    }

    // Only what changed since the last report: the cursor's blink is no news.
    void report(const Frame& frame) {
        std::string text = frame.text ? screen_text(*frame.text) : std::string();
        if (!reported_ || text != text_) jeuvie_canvas_text(text.c_str());
        if (!reported_ || frame.paused != paused_) jeuvie_canvas_paused(frame.paused);
        text_ = std::move(text);
        paused_ = frame.paused;
        reported_ = true;
    }

    std::string text_;
    bool paused_ = false, reported_ = false;
    FrameBuffer shown_{}, next_{};
    bool shown_once_ = false;
    bool pastes_ = false;  // the page was told that the program takes pastes
    std::array<uint32_t, kScreenWidth * kScreenHeight> rgba_{};
};

}  // namespace

std::unique_ptr<Backend> make_canvas() {
    return std::make_unique<CanvasBackend>();
}

}  // namespace platform::video
