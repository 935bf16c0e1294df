// terminal: the frame buffer drawn in the terminal (not built yet).
#include "platform/video/backend.h"

namespace platform::video {

std::unique_ptr<Backend> make_terminal() { return nullptr; }

}  // namespace platform::video
