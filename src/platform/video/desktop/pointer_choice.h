// pointer_choice: which pointer shows over the window. While the program
// shows its own (the driver's show level 0), the system's is hidden and the
// driver's is drawn into the picture, but only while the mouse is over the
// window: once it leaves, the drawn arrow would stay stuck at the edge. While
// the program shows none, the system's pointer shows, so that the window is
// never without one.
#pragma once

#include "platform/picture/pointer.h"

namespace platform::video {

struct PointerChoice {
    bool system;  // the system's pointer shows over the window
    bool drawn;   // the driver's arrow is drawn into the picture
    bool operator==(const PointerChoice&) const = default;
};

PointerChoice choose_pointer(const PointerView& pointer, bool mouse_inside);

}  // namespace platform::video
