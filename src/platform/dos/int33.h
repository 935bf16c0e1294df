// int33: the mouse driver's software interrupt, services 0 (reset), 1 (show),
// 2 (hide), 3 (position and buttons), 4 (move), 7 and 8 (ranges), 0Fh (mickey
// ratios) and 10h (exclusion area); any other service leaves the pack as it was.
#pragma once

#include "platform/dos.h"

namespace platform {

void int33(REGPACK& reg);  // the service r_ax names, on the registers of the pack

}  // namespace platform
