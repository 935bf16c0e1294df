// select: the desktop's backends, what each can do, and the choice among
// them from JEUVIE_VIDEO and the environment. JEUVIE_VIDEO's values are the
// only place where a backend is known by its name.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/system.h"
#include "platform/video/backend.h"
#include "langue/traduction.h"

namespace platform::video {
namespace {

#ifdef JEUVIE_HAVE_SDL2
constexpr bool kHaveSdl = true;
#else
constexpr bool kHaveSdl = false;
#endif

const Kind kWindow{kWindowAbilities, make_sdl};
const Kind kTerminal{kTerminalAbilities, make_terminal};
const Kind kNone{kNoAbilities, make_none};

struct Named {
    const char* name;
    const Kind* kind;
};

constexpr Named kNames[] = {{"sdl", &kWindow}, {"terminal", &kTerminal}, {"none", &kNone}};

const Kind* named(const char* name) {
    for (const Named& n : kNames)
        if (std::strcmp(n.name, name) == 0) return n.kind;
    return nullptr;
}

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
// error why it did not open, once a run: the window console's monitor and
// initgraph's may each try it.
std::unique_ptr<Backend> open_sdl(bool asked, const char* title) {
    static bool told = false;
    std::unique_ptr<Backend> sdl = make_sdl();
    if (sdl && sdl->open(title)) return sdl;
    if (asked && !std::exchange(told, true))
        std::fprintf(stderr, _("Fenetre impossible : %s\n"),
                     sdl ? sdl->why_not_open().c_str() : _("programme construit sans SDL2"));
    return nullptr;
}

const Kind* without_window() { return isatty(STDOUT_FILENO) ? &kTerminal : &kNone; }

}  // namespace

const Kind* video_choice() {
    if (const char* wanted = wanted_video()) return named(wanted);
    return window_possible() ? &kWindow : without_window();
}

std::unique_ptr<Backend> make_backend(const char* title) {
    const Kind* kind = video_choice();
    if (kind == nullptr) {
        setting_unusable("JEUVIE_VIDEO", wanted_video(), N_("noms valides : sdl, terminal, none"),
                         N_("aucun affichage ne s'ouvre"));
        return nullptr;
    }
    bool asked = wanted_video() != nullptr;
    if (kind == &kWindow) {
        if (auto sdl = open_sdl(asked, title)) return sdl;
        if (asked) return nullptr;
        kind = without_window();  // the window failed after all
    }
    std::unique_ptr<Backend> backend = kind->make();
    if (!backend || !backend->open(title)) return nullptr;
    return backend;
}

}  // namespace platform::video

#ifndef JEUVIE_HAVE_SDL2
#include "platform/video/desktop/sdl/library_seam.h"

namespace platform::video {

std::unique_ptr<Backend> make_sdl() { return nullptr; }
bool sdl_can_show() { return false; }
void sdl_library_name_for_tests(const char*) {}

}  // namespace platform::video
#endif
