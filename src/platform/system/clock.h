// clock: the settings that make time and delays scriptable.
//
// JEUVIE_DELAY_SCALE multiplies every delay (0 returns at once) and
// JEUVIE_CLOCK fixes the calendar time; both are for tests and scripted runs.
// An unusable value is said once on standard error (setting_unusable).
#pragma once

namespace platform {

double delay_scale();     // JEUVIE_DELAY_SCALE: a number >= 0, else 1
long calendar_seconds();  // JEUVIE_CLOCK when it is a whole number, else the system's time

}  // namespace platform
