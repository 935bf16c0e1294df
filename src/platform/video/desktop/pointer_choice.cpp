// pointer_choice: the window's pointer, from the driver's and the mouse's place.
#include "platform/video/desktop/pointer_choice.h"

namespace platform::video {

PointerChoice choose_pointer(const PointerView& pointer, bool mouse_inside) {
    return PointerChoice{!pointer.own, pointer.visible && mouse_inside};
}

}  // namespace platform::video
