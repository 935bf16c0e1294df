// anglais: a built program run under en_US.UTF-8.
#include "support/anglais.h"

#include <clocale>
#include <cstdlib>
#include <locale.h>
#include <unistd.h>

bool locale_anglaise() {
    locale_t l = newlocale(LC_MESSAGES_MASK, "en_US.UTF-8", static_cast<locale_t>(0));
    if (l == static_cast<locale_t>(0)) return false;
    freelocale(l);
    return true;
}

ChildRun run_in_english(const std::string& folder, const std::vector<std::string>& args) {
    return run_child(folder, "", [&] {
        setenv("LC_ALL", "en_US.UTF-8", 1);
        unsetenv("LANGUAGE");
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        return 127;
    });
}
