// screenshot_name: the name a screenshot gets from the calendar time, shared
// by the desktop's PNG files and the web page's downloads.
#include <cstdio>
#include <ctime>

#include "platform/capture/screenshot.h"

namespace platform {

void screenshot_name(long seconds, char* name, size_t size) {
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&t, &local);
    char stamp[32];
    if (std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local) == 0) stamp[0] = '\0';
    std::snprintf(name, size, "jeuvie-%s.png", stamp);
}

}  // namespace platform
