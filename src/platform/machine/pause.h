// pause: the PC's Pause key. While paused, the current delay stops counting;
// the program keeps pumping events (so Pause can be pressed again), sleeping.
#pragma once

namespace platform {

void pause_toggle();      // the Pause key (or Ctrl+P) was pressed
bool pause_active();      // paused now
bool pause_hold_begin();  // paused and not held yet: a hold starts now (pause_wait, machine.h)
double pause_hold_end();  // the hold ends: the real ms it took
double pause_total_ms();  // real ms held so far, the current hold included

}  // namespace platform
