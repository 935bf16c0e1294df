// settings: what the program says of an environment setting it cannot use.
// Each variable and value is named once, however often it is read again.
#include <cstdio>
#include <set>
#include <string>

#include "platform/system.h"

namespace platform {

namespace {

std::set<std::string> said;  // made before main: still there for the exit sequence

}  // namespace

void setting_unusable(const char* variable, const char* value, const char* why,
                      const char* instead) {
    if (!said.insert(std::string(variable) + '=' + value).second) return;
    std::fprintf(stderr, "%s=%s inutilisable (%s) : %s\n", variable, value, why, instead);
}

}  // namespace platform
