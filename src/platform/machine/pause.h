// pause: the PC's Pause key. While paused, the current delay stops counting;
// the program keeps pumping events (so Pause can be pressed again), sleeping.
#pragma once

namespace platform {

void pause_toggle();      // the Pause key (or Ctrl+P) was pressed
bool pause_active();      // paused now
double pause_wait();      // while paused and a display is open: pump and sleep; the real ms it held
double pause_total_ms();  // real ms held by pause_wait so far, the current hold included

}  // namespace platform
