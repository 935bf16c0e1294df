// sdl: the window backend. The 640 x 480 picture is scaled by the largest
// whole factor that fits the desktop, letterboxed when resized and never
// smoothed (a window smaller than the picture shows it all, scaled down);
// SDL's logical size maps the mouse back to screen pixels.
//
// Keys become DOS codes: printable characters from text input (code page
// 437 letters as their byte), the editing keys from key presses, Ctrl and a
// letter as its control code (Ctrl+A 1 ... Ctrl+Z 26), extended keys as 0
// and the scan code. F11, F12, Pause and Ctrl+P are the platform's keys
// (events/input.h), never the program's; the title says when the program is
// paused. Closing the window is delivered as such: the program ends with
// status 0.
// Limitations: one window; keypad keys other than Enter only as text.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/events/input.h"
#include "platform/picture/cp437.h"
#include "platform/picture/palette.h"
#include "platform/picture/pointer.h"
#include "platform/video/backend.h"
#include "platform/video/icon.h"

namespace platform::video {
namespace {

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

// The window shows the program's icon, the drawing the installed icon files have.
void show_icon(SDL_Window* window) {
    std::vector<uint8_t> pixels = icon_pixels(kIconWindowSize);
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, kIconWindowSize, kIconWindowSize, 32,
                                                       SDL_PIXELFORMAT_ARGB8888);
    if (!icon) return;
    for (int y = 0; y < kIconWindowSize; ++y) {
        auto* row =
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(icon->pixels) + y * icon->pitch);
        for (int x = 0; x < kIconWindowSize; ++x)
            row[x] = 0xFF000000 | palette_rgb(pixels[static_cast<size_t>(y) * kIconWindowSize + x]);
    }
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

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

uint16_t button_bit(uint8_t button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return 1;
        case SDL_BUTTON_RIGHT: return 2;
        case SDL_BUTTON_MIDDLE: return 4;
        default: return 0;
    }
}

// Printable ASCII as itself, other characters as their code page 437 byte
// when the page has them; the rest is dropped.
void deliver_text(const char* text) {
    while (*text) {
        char32_t code = 0;
        int length = utf8_decode(text, code);
        if (length == 0) return;
        text += length;
        if (code >= 32 && code <= 126) input_key(int(code));
        else if (code >= 0x80) {
            int byte = cp437_from_unicode(code);
            if (byte >= 0x80) input_key(byte);
        }
    }
}

const char* variable(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

// Without a display server SDL may still find a console video driver; a
// window is what was asked for, unless SDL_VIDEODRIVER names a driver.
bool display_present() {
    return variable("DISPLAY") || variable("WAYLAND_DISPLAY") || variable("SDL_VIDEODRIVER");
}

// The display a window was asked of, for the reason it did not open.
std::string display_named() {
    std::string named;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const char* value = variable(name);
        if (!value) continue;
        if (!named.empty()) named += ' ';
        named += std::string(name) + '=' + value;
    }
    return named.empty() ? "DISPLAY et WAYLAND_DISPLAY vides" : named;
}

// SDL's stand-ins that show nothing: SDL falls back on them when the display
// server is gone, and the program would then play unseen.
bool shows_nothing(const char* driver) {
    for (const char* fake : {"offscreen", "dummy", "evdev"})
        if (SDL_strcasecmp(driver, fake) == 0) return true;
    return false;
}

// Starts SDL's video on driver (nullptr: SDL_VIDEODRIVER's or SDL's own
// choice); false, with SDL's reason added to why, unless it shows a picture.
bool start_driver(const char* driver, std::string& why) {
    if (driver) SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        const char* current = SDL_GetCurrentVideoDriver();
        if (current && !shows_nothing(current)) return true;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_SetError("%s shows no window", current ? current : "?");
    }
    if (!why.empty()) why += "; ";
    why += SDL_GetError();
    return false;
}

// The first of SDL's drivers that shows a window, tried in SDL's order.
bool start_video(std::string& why) {
    if (variable("SDL_VIDEODRIVER")) return start_driver(nullptr, why);  // SDL reads it itself
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const char* driver = SDL_GetVideoDriver(i);
        if (driver && !shows_nothing(driver) && start_driver(driver, why)) return true;
    }
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    return false;
}

int window_scale() {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
    int scale = std::min(usable.w / kScreenWidth, usable.h / kScreenHeight);
    return std::max(scale, 1);
}

class SdlBackend final : public Backend {
public:
    ~SdlBackend() override { close(); }

    bool open(const char* title) override {
        if (window_) return true;
        why_.clear();
        if (!display_present()) {
            why_ = display_named();
            return false;
        }
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
        std::string sdl_says;
        if (!start_video(sdl_says)) {
            why_ = display_named() + " : " + sdl_says;
            SDL_Quit();
            return false;
        }
        video_started_ = true;
        if (!create(title)) {
            why_ = display_named() + " : " + SDL_GetError();
            close();
            return false;
        }
        SDL_ShowCursor(SDL_DISABLE);
        SDL_StartTextInput();
        return true;
    }

    std::string why_not_open() const override { return why_; }

    Abilities abilities() const override { return kWindowAbilities; }

    void toggle_full_screen() override {
        if (!window_) return;
        bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
        SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    }

    void present(const Frame& frame) override {
        if (!texture_) return;
        show_title(frame.title, frame.paused);
        std::memcpy(&picture_, &frame.screen, sizeof picture_);
        if (frame.pointer.visible) draw_pointer(picture_, frame.pointer.x, frame.pointer.y);
        upload_changes();
        render();
    }

    void pump(int wait_ms) override {
        if (!window_) return;
        SDL_Event event;
        if (wait_ms > 0) {
            if (!SDL_WaitEventTimeout(&event, wait_ms)) return;  // nothing came: already pumped
            handle(event);
        }
        while (SDL_PollEvent(&event)) handle(event);
    }

    void close() override {
        if (texture_) SDL_DestroyTexture(texture_);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        texture_ = nullptr;
        renderer_ = nullptr;
        window_ = nullptr;
        buttons_ = 0;
        if (video_started_) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            SDL_Quit();  // nothing of SDL stays behind between two games
        }
        video_started_ = false;
    }

private:
    bool create(const char* title) {
        int scale = window_scale();
        window_ =
            SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             kScreenWidth * scale, kScreenHeight * scale, SDL_WINDOW_RESIZABLE);
        if (!window_) return false;
        title_ = title;
        paused_ = false;
        show_icon(window_);
        renderer_ = SDL_CreateRenderer(window_, -1, 0);
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer_) return false;
        SDL_RenderSetLogicalSize(renderer_, kScreenWidth, kScreenHeight);
        SDL_RenderSetIntegerScale(renderer_, SDL_TRUE);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                     SDL_TEXTUREACCESS_STREAMING, kScreenWidth, kScreenHeight);
        if (!texture_) return false;
        std::memset(&picture_, 0, sizeof picture_);
        upload(0, kScreenHeight - 1);
        render();
        return true;
    }

    // Only the rows that differ from what the texture holds: a blinking
    // cursor changes two of them.
    void upload_changes() {
        int top = 0, bottom = kScreenHeight - 1;
        while (top <= bottom && std::memcmp(picture_.pixels[top], uploaded_.pixels[top], kScreenWidth) == 0) ++top;
        while (bottom > top && std::memcmp(picture_.pixels[bottom], uploaded_.pixels[bottom], kScreenWidth) == 0) --bottom;
        if (top > bottom) return;
        upload(top, bottom);
    }

    void upload(int top, int bottom) {
        SDL_Rect rows{0, top, kScreenWidth, bottom - top + 1};
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(texture_, &rows, &pixels, &pitch) != 0) return;
        for (int y = top; y <= bottom; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) + (y - top) * pitch);
            for (int x = 0; x < kScreenWidth; ++x) row[x] = 0xFF000000 | palette_rgb(picture_.pixels[y][x]);
            std::memcpy(uploaded_.pixels[y], picture_.pixels[y], kScreenWidth);
        }
        SDL_UnlockTexture(texture_);
    }

    void render() {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
        SDL_RenderPresent(renderer_);
    }

    // The window's name, " - Pause" after it while the program is held.
    void show_title(const char* title, bool paused) {
        if (title_ == title && paused_ == paused) return;
        title_ = title;
        paused_ = paused;
        char shown[96];
        std::snprintf(shown, sizeof shown, paused ? "%s - Pause" : "%s", title);
        SDL_SetWindowTitle(window_, shown);
    }

    // Whole factors while the picture fits, so pixels stay square and sharp;
    // below 640 x 480 the picture is scaled down rather than cut.
    void fit() {
        int w = 0, h = 0;
        if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return;
        bool fits = w >= kScreenWidth && h >= kScreenHeight;
        SDL_RenderSetIntegerScale(renderer_, fits ? SDL_TRUE : SDL_FALSE);
    }

    void key_down(const SDL_KeyboardEvent& key) {
        SDL_Keycode sym = key.keysym.sym;
        bool ctrl_p = sym == SDLK_p && (key.keysym.mod & KMOD_CTRL);
        if (sym == SDLK_F11 || sym == SDLK_F12 || sym == SDLK_PAUSE || ctrl_p) {
            if (key.repeat) return;
            input_platform_key(sym == SDLK_F11   ? PlatformKey::full_screen
                               : sym == SDLK_F12 ? PlatformKey::screenshot
                                                 : PlatformKey::pause);
            return;
        }
        if ((key.keysym.mod & KMOD_CTRL) && sym >= SDLK_a && sym <= SDLK_z) {
            input_key(int(sym - SDLK_a) + 1);
            return;
        }
        if (int code = plain_code(sym); code >= 0) input_key(code);
        else if (int scan = extended_scan(sym); scan >= 0) input_extended_key(scan);
    }

    void mouse_moved(int x, int y) {
        input_mouse_position(std::clamp(x, 0, kScreenWidth - 1),
                             std::clamp(y, 0, kScreenHeight - 1));
    }

    void mouse_button(const SDL_MouseButtonEvent& button, bool down) {
        mouse_moved(button.x, button.y);
        uint16_t bit = button_bit(button.button);
        buttons_ = down ? uint16_t(buttons_ | bit) : uint16_t(buttons_ & ~bit);
        input_mouse_buttons(buttons_);
    }

    void window_event(const SDL_WindowEvent& window) {
        switch (window.event) {
            case SDL_WINDOWEVENT_CLOSE: input_window_closed(); break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                fit();
                render();
                break;
            case SDL_WINDOWEVENT_EXPOSED:
                render();
                break;
            default: break;
        }
    }

    void handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: input_window_closed(); break;
            case SDL_WINDOWEVENT: window_event(event.window); break;
            case SDL_KEYDOWN: key_down(event.key); break;
            case SDL_TEXTINPUT: deliver_text(event.text.text); break;
            case SDL_MOUSEMOTION: mouse_moved(event.motion.x, event.motion.y); break;
            case SDL_MOUSEBUTTONDOWN: mouse_button(event.button, true); break;
            case SDL_MOUSEBUTTONUP: mouse_button(event.button, false); break;
            default: break;
        }
    }

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    bool video_started_ = false;
    std::string why_;  // why the last open failed
    std::string title_;  // the window's name as shown, without " - Pause"
    bool paused_ = false;
    uint16_t buttons_ = 0;
    FrameBuffer picture_;
    FrameBuffer uploaded_;  // what the texture holds
};

}  // namespace

std::unique_ptr<Backend> make_sdl() { return std::make_unique<SdlBackend>(); }

// A video started here stays started for the window that follows: a display
// server may reset once its last client leaves, and the window would then
// find it gone. The backend's close ends it with everything else of SDL.
bool sdl_can_show() {
    if (!display_present()) return false;
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        const char* current = SDL_GetCurrentVideoDriver();
        return current && !shows_nothing(current);
    }
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    std::string why;
    if (start_video(why)) return true;
    SDL_Quit();
    return false;
}

}  // namespace platform::video
