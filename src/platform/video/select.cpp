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

#ifdef JEUVIE_HAVE_SDL2
constexpr bool kHaveSdl = true;
#else
constexpr bool kHaveSdl = false;
#endif

const char* video_choice() {
    const char* wanted = std::getenv("JEUVIE_VIDEO");
    if (wanted && *wanted) return wanted;
    if (kHaveSdl && has_display()) return "sdl";
    if (isatty(STDOUT_FILENO)) return "terminal";
    return "none";
}

std::unique_ptr<Backend> make_backend(const char*& name) {
    name = video_choice();
    if (std::strcmp(name, "sdl") == 0) return make_sdl();
    if (std::strcmp(name, "terminal") == 0) return make_terminal();
    if (std::strcmp(name, "none") == 0) return make_none();
    return nullptr;
}

}  // namespace platform::video

#ifndef JEUVIE_HAVE_SDL2
namespace platform::video {

std::unique_ptr<Backend> make_sdl() { return nullptr; }

}  // namespace platform::video
#endif
