// mouse_clock: the mouse driver's program time in a test's hands, so that
// quick clicks and held presses are replayed at exact moments.
// Limitations: one at a time; while it lives, time moves only by advance.
#pragma once

class MouseClock {
  public:
    MouseClock();   // the driver reads this clock from now on
    ~MouseClock();  // the steady clock again
    MouseClock(const MouseClock&) = delete;
    MouseClock& operator=(const MouseClock&) = delete;

    static void advance(int ms);  // program time moves on by ms
};
