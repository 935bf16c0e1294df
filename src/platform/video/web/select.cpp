// select (web): the web build's backends. The page's canvas is the monitor;
// JEUVIE_VIDEO=none keeps the frame buffer only, as on the desktop.
#include <cstdlib>
#include <cstring>

#include "platform/video/backend.h"

namespace platform::video {
namespace {

const Kind kCanvas{kCanvasAbilities, make_canvas};
const Kind kNone{kNoAbilities, make_none};

}  // namespace

const Kind* video_choice() {
    const char* wanted = std::getenv("JEUVIE_VIDEO");
    return wanted && std::strcmp(wanted, "none") == 0 ? &kNone : &kCanvas;
}

std::unique_ptr<Backend> make_backend(const char* title) {
    std::unique_ptr<Backend> backend = video_choice()->make();
    if (!backend->open(title)) return nullptr;
    return backend;
}

}  // namespace platform::video
