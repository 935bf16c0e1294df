// window: the window backend (sdl). The 640 x 480 picture is drawn by our
// own code into the window's surface, scaled by the largest whole factor
// that fits and letterboxed (scaled down, never cut, in a window smaller than it),
// and only the rectangles that changed are sent to the display: no 3D
// renderer is loaded for a picture this small. The mouse is mapped back to
// screen pixels through the same placement (placement.h).
//
// SDL itself is loaded only when a window is thought of (sdl/library.h).
// The title says when the program is paused; closing the window is
// delivered as such: the program ends with status 0. A window destroyed by
// another client is delivered as gone, and a lost X connection as lost
// (x_errors.h): SDL is then called no more, as each call would meet the dead
// connection, and the window can neither hold a screen nor bring a key.
// The clipboard is SDL's (the X clipboard under X): a copy is SDL's to hand
// out while the window lives, and Ctrl+V reads it where the program asks
// for pastes.
// Limitations: one window. A video driver with no surface of its own
// (Wayland without XWayland) gets one backed by SDL's renderer instead.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/events/clipboard.h"
#include "platform/events/input.h"
#include "platform/picture/framebuffer.h"
#include "platform/picture/palette.h"
#include "platform/picture/pointer.h"
#include "platform/video/backend.h"
#include "platform/video/desktop/changed_areas.h"
#include "platform/video/desktop/placement.h"
#include "platform/video/desktop/pointer_choice.h"
#include "langue/traduction.h"
#include "platform/video/desktop/sdl/input.h"
#include "platform/video/desktop/sdl/library.h"
#include "platform/video/desktop/sdl/start.h"
#include "platform/video/desktop/sdl/x_connection.h"
#include "platform/video/desktop/sdl/x_errors.h"
#include "platform/video/desktop/surface_scaler.h"
#include "platform/video/icon.h"

namespace platform::video {
namespace {

// The window shows the program's icon, the drawing the installed icon files have.
void show_icon(const SdlLibrary& sdl, SDL_Window* window) {
    std::vector<uint8_t> pixels = icon_pixels(kIconWindowSize);
    SDL_Surface* icon = sdl.CreateRGBSurfaceWithFormat(0, kIconWindowSize, kIconWindowSize, 32,
                                                       SDL_PIXELFORMAT_ARGB8888);
    if (!icon) return;
    for (int y = 0; y < kIconWindowSize; ++y) {
        auto* row =
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(icon->pixels) + y * icon->pitch);
        for (int x = 0; x < kIconWindowSize; ++x)
            row[x] = 0xFF000000 | palette_rgb(pixels[static_cast<size_t>(y) * kIconWindowSize + x]);
    }
    sdl.SetWindowIcon(window, icon);
    sdl.FreeSurface(icon);
}

int window_scale(const SdlLibrary& sdl) {
    SDL_Rect usable;
    if (sdl.GetDisplayUsableBounds(0, &usable) != 0) return 1;
    return std::max(std::min(usable.w / kScreenWidth, usable.h / kScreenHeight), 1);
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
        sdl_ = sdl_library(&why_);
        if (!sdl_) return false;
        if (!start(title, false)) {
            // A video driver with no surface of its own (Wayland): SDL makes
            // one of a renderer's texture, better than no window.
            bool retry = window_ && !surface_;
            close();
            if (!retry) return false;
            if (!start(title, true)) {
                close();
                return false;
            }
        }
        system_pointer_ = -1;  // told at the first picture
        mouse_inside_ = true;
        sdl_->StartTextInput();
        lost_ = gone_ = false;
        if (x_.open(window_)) sdl_->EventState(SDL_SYSWMEVENT, SDL_ENABLE);  // to see it destroyed
        return true;
    }

    std::string why_not_open() const override { return why_; }

    Abilities abilities() const override {
        Abilities can = kWindowAbilities;
        if (lost_ || gone_) can.keyboard = can.holds_final = false;  // nothing more can come
        return can;
    }

    void toggle_full_screen() override {
        if (!window_ || connection_lost()) return;
        bool full = sdl_->GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
        sdl_->SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        x_.touched();
    }

    void present(const Frame& frame) override {
        if (!window_ || gone_ || connection_lost()) return;
        show_title(frame.title, frame.paused);
        std::memcpy(&picture_, &frame.screen, sizeof picture_);
        PointerChoice pointer = choose_pointer(frame.pointer, mouse_inside_);
        show_system_pointer(pointer.system);
        if (pointer.drawn) draw_pointer(picture_, frame.pointer.x, frame.pointer.y);
        if (redraw_all_ || !surface_) draw_all();
        else send_changes();
        x_.touched();
        connection_lost();  // told now, if sending found it lost
    }

    void picture_overwritten() override { redraw_all_ = true; }

    // SDL owns the clipboard from now on and hands the text to whoever asks
    // (X's selection requests come through the pump, as every X event).
    std::string copy_text(const std::string& text) override {
        if (!window_ || gone_ || connection_lost()) return _(kNoClipboard);
        int refused = sdl_->SetClipboardText(text.c_str());
        x_.touched();
        if (refused == 0) return "";
        return _("le presse-papiers refuse la copie") + (" (" + sdl_error(*sdl_, _("raison inconnue")) + ")");
    }

    void pump(int wait_ms) override {
        if (!window_ || connection_lost()) return;
        SDL_Event event;
        if (x_.is_open()) {
            if (!sdl_->HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) && !x_.wait(wait_ms) &&
                !keep_alive_due())
                return;  // nothing came, not even for a look without a wait
            if (connection_lost()) return;  // the wait found it lost
        } else if (wait_ms > 0) {
            if (!sdl_->WaitEventTimeout(&event, wait_ms)) return;  // nothing came: already pumped
            handle(event);
        }
        last_pump_ = std::chrono::steady_clock::now();
        while (window_ && !connection_lost() && sdl_->PollEvent(&event)) handle(event);
        x_.touched();
    }

    // Each step is marked done before it is taken, so that a close entered
    // again from inside SDL (an exit() during its own) does nothing twice.
    void close() override {
        x_.close();
        if (lost_) return forget();
        if (SDL_Window* window = std::exchange(window_, nullptr))
            sdl_->DestroyWindow(window);  // its surface with it
        surface_ = nullptr;
        buttons_ = 0;
        if (std::exchange(video_started_, false)) {
            sdl_->QuitSubSystem(SDL_INIT_VIDEO);
            sdl_->Quit();  // nothing of SDL stays behind between two games
        }
    }

private:
    // Xlib found its connection lost (x_errors.h): said to the machine once,
    // and from then on no call of SDL's is made.
    bool connection_lost() {
        if (lost_) return true;
        if (!x_connection_lost()) return false;
        lost_ = true;
        input_display_lost();
        return true;
    }

    // What SDL made is left as it is: freeing it would talk to the server.
    void forget() {
        window_ = nullptr;
        surface_ = nullptr;
        buttons_ = 0;
        video_started_ = false;
    }

    // SDL's pump also does its own chores on a clock (it keeps the screen
    // saver off, as a window of a game asks): pumped once a second even
    // when nothing comes.
    bool keep_alive_due() const {
        return std::chrono::steady_clock::now() - last_pump_ >= std::chrono::seconds(1);
    }

    // The video and the window, on the surface SDL was told to give; false,
    // why_ saying why, with what was made left for close.
    bool start(const char* title, bool accelerated) {
        sdl_->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // Unless told, SDL backs the surface with a 3D renderer, in software
        // where there is no GPU: a large library and a thread a core.
        sdl_->SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, accelerated ? "1" : "0");
        std::string sdl_says;
        if (!start_video(*sdl_, sdl_says)) {
            why_ = display_named() + " : " + sdl_says;
            sdl_->Quit();
            return false;
        }
        video_started_ = true;
        if (create(title)) return true;
        why_ = display_named() + " : " + sdl_error(*sdl_, _("raison inconnue"));
        return false;
    }

    bool create(const char* title) {
        int scale = window_scale(*sdl_);
        window_ = sdl_->CreateWindow(langue::Traduire(title), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     kScreenWidth * scale, kScreenHeight * scale,
                                     SDL_WINDOW_RESIZABLE);
        if (!window_) return false;
        title_ = title;
        paused_ = false;
        show_icon(*sdl_, window_);
        std::memset(&picture_, 0, sizeof picture_);
        return draw_all();
    }

    // The surface fetched again (a resize leaves the old one invalid), the
    // colours in its format, and the picture's place in it.
    bool fetch_surface() {
        surface_ = sdl_->GetWindowSurface(window_);
        if (!surface_) return false;
        for (int colour = 0; colour < 16; ++colour) {
            uint32_t rgb = palette_rgb(colour);
            colours_[colour] = sdl_->MapRGB(surface_->format, uint8_t(rgb >> 16), uint8_t(rgb >> 8),
                                            uint8_t(rgb));
        }
        black_ = sdl_->MapRGB(surface_->format, 0, 0, 0);
        place_ = place_picture(surface_->w, surface_->h);
        return true;
    }

    Surface pixels() const {
        return Surface{static_cast<uint8_t*>(surface_->pixels), surface_->pitch, surface_->w,
                       surface_->h, surface_->format->BytesPerPixel};
    }

    // Every pixel of the window drawn and sent: the border, then the picture.
    bool draw_all() {
        if (!surface_ && !fetch_surface()) return false;
        if (SDL_MUSTLOCK(surface_) && sdl_->LockSurface(surface_) != 0) return false;
        draw_border(pixels(), place_, black_);
        draw_picture(pixels(), place_, colours_, picture_, {0, 0, kScreenWidth, kScreenHeight});
        if (SDL_MUSTLOCK(surface_)) sdl_->UnlockSurface(surface_);
        if (sdl_->UpdateWindowSurface(window_) != 0) {
            surface_ = nullptr;  // it went invalid under us: fetched again next time
            return false;
        }
        std::memcpy(&shown_, &picture_, sizeof shown_);
        redraw_all_ = false;
        return true;
    }

    // Only what differs from what the window shows: a blinking cursor is
    // one cell, scaled.
    void send_changes() {
        std::vector<Rect> areas = changed_areas(shown_, picture_);
        if (areas.empty()) return;
        if (SDL_MUSTLOCK(surface_) && sdl_->LockSurface(surface_) != 0) return;
        std::vector<SDL_Rect> sent;
        for (const Rect& area : areas) {
            draw_picture(pixels(), place_, colours_, picture_, area);
            Rect shown = place_.window_rect(area);
            if (shown.w > 0 && shown.h > 0) sent.push_back({shown.x, shown.y, shown.w, shown.h});
        }
        if (SDL_MUSTLOCK(surface_)) sdl_->UnlockSurface(surface_);
        std::memcpy(&shown_, &picture_, sizeof shown_);
        if (sent.empty()) return;
        if (sdl_->UpdateWindowSurfaceRects(window_, sent.data(), int(sent.size())) != 0) {
            surface_ = nullptr;
            redraw_all_ = true;
        }
    }

    void show_system_pointer(bool shown) {
        if (system_pointer_ == int(shown)) return;
        system_pointer_ = shown;
        sdl_->ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
    }

    // The mouse came over the window or left it: the drawn arrow follows.
    void mouse_over(bool inside) {
        if (mouse_inside_ == inside) return;
        mouse_inside_ = inside;
        input_picture_lost();
    }

    // The window's name, " - Pause" after it while the program is held.
    void show_title(const char* title, bool paused) {
        if (title_ == title && paused_ == paused) return;
        title_ = title;
        paused_ = paused;
        char shown[96];
        std::snprintf(shown, sizeof shown, paused ? "%s - Pause" : "%s", langue::Traduire(title));
        sdl_->SetWindowTitle(window_, shown);
    }

    // Ctrl+V: the clipboard's text as one paste (held down, once).
    void paste(const SDL_KeyboardEvent& key) {
        if (key.repeat) return;
        char* text = sdl_->GetClipboardText();
        x_.touched();
        if (!text) return;  // no memory for it: SDL said so in its error
        paste_arrived(text, false);
        sdl_->free(text);
    }

    void mouse_moved(int x, int y) { input_mouse_position(place_.screen_x(x), place_.screen_y(y)); }

    void mouse_button(const SDL_MouseButtonEvent& button, bool down) {
        mouse_moved(button.x, button.y);
        uint16_t bit = button_bit(button.button);
        buttons_ = down ? uint16_t(buttons_ | bit) : uint16_t(buttons_ & ~bit);
        input_mouse_buttons(buttons_);
    }

    void window_event(const SDL_WindowEvent& window) {
        switch (window.event) {
            case SDL_WINDOWEVENT_CLOSE: input_window_closed(); break;
            case SDL_WINDOWEVENT_ENTER: mouse_over(true); break;
            case SDL_WINDOWEVENT_LEAVE: mouse_over(false); break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                surface_ = nullptr;
                draw_all();
                break;
            case SDL_WINDOWEVENT_EXPOSED:
                if (redraw_all_ || !surface_ || sdl_->UpdateWindowSurface(window_) != 0) {
                    surface_ = nullptr;
                    draw_all();
                }
                break;
            default: break;
        }
    }

    void handle(const SDL_Event& event) {
        if (x_.destroyed(event) && !std::exchange(gone_, true)) input_window_gone();
        switch (event.type) {
            case SDL_QUIT: input_window_closed(); break;
            case SDL_WINDOWEVENT: window_event(event.window); break;
            case SDL_KEYDOWN:
                if (is_paste_key(event.key)) paste(event.key);
                else deliver_key(event.key);
                break;
            case SDL_TEXTINPUT: deliver_text(event.text.text); break;
            case SDL_MOUSEMOTION: mouse_moved(event.motion.x, event.motion.y); break;
            case SDL_MOUSEBUTTONDOWN: mouse_button(event.button, true); break;
            case SDL_MOUSEBUTTONUP: mouse_button(event.button, false); break;
            default: break;
        }
    }

    const SdlLibrary* sdl_ = nullptr;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // the window's, valid until the window's size changes
    bool video_started_ = false;
    bool lost_ = false;  // the X connection was lost: SDL is not called again
    bool gone_ = false;  // another client destroyed the window
    bool redraw_all_ = true;  // the next present draws every pixel
    std::string why_;    // why the last open failed
    std::string title_;  // the window's name as shown, without " - Pause"
    bool paused_ = false;
    uint16_t buttons_ = 0;
    int system_pointer_ = -1;   // the system's pointer shows (1) or not (0); -1: not told yet
    bool mouse_inside_ = true;  // over the window (it opens under the mouse, or the mouse is away)
    Placement place_ = place_picture(kScreenWidth, kScreenHeight);
    Colours colours_{};  // the 16 colours in the surface's format
    uint32_t black_ = 0;
    FrameBuffer picture_;  // the frame with the pointer over it
    FrameBuffer shown_;    // what the window shows
    XConnection x_;        // waited on directly where the window is X11's
    std::chrono::steady_clock::time_point last_pump_{};  // SDL's last pump
};

}  // namespace

std::unique_ptr<Backend> make_sdl() { return std::make_unique<SdlBackend>(); }

// A video started here stays started for the window that follows: a display
// server may reset once its last client leaves, and the window would then
// find it gone. The backend's close ends it with everything else of SDL.
bool sdl_can_show() {
    if (!display_present()) return false;
    const SdlLibrary* sdl = sdl_library();
    if (!sdl) return false;
    if (sdl->WasInit(SDL_INIT_VIDEO)) return video_shows(*sdl);
    sdl->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    std::string why;
    if (start_video(*sdl, why)) return true;
    sdl->Quit();
    return false;
}

}  // namespace platform::video
