// dos: the DOS services the old program reached through software interrupts.
//
// intr(0x33, &reg) runs the emulated mouse driver on the register pack:
// services 0 (reset), 1 (show), 2 (hide), 3 (position and buttons), 4 (move),
// 7 and 8 (ranges), 0Fh (mickey ratios) and 10h (exclusion area). Other
// interrupt numbers and other services do nothing.
#pragma once

#include <cstdint>

struct REGPACK {
    uint16_t r_ax, r_bx, r_cx, r_dx, r_bp, r_si, r_di, r_ds, r_es, r_flags;
};

void intr(int intno, REGPACK* preg);  // raise interrupt intno with the registers of the pack
