// system: the operating system's services that the game needs beyond the old
// PC's interface: its saved files must never be left half-written, even when
// a signal ends the program, a setting it cannot use is said once, and a
// file a setting names is written only when it is a regular file or a
// terminal.
#pragma once

namespace platform {

int temp_file_create(char* name_template, int* guard);  // mkstemp, and a signal ending the program removes it
void temp_file_release(int guard);                      // renamed or removed since: no longer removed at a signal
void setting_unusable(const char* variable, const char* value,  // once on standard error: the
                      const char* why, const char* instead);     // setting, why, what is taken instead

struct OutputFile {
    int fd = -1;           // open for writing (and blocking), else -1
    bool made = false;     // this open created it: the program's own to remove
    bool refused = false;  // neither a regular file nor a terminal (a FIFO, a device, a folder): left as it was
    int error = 0;         // why it could not be opened otherwise (errno)
};
OutputFile output_file_open(const char* path, bool append);  // follows links, never waits for a FIFO's reader
inline constexpr char kNotAFile[] = "ni fichier ordinaire ni terminal";  // why a refused file cannot be used

}  // namespace platform
