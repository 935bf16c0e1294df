// input: SDL's keys and buttons translated, and handed to events/input.h.
#include "platform/video/desktop/sdl/input.h"

#include "platform/events/clipboard.h"
#include "platform/events/input.h"
#include "platform/picture/cp437.h"

namespace platform::video {
namespace {

// Turns SDL key presses, typed UTF-8 and mouse buttons into the codes and bits the program reads,
// keeping no state between calls. A printable key without Ctrl gives nothing in deliver_key,
// because its character comes through deliver_text; handling it in both would type it twice. The
// window asks is_paste_key before deliver_key, which would otherwise send Ctrl+V as 22.
constexpr int kShiftTab = 15;

struct ExtendedKey {
    SDL_Keycode key;
    int scan;
};

constexpr ExtendedKey kExtendedKeys[] = {
    {SDLK_LEFT, 75},   {SDLK_RIGHT, 77},    {SDLK_UP, 72},     {SDLK_DOWN, 80},
    {SDLK_HOME, 71},   {SDLK_END, 79},      {SDLK_PAGEUP, 73}, {SDLK_PAGEDOWN, 81},
    {SDLK_INSERT, 82}, {SDLK_DELETE, 83},   {SDLK_F1, 59},     {SDLK_F2, 60},
    {SDLK_F3, 61},     {SDLK_F4, 62},       {SDLK_F5, 63},     {SDLK_F6, 64},
    {SDLK_F7, 65},     {SDLK_F8, 66},       {SDLK_F9, 67},     {SDLK_F10, 68},
};

int plain_code(SDL_Keycode key) {
    switch (key) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return 13;
        case SDLK_BACKSPACE: return 8;
        case SDLK_TAB: return 9;
        case SDLK_ESCAPE: return 27;
        default: return -1;
    }
}

int extended_scan(SDL_Keycode key) {
    for (const ExtendedKey& k : kExtendedKeys)
        if (k.key == key) return k.scan;
    return -1;
}

// Shift alone and an arrow: the arrow's scan code + 128, which no BIOS key
// gives; -1 for any other key.
int shifted_arrow_scan(const SDL_Keysym& key) {
    // Caps Lock and Num Lock are left out, so neither stops a shifted arrow. With Ctrl, Alt or GUI
    // held, the arrow gives its plain scan code.
    constexpr Uint16 kOthers = KMOD_CTRL | KMOD_ALT | KMOD_GUI;
    if (!(key.mod & KMOD_SHIFT) || (key.mod & kOthers)) return -1;
    switch (key.sym) {
        case SDLK_LEFT:
        case SDLK_RIGHT:
        case SDLK_UP:
        // All four arrows are in the table, so the -1 of a failed search never enters the sum.
        case SDLK_DOWN: return extended_scan(key.sym) + 128;
        default: return -1;
    }
}

}  // namespace

void deliver_key(const SDL_KeyboardEvent& key) {
    SDL_Keycode sym = key.keysym.sym;
    bool ctrl_p = sym == SDLK_p && (key.keysym.mod & KMOD_CTRL);
    if (sym == SDLK_F11 || sym == SDLK_F12 || sym == SDLK_PAUSE || ctrl_p) {
        // Repeats are swallowed here, so holding F11 does not flip the screen back and forth.
        if (key.repeat) return;
        input_platform_key(sym == SDLK_F11   ? PlatformKey::full_screen
                           : sym == SDLK_F12 ? PlatformKey::screenshot
                                             : PlatformKey::pause);
        return;
    }
    // SDL's letter keycodes are lowercase ASCII even with Shift held: Ctrl+C gives 99 - 97 + 1 =
    // 3.
    if ((key.keysym.mod & KMOD_CTRL) && sym >= SDLK_a && sym <= SDLK_z) {
        input_key(int(sym - SDLK_a) + 1);
        return;
    }
    // Must precede extended_scan, which ignores Shift and would give 75 for Shift+Left, not 203.
    if (int scan = shifted_arrow_scan(key.keysym); scan >= 0) return input_extended_key(scan);
    // Shift+Tab is the PC's extended key 15, as a terminal's back-tab is.
    if (sym == SDLK_TAB && (key.keysym.mod & KMOD_SHIFT)) {
        input_extended_key(kShiftTab);
        return;
    }
    if (int code = plain_code(sym); code >= 0) input_key(code);
    else if (int scan = extended_scan(sym); scan >= 0) input_extended_key(scan);
}

// Printable ASCII as itself, other characters as their code page 437 byte
// when the page has them; the rest is dropped.
void deliver_text(const char* text) {
    while (*text) {
        char32_t code = 0;
        int length = utf8_decode(text, code);
        // Without this return, a zero length would loop forever on the same byte.
        if (length == 0) return;
        text += length;
        if (code >= 32 && code <= 126) input_key(int(code));
        else if (code >= 0x80) {
            int byte = cp437_from_unicode(code);
            if (byte >= 0x80) input_key(byte);
        }
    }
}

bool is_paste_key(const SDL_KeyboardEvent& key) {
    // Shift is not excluded, so Ctrl+Shift+V pastes too.
    return pastes_told() && key.keysym.sym == SDLK_v && (key.keysym.mod & KMOD_CTRL) &&
           !(key.keysym.mod & (KMOD_ALT | KMOD_GUI));
}

// The bits combine in the window's mask: left and right held make 3, and 0 leaves it unchanged.
uint16_t button_bit(uint8_t button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return 1;
        case SDL_BUTTON_RIGHT: return 2;
        case SDL_BUTTON_MIDDLE: return 4;
        default: return 0;
    }
}

}  // namespace platform::video
