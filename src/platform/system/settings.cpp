// settings: what the program says of an environment setting it cannot use.
// Each variable and value is named once, however often it is read again.
#include <cstdio>
#include <set>
#include <string>
#include <string_view>

#include "platform/system.h"
#include "langue/traduction.h"

namespace platform {

namespace {

// system.h, a face, holds its reason unmarked (a face includes only faces):
// marked here for the catalogue, and held equal to it.
static_assert(std::string_view(kNotAFile) == N_("ni fichier ordinaire ni terminal"));

std::set<std::string> said;  // made before main: still there for the exit sequence

}  // namespace

void setting_unusable(const char* variable, const char* value, const char* why,
                      const char* instead) {
    if (!said.insert(std::string(variable) + '=' + value).second) return;
    std::fprintf(stderr, _("%s=%s inutilisable (%s) : %s\n"), variable, value,
                 langue::Traduire(why), langue::Traduire(instead));
}

}  // namespace platform
