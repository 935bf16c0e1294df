// select: picks the video backend from JEUVIE_VIDEO and the environment.
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "platform/video/backend.h"

namespace platform::video {
namespace {

bool has_display() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

}  // namespace

std::unique_ptr<Backend> make_backend(const char*& name) {
    const char* wanted = std::getenv("JEUVIE_VIDEO");
    if (wanted && *wanted) {
        name = wanted;
        if (std::strcmp(wanted, "sdl") == 0) return make_sdl();
        if (std::strcmp(wanted, "terminal") == 0) return make_terminal();
        if (std::strcmp(wanted, "none") == 0) return make_none();
        return nullptr;
    }
    if (has_display()) {
        if (auto sdl = make_sdl()) {
            name = "sdl";
            return sdl;
        }
    }
    if (isatty(STDOUT_FILENO)) {
        if (auto terminal = make_terminal()) {
            name = "terminal";
            return terminal;
        }
    }
    name = "none";
    return make_none();
}

}  // namespace platform::video

#ifndef JEUVIE_HAVE_SDL2
namespace platform::video {

std::unique_ptr<Backend> make_sdl() { return nullptr; }

}  // namespace platform::video
#endif
