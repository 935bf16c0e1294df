// select_web: the backend choice of the web build. The page's canvas is the
// monitor; JEUVIE_VIDEO=none keeps the frame buffer only, as on the desktop.
#include <cstdlib>
#include <cstring>

#include "platform/video/backend.h"

namespace platform::video {

const char* video_choice() {
    const char* wanted = std::getenv("JEUVIE_VIDEO");
    return wanted && std::strcmp(wanted, "none") == 0 ? "none" : "canvas";
}

std::unique_ptr<Backend> make_backend(const char*& name) {
    name = video_choice();
    return std::strcmp(name, "none") == 0 ? make_none() : make_canvas();
}

}  // namespace platform::video
