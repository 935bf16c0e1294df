// line_input: the window console's line reads (console_getc in console.h
// hands them out), seen from the tests: the state they start again from.
// Limitations: for tests only; the program itself never resets a read.
#pragma once

namespace platform {

void line_input_reset();  // forget a half-read line and an end of input (tests)

}  // namespace platform
