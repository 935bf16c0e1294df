// clipboard: the user's pastes on their way to the program, and the
// simulation seam's clipboard.
//
// A program that takes pastes (pastes_tell) gets each one whole: the
// backends hand it over here (paste_arrived) and the face takes it in turn;
// one that does not gets none here, and the backends give it what they gave
// before (a terminal's paste as its keys, Ctrl+V as a key). Every paste's
// lines end in '\n', whatever the screen sent (a terminal sends CR), and a
// paste is kept to kPasteBytes, marked cut beyond. Single thread only.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

inline constexpr std::size_t kPasteBytes = std::size_t(1) << 20;  // bytes of a paste kept

void pastes_tell(bool tell);  // true: pastes come here, whole, rather than as keys
bool pastes_told();
void paste_arrived(std::string_view text, bool cut);  // a paste, cut already or not; wakes a wait
bool paste_take(std::string& text, bool& cut);        // the oldest one; false when none
void pastes_clear();                                  // drop every paste not taken

std::string& seam_clipboard();  // what the program copied while the seam stands for the screen

}  // namespace platform
