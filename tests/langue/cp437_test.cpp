// Tests of the code page 437 and UTF-8 conversions the catalogue's lookups
// rely on: the screen's accents, its pictures, what CP437 lacks.
#include "langue/cp437.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Paire {
    const char* cp437;
    const char* utf8;
};

const Paire kPaires[] = {
    {"possibilit\x82  de", "possibilité  de"},
    {"\x85 \x87\x88\x8a \x93\x97", "à çêè ôù"},
    {"\x90t\x82", "Été"},
    {"\xc4\xb3\xda\xdb", "─│┌█"},
    {"\xe1\xe6\xf8", "ßµ°"},
    {"A\n\tz ~", "A\n\tz ~"},
    {"", ""},
};

TEST(LangueCp437, EachTextBothWays) {
    for (const Paire& p : kPaires) {
        EXPECT_EQ(langue::Cp437VersUtf8(p.cp437), p.utf8) << p.utf8;
        EXPECT_EQ(langue::Utf8VersCp437(p.utf8), p.cp437) << p.utf8;
    }
}

TEST(LangueCp437, EveryUpperByteComesBack) {
    for (int b = 0x80; b <= 0xFF; ++b) {
        const char octet[2] = {static_cast<char>(b), '\0'};
        EXPECT_EQ(langue::Utf8VersCp437(langue::Cp437VersUtf8(octet).c_str()), octet) << b;
    }
}

TEST(LangueCp437, WhatTheCodePageLacksBecomesAQuestionMark) {
    EXPECT_EQ(langue::Utf8VersCp437("5 €"), "5 ?");
    EXPECT_EQ(langue::Utf8VersCp437("\xf0\x9f\x98\x80!"), "?!");  // outside the plane
    EXPECT_EQ(langue::Utf8VersCp437("a\xe9z"), "a?z");            // Latin-1, not UTF-8
    EXPECT_EQ(langue::Utf8VersCp437("a\xc3"), "a?");              // cut short
}

}  // namespace
