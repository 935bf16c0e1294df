// combolist_zone: the screen area saved under the open combo list, one pair
// for the whole program, kept inside the toolkit. No application reads it,
// so it is not installed, and it lives in the toolkit's namespace: a
// program's own globals `size` and `arrow` meet it neither when they compile
// nor when they link.
#pragma once

#include <cstdint>

namespace perso {

extern uint16_t size;  // bytes of the area saved under the open box
extern void* arrow;    // that area (null while no list is open)

}  // namespace perso
