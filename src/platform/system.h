// system: the operating system's services that the game needs beyond the old
// PC's interface: its saved files must never be left half-written, even when
// a signal ends the program, and a setting it cannot use is said once.
#pragma once

namespace platform {

int temp_file_create(char* name_template, int* guard);  // mkstemp, and a signal ending the program removes it
void temp_file_release(int guard);                      // renamed or removed since: no longer removed at a signal
void setting_unusable(const char* variable, const char* value,  // once on standard error: the
                      const char* why, const char* instead);     // setting, why, what is taken instead

}  // namespace platform
