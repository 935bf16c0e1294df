// nombres: a count's digits grouped by three.
#include "programme/nombres.h"

std::string NombreEcrit(uint64_t n) {
    std::string s = std::to_string(n), r;
    for (size_t i = 0; i < s.size(); ++i) {
        if (i > 0 && (s.size() - i) % 3 == 0) r += ' ';
        r += s[i];
    }
    return r;
}
