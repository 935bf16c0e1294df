// chaine_test: the string utilities, by tables of cases; strreplace's buffer
// bounds with guard bytes; the character classes over every byte.
#include "perso/chaine.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// --- strcount -------------------------------------------------------------------

struct CountCase {
    const char* ch;
    const char* sch;
    int16_t expected;
};

// The search moves on by one character after a match: "aa" lies in "aaaa" at 0, 1 and 2, hence 3
// where a search skipping whole matches would find 2. An empty sch counts as 0, even in an empty
// text.
TEST(Strcount, CountsEveryPlaceOverlappingOnesIncluded) {
    const CountCase cases[] = {
        {"aaaa", "aa", 3},   {"aaaa", "a", 4},   {"", "a", 0},         {"abc", "", 0},
        {"", "", 0},         {"ab", "abc", 0},   {"abc", "abc", 1},    {"abcabcab", "abc", 2},
        {"xyz", "q", 0},     {"abab", "bab", 1}, {"aXbXc", "X", 2},    {"\x82\x82", "\x82", 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(strcount(c.ch, c.sch), c.expected) << '"' << c.ch << "\" / \"" << c.sch << '"';
}

// A 16-bit count saturates: 40000 places must not read as -25536.
TEST(Strcount, StaysAt32767PastIt) {
    // 32767 is the last exact count and 32768 the first one held back. 70000 is there because a
    // wrapped count would read 70000 - 65536 = 4464, positive and easy to take for a real result.
    const struct {
        size_t length;
        int16_t expected;
    } cases[] = {{32766, 32766}, {32767, 32767}, {32768, 32767}, {40000, 32767}, {70000, 32767}};
    for (const auto& c : cases) {
        std::string ch(c.length, 'a');
        EXPECT_EQ(strcount(ch.c_str(), "a"), c.expected) << c.length << " occurrences";
    }
}

// --- strslice -------------------------------------------------------------------

struct SliceCase {
    const char* source;
    int16_t debut, fin;
    const char* expected;
};

// Bounds outside the text are brought to its nearest character: -5..1 becomes 0..1 and gives "he",
// 10..20 becomes 4..4 and gives "o", and -3..-1 becomes 0..0 and gives "h". Bounds in the wrong
// order, such as 3..1, give an empty string, as does an empty source.
TEST(Strslice, CopiesTheBoundsIncludedAfterAdjustingThem) {
    const SliceCase cases[] = {
        {"hello", 1, 3, "ell"},  {"hello", -5, 1, "he"}, {"hello", 3, 1, ""},
        {"hello", 3, 100, "lo"}, {"hello", 10, 20, "o"}, {"hello", 0, 0, "h"},
        {"hello", 4, 4, "o"},    {"hello", -3, -1, "h"}, {"", 0, 5, ""},
        {"", -1, -1, ""},        {"a", 0, 0, "a"},       {"hello", 0, 4, "hello"},
    };
    for (const auto& c : cases) {
        char dest[16];
        // With no zero bytes in dest beforehand, a missing terminator shows up as trailing Z
        // characters.
        std::memset(dest, 'Z', sizeof dest);
        strslice(dest, c.source, c.debut, c.fin);
        EXPECT_STREQ(dest, c.expected) << '"' << c.source << "\" " << c.debut << ".." << c.fin;
    }
}

// --- strdelchar, strdelseparateur, strchomp, strchop ----------------------------

struct EditCase {
    // One signature for the whole table. strdelchar takes a second argument, so the del_ functions
    // below bind it, while the other three utilities fit as they are.
    void (*op)(char*);
    const char* name;
    const char* before;
    const char* after;
};

void del_blank(char* ch) { strdelchar(ch, ' '); }
void del_x(char* ch) { strdelchar(ch, 'x'); }
// Asking for the terminator to be deleted must leave the text as it was.
void del_zero(char* ch) { strdelchar(ch, '\0'); }
// 0x82 is negative where plain char is signed, so comparing it with an unsigned value would miss
// it.
void del_accent(char* ch) { strdelchar(ch, '\x82'); }

TEST(InPlaceEdits, LeaveExactlyTheExpectedText) {
    // strdelseparateur drops blanks, tabs and newlines but keeps \r, \v and \f. strchomp takes off
    // a single final newline, so "ab\n\n" keeps one, whereas strchop takes off the last character
    // whatever it is. Both leave an empty string empty.
    const EditCase cases[] = {
        {del_blank, "strdelchar blank", "   ", ""},
        {del_blank, "strdelchar blank", " a  b ", "ab"},
        {del_x, "strdelchar x", "xxaxxbx", "ab"},
        {del_x, "strdelchar x", "abc", "abc"},
        {del_x, "strdelchar x", "", ""},
        {del_zero, "strdelchar zero", "abc", "abc"},
        {del_accent, "strdelchar 0x82", "\x82t\x82", "t"},
        {strdelseparateur, "strdelseparateur", " a\tb\nc\rd \t\n", "abc\rd"},
        {strdelseparateur, "strdelseparateur", "\v\f", "\v\f"},
        {strchomp, "strchomp", "ab\n\n", "ab\n"},
        {strchomp, "strchomp", "ab\r\n", "ab\r"},
        {strchomp, "strchomp", "ab", "ab"},
        {strchomp, "strchomp", "\n", ""},
        {strchomp, "strchomp", "", ""},
        {strchop, "strchop", "abc", "ab"},
        {strchop, "strchop", "\n", ""},
        {strchop, "strchop", "", ""},
    };
    for (const auto& c : cases) {
        char buffer[32];
        // The edits work in place and string literals must not be modified, hence the copy.
        std::strcpy(buffer, c.before);
        c.op(buffer);
        EXPECT_STREQ(buffer, c.after) << c.name << " on \"" << c.before << '"';
    }
}

// --- strreplace -----------------------------------------------------------------

struct ReplaceCase {
    const char* ch;
    const char* old;
    const char* nwc;
    // taille is the size of the buffer with its final zero, so a result holds at most taille - 1
    // characters. nb limits the number of replacements, and zero or a negative value sets no
    // limit.
    int16_t taille, nb;
    const char* expected;
    int16_t count;
};

// The search resumes one place after the start of the match, so inserted text can match again.
// Replacing "a" by "ba" gives "ba", "bba" and so on; with taille 10 the ninth replacement pushes
// the last "a" out of the buffer and leaves nine b's.
TEST(Strreplace, ReplacesAndGoesOnOnePlaceAfterEachOccurrence) {
    // A match beyond taille still counts and cuts the text: "g" in "abcdefgh" with taille 4 leaves
    // "abc" and returns 1. Without a match the text stays whole, even when longer than taille.
    const ReplaceCase cases[] = {
        {"a", "a", "ba", 10, 0, "bbbbbbbbb", 9},
        {"aaa", "aa", "x", 30, 0, "xa", 1},
        {"abcabc", "b", "XYZ", 30, 1, "aXYZcabc", 1},
        {"abcabc", "b", "XYZ", 30, 0, "aXYZcaXYZc", 2},
        {"abcabc", "b", "XYZ", 30, -1, "aXYZcaXYZc", 2},
        {"abcabc", "bc", "", 30, 0, "aa", 2},
        {"hello world", "world", "you", 30, 0, "hello you", 1},
        {"hello", "", "x", 30, 0, "hello", 0},
        {"", "a", "x", 30, 0, "", 0},
        {"ab", "abc", "x", 30, 0, "ab", 0},
        {"abc", "q", "x", 30, 0, "abc", 0},
        {"xay", "a", "0123456789", 8, 0, "x012345", 1},
        {"ay", "a", "12", 4, 0, "12y", 1},
        {"ay", "a", "123", 4, 0, "123", 1},
        {"abcdefgh", "zz", "x", 4, 0, "abcdefgh", 0},
        {"abcdefgh", "g", "x", 4, 0, "abc", 1},
        {"abab", "ab", "ab", 30, 0, "abab", 2},
        {"ab", "b", "bb", 30, 5, "abbbbbb", 5},
    };
    for (const auto& c : cases) {
        char buffer[64];
        std::memset(buffer, 0, sizeof buffer);
        std::strcpy(buffer, c.ch);
        int16_t count = strreplace(buffer, c.old, c.nwc, c.taille, c.nb);
        SCOPED_TRACE(std::string("\"") + c.ch + "\": \"" + c.old + "\" -> \"" + c.nwc +
                     "\" taille " + std::to_string(c.taille) + " nb " + std::to_string(c.nb));
        EXPECT_STREQ(buffer, c.expected);
        // The text alone would not do: replacing "ab" by "ab" in "abab" changes nothing yet counts
        // 2.
        EXPECT_EQ(count, c.count);
    }
}

// Every replacement ends the buffer at taille - 1, and nothing at taille or
// beyond is ever touched, whatever the inputs.
TEST(Strreplace, NeverWritesAtOrPastTaille) {
    struct Hostile {
        const char* ch;
        const char* old;
        const char* nwc;
        int16_t taille, nb;
    };
    // Must outlive the table, which holds only a pointer to its characters.
    const std::string long_nwc(200, 'N');
    const Hostile cases[] = {
        {"a", "a", "ba", 10, 0},
        {"aaaaaaaa", "a", "bbbbbbbbbbbbbbbbbbbb", 5, 0},
        {"abcdef", "f", "xyz", 6, 0},
        {"abcdef", "c", long_nwc.c_str(), 6, 0},
        {"abcdefghijkl", "k", "XX", 5, 0},  // string longer than its buffer
        {"abcdefghijkl", "a", "", 5, 0},
        {"abcdefghijkl", "l", "", 3, 0},
        {"ab", "a", "xx", 1, 0},
        {"ab", "a", "xx", 2, 0},
        {"ab", "b", "xx", 2, 0},
        {"aaaa", "a", "aa", 7, 0},
        {"x", "x", "x", 2, 0},
        {"ab", "a", "x", 0, 0},
        {"ab", "a", "x", -7, 0},
    };
    // Large enough to catch an overrun: the 200-character replacement, left uncut, would make 5 +
    // 200 = 205 characters, still inside the array where the guard bytes can show it.
    constexpr size_t kBuffer = 320;
    for (const auto& c : cases) {
        char buffer[kBuffer];
        std::memset(buffer, '#', sizeof buffer);
        std::memcpy(buffer, c.ch, std::strlen(c.ch) + 1);
        char before[kBuffer];
        // Taken after the text is copied in, so when the string is longer than taille its own tail
        // is guarded as well as the # bytes.
        std::memcpy(before, buffer, sizeof buffer);
        int16_t count = strreplace(buffer, c.old, c.nwc, c.taille, c.nb);
        SCOPED_TRACE(std::string("\"") + c.ch + "\": \"" + c.old + "\" -> \"" +
                     std::string(c.nwc).substr(0, 20) + "\" taille " + std::to_string(c.taille));
        // Casting a negative taille to size_t would give a huge start and skip the loop. Starting
        // from 0 instead requires the whole buffer to be unchanged.
        size_t from = c.taille > 0 ? static_cast<size_t>(c.taille) : 0;
        for (size_t k = from; k < kBuffer; ++k)
            ASSERT_EQ(buffer[k], before[k]) << "byte " << k << " written";
        if (c.taille < 1) {
            EXPECT_EQ(count, 0);
            EXPECT_EQ(0, std::memcmp(buffer, before, kBuffer));
        } else if (count > 0) {
            EXPECT_EQ(buffer[c.taille - 1], '\0');
        }
    }
}

// --- inttostr -------------------------------------------------------------------

struct IntCase {
    int32_t sc;
    int16_t taille;
    std::string expected;
};

// taille is a minimum width: -5 in 4 gives two blanks and then "-5", while 12345 in 3 is written
// whole. Padding stops at 29 characters, so 7 with taille 200 gets 28 blanks, and a negative
// taille adds none. The smallest 32-bit value is included because its opposite does not fit in 32
// bits.
TEST(Inttostr, WritesDecimalPaddedOnTheLeftBeforeTheSign) {
    const IntCase cases[] = {
        {0, 0, "0"},
        {-5, 4, "  -5"},
        {-100, 6, "  -100"},
        {999999999, 0, "999999999"},
        {-999999999, 0, "-999999999"},
        {1000000000, 0, "1000000000"},
        {2147483647, 0, "2147483647"},
        {-2147483647 - 1, 0, "-2147483648"},
        {-2147483647 - 1, 12, " -2147483648"},
        {100, 0, "100"},
        {10, 0, "10"},
        {9, 1, "9"},
        {12345, 3, "12345"},
        {7, -4, "7"},
        {7, 29, std::string(28, ' ') + "7"},
        {7, 200, std::string(28, ' ') + "7"},
        {-1, 2, "-1"},
        {1000, 5, " 1000"},
    };
    for (const auto& c : cases) {
        char buffer[64];
        std::memset(buffer, 'Z', sizeof buffer);
        inttostr(buffer, c.sc, c.taille);
        EXPECT_STREQ(buffer, c.expected.c_str()) << c.sc << " taille " << c.taille;
    }
}

TEST(Inttostr, WritesNothingPastTheTextAndItsZero) {
    char buffer[40];
    std::memset(buffer, 'Z', sizeof buffer);
    // The width is held to 29, so the zero falls at index 29 and the bytes from 30 on must keep
    // their Z.
    inttostr(buffer, -42, 32000);
    EXPECT_EQ(std::strlen(buffer), 29u);
    for (size_t k = 30; k < sizeof buffer; ++k) EXPECT_EQ(buffer[k], 'Z') << "byte " << k;
}

// --- character classes ----------------------------------------------------------

TEST(CharacterClasses, NamedBytes) {
    EXPECT_EQ(EstAlphabetique('\x82'), 0);
    EXPECT_EQ(EstAlphanumerique('\x82'), 0);
    EXPECT_EQ(EstNumerique('\x82'), 0);
    // EstAlphanumerique accepts the whole range from '!' to 'z', punctuation included. The blank
    // and '{' are its neighbours just outside.
    EXPECT_EQ(EstAlphanumerique('#'), 1);
    EXPECT_EQ(EstAlphanumerique(' '), 0);
    EXPECT_EQ(EstAlphanumerique('{'), 0);
    EXPECT_EQ(EstAlphanumerique('!'), 1);
    EXPECT_EQ(EstAlphanumerique('z'), 1);
}

TEST(CharacterClasses, EveryByteAgainstItsRange) {
    struct Class {
        const char* name;
        int16_t (*test)(char);
        bool (*in)(int);
    };
    // The expected ranges work on b from 0 to 255, while the functions get it as a char, negative
    // from 128 up where char is signed. Those upper bytes must fall in no class, and a match must
    // return exactly 1.
    const Class classes[] = {
        {"EstNumerique", EstNumerique, [](int b) { return b >= 0x30 && b <= 0x39; }},
        {"EstAlphabetique", EstAlphabetique,
         [](int b) { return (b >= 0x41 && b <= 0x5A) || (b >= 0x61 && b <= 0x7A); }},
        {"EstAlphanumerique", EstAlphanumerique, [](int b) { return b >= 0x21 && b <= 0x7A; }},
    };
    for (const auto& k : classes)
        for (int b = 0; b < 256; ++b)
            EXPECT_EQ(k.test(static_cast<char>(b)), k.in(b) ? 1 : 0) << k.name << " byte " << b;
}

}  // namespace
