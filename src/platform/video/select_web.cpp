// select_web: the backend choice of the web build. The page's canvas is the
// monitor; JEUVIE_VIDEO=none keeps the frame buffer only, as on the desktop.
#include <cstdlib>
#include <cstring>

#include "platform/video/backend.h"

namespace platform::video {

std::unique_ptr<Backend> make_backend(const char*& name) {
    const char* wanted = std::getenv("JEUVIE_VIDEO");
    if (wanted && std::strcmp(wanted, "none") == 0) {
        name = "none";
        return make_none();
    }
    name = "canvas";
    return make_canvas();
}

}  // namespace platform::video
