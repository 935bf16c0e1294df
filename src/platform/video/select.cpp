// select: picks the video backend from JEUVIE_VIDEO and the environment.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/console.h"
#include "platform/video/backend.h"

namespace platform::video {
namespace {

#ifdef JEUVIE_HAVE_SDL2
constexpr bool kHaveSdl = true;
#else
constexpr bool kHaveSdl = false;
#endif

const char* wanted_video() {
    const char* wanted = std::getenv("JEUVIE_VIDEO");
    return wanted && *wanted ? wanted : nullptr;
}

bool has_display() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

// A display that is gone (a stale DISPLAY) would only give SDL's off-screen
// driver: the game would play unseen.
bool window_possible() { return kHaveSdl && has_display() && sdl_can_show(); }

// The window, open, or nullptr; asked for by name, it says on standard
// error why it did not open.
std::unique_ptr<Backend> open_sdl(bool asked) {
    std::unique_ptr<Backend> sdl = make_sdl();
    if (sdl && sdl->open()) return sdl;
    if (asked)
        std::fprintf(stderr, "Fenetre impossible : %s\n",
                     sdl ? sdl->why_not_open().c_str() : "programme construit sans SDL2");
    return nullptr;
}

const char* without_window() { return isatty(STDOUT_FILENO) ? "terminal" : "none"; }

}  // namespace

const char* video_choice() {
    if (const char* wanted = wanted_video()) return wanted;
    return window_possible() ? "sdl" : without_window();
}

std::unique_ptr<Backend> make_backend(const char*& name) {
    name = video_choice();
    bool asked = wanted_video() != nullptr;
    if (std::strcmp(name, "sdl") == 0) {
        if (auto sdl = open_sdl(asked)) return sdl;
        if (asked) return nullptr;
        name = without_window();  // the window failed after all
    }
    if (std::strcmp(name, "terminal") == 0) return make_terminal();
    if (std::strcmp(name, "none") == 0) return make_none();
    setting_unusable("JEUVIE_VIDEO", name, "noms valides : sdl, terminal, none",
                     "aucun affichage ne s'ouvre");
    return nullptr;
}

}  // namespace platform::video

#ifndef JEUVIE_HAVE_SDL2
namespace platform::video {

std::unique_ptr<Backend> make_sdl() { return nullptr; }
bool sdl_can_show() { return false; }

}  // namespace platform::video
#endif
