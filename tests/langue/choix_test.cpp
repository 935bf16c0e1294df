// Tests of the choice of the language from the locale's name and LANGUAGE.
#include "langue/choix.h"

#include <gtest/gtest.h>

namespace {

struct Cas {
    const char* locale;    // what setlocale(LC_MESSAGES, "") gave
    const char* language;  // LANGUAGE
    bool anglais;
};

const Cas kCas[] = {
    {nullptr, nullptr, false},              // the locale is not installed
    {nullptr, "en", false},
    {"C", nullptr, false},
    {"C", "en", false},                     // LANGUAGE counts only beside a real locale
    {"POSIX", "en_US", false},
    {"C.UTF-8", nullptr, false},
    {"fr_FR.UTF-8", nullptr, false},
    {"fr_CA", nullptr, false},
    {"de_DE.UTF-8", nullptr, false},        // no catalogue: the source
    {"en_US.UTF-8", nullptr, true},
    {"en_GB", nullptr, true},
    {"en", nullptr, true},
    {"en_US.UTF-8", "", true},              // an empty LANGUAGE is no list
    {"en_US.UTF-8", "fr", false},
    {"en_US.UTF-8", "fr:en", false},        // French first: the source, not the catalogue
    {"fr_FR.UTF-8", "en_GB:fr", true},
    {"de_DE.UTF-8", "de:en", true},         // on to the first language we speak
    {"de_DE.UTF-8", "de:it", false},
    {"de_DE.UTF-8", "en@quot", true},
};

TEST(LangueChoix, TheFirstLanguageWeSpeak) {
    for (const Cas& c : kCas)
        EXPECT_EQ(langue::AnglaisDemande(c.locale, c.language), c.anglais)
            << (c.locale ? c.locale : "(none)") << " / " << (c.language ? c.language : "(unset)");
}

}  // namespace
