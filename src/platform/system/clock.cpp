// clock: JEUVIE_DELAY_SCALE and JEUVIE_CLOCK, read at every use so that a
// test may change them between calls.
#include "platform/system/clock.h"

#include <cmath>
#include <cstdlib>
#include <ctime>

#include "platform/system.h"
#include "langue/traduction.h"

namespace platform {

// Unset and empty both give 1 silently; otherwise the whole text must parse: "0.5" gives 0.5, "2x"
// stops at 'x' and gives 1.
double delay_scale() {
    const char* text = std::getenv("JEUVIE_DELAY_SCALE");
    if (text == nullptr || *text == '\0') return 1.0;
    char* end = nullptr;
    double scale = std::strtod(text, &end);
    // strtod also accepts "inf" and "nan", and overflows "1e999" to infinity; isfinite keeps these
    // from callers.
    if (*end != '\0' || !std::isfinite(scale) || scale < 0.0) {
        setting_unusable("JEUVIE_DELAY_SCALE", text, N_("un nombre >= 0 attendu"),
                         N_("1 pris a la place"));
        return 1.0;
    }
    return scale;
}

long calendar_seconds() {
    const char* fixed = std::getenv("JEUVIE_CLOCK");
    if (fixed && *fixed) {
        char* end = nullptr;
        long seconds = std::strtol(fixed, &end, 10);
        // "12h" stops at 'h' and falls through to the system time below; a negative count such as
        // "-5" is accepted.
        if (*end == '\0') return seconds;
        setting_unusable("JEUVIE_CLOCK", fixed, N_("des secondes attendues"),
                         N_("l'heure du systeme prise a la place"));
    }
    return long(std::time(nullptr));
}

}  // namespace platform
