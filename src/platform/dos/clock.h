// clock: the pseudo-random generator's state, which tests set to replay a
// sequence.
#pragma once

#include <cstdint>

namespace platform {

void console_seed(uint32_t seed);  // the generator's state (randomize sets it from the calendar time)

}  // namespace platform
