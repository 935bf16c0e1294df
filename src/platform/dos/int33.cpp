// int33: the registers of each mouse service, read and written as the DOS
// driver did; the driver's state is events/mouse_driver.h.
#include "platform/dos/int33.h"

#include "platform/events/mouse_driver.h"

namespace platform {
namespace {

void reset(REGPACK& reg) {
    mouse_driver_reset();
    reg.r_ax = 0xFFFF;  // a driver is installed
    reg.r_bx = 3;       // with three buttons
}

void query(REGPACK& reg) {
    MouseState state = mouse_driver_query();
    reg.r_bx = state.buttons;
    reg.r_cx = uint16_t(state.x);
    reg.r_dx = uint16_t(state.y);
}

}  // namespace

void int33(REGPACK& reg) {
    switch (reg.r_ax) {
        case 0x00: reset(reg); break;
        case 0x01: mouse_driver_show(); break;
        case 0x02: mouse_driver_hide(); break;
        case 0x03: query(reg); break;
        case 0x04: mouse_driver_move(int16_t(reg.r_cx), int16_t(reg.r_dx)); break;
        case 0x07: mouse_driver_range_x(int16_t(reg.r_cx), int16_t(reg.r_dx)); break;
        case 0x08: mouse_driver_range_y(int16_t(reg.r_cx), int16_t(reg.r_dx)); break;
        case 0x0F: mouse_driver_mickeys(reg.r_cx, reg.r_dx); break;
        case 0x10:
            mouse_driver_exclude(int16_t(reg.r_cx), int16_t(reg.r_dx), int16_t(reg.r_si),
                                 int16_t(reg.r_di));
            break;
        default: break;
    }
}

}  // namespace platform
