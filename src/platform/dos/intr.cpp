// intr: the software interrupts of the old PC. Only 33h (the mouse driver)
// exists; every other interrupt number leaves the pack as it was.
#include "platform/dos.h"

#include "platform/dos/int33.h"
#include "platform/machine/display.h"

void intr(int intno, REGPACK* preg) {
    if (intno != 0x33 || preg == nullptr) return;
    // A program that polls the mouse must still see its window answer.
    platform::display_service(0);
    platform::int33(*preg);
}
