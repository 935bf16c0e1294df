// console_test: the console services: random and randomize, delay and its
// scale, code page 437 output, clrscr, and the key queue behind getch.
//
// Output and standard input are checked in a forked child with its own pipes
// and locale; the parent never writes through console_write, so each child
// finds the locale afresh.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <csignal>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/console.h"
#include "platform/picture/cp437.h"
#include "support/capture.h"
#include "platform/machine/display.h"
#include "platform/events/input.h"
#include "platform/testing.h"
#include "platform/events/keyboard.h"
#include "platform/dos/clock.h"
#include "platform/system/clock.h"

namespace {

// Sets environment variables for one test and puts the old values back.
class ScopedEnv {
public:
    // A null value removes the variable. The old value is recorded at every call, even for a name
    // already set, and the destructor sorts that out by its order.
    void set(const char* name, const char* value) {
        remember(name);
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~ScopedEnv() {
        // Newest first, so the oldest record of a name is applied last. After "1000000" and then
        // "1000001", the first step restores "1000000" and the second what stood before the test.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->had) setenv(it->name.c_str(), it->value.c_str(), 1);
            else unsetenv(it->name.c_str());
        }
    }

private:
    struct Saved {
        std::string name, value;
        // Tells a variable that was unset from one that was empty; value is "" in both cases.
        bool had;
    };
    void remember(const char* name) {
        const char* old = std::getenv(name);
        // Copied into a string at once, because the pointer from getenv may not survive the setenv
        // that follows.
        saved_.push_back({name, old ? old : "", old != nullptr});
    }
    std::vector<Saved> saved_;
};

struct ChildRun {
    std::string out;
    int status;  // exit status, or -1 when the child did not exit normally
};

// Differs from 0, so a test can tell a body that ran to its end from one in which the program
// ended itself normally.
constexpr int kBodyReturned = 3;

// Runs body in a child whose standard input holds input and whose standard
// output is captured; the child ends with kBodyReturned unless body exits.
ChildRun run_child(const std::string& input, const char* locale,
                   const std::function<void()>& body) {
    int to_child[2], from_child[2];
    if (pipe(to_child) != 0 || pipe(from_child) != 0) return {"pipe failed", -1};
    // Empties stdio's buffers before the fork. Otherwise the child would inherit pending output
    // and write it a second time, into the captured pipe.
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        dup2(to_child[0], STDIN_FILENO);
        dup2(from_child[1], STDOUT_FILENO);
        // While the child held this writing end itself, its standard input would never come to an
        // end.
        close(to_child[1]);
        close(from_child[0]);
        // LC_ALL outranks LANG and the other LC_ variables, so the caller's locale cannot
        // interfere. A null locale leaves the environment alone.
        if (locale) setenv("LC_ALL", locale, 1);
        body();
        // _exit flushes nothing, so what body left in the buffer is sent here. _exit is still
        // wanted: it keeps the child from running the exit handlers inherited from the test
        // program.
        std::fflush(stdout);
        _exit(kBodyReturned);
    }
    close(to_child[0]);
    // The parent must drop its own copy of the writing end, or the read loop below would never see
    // the end of the output.
    close(from_child[1]);
    // All the input is written before any output is read, so it must fit in the pipe; the tests
    // here pass two characters at most.
    bool wrote = input.empty() || write(to_child[1], input.data(), input.size()) == ssize_t(input.size());
    close(to_child[1]);
    ChildRun run{wrote ? "" : "(input not written) ", -1};
    char buffer[4096];
    // Runs until the child closes its output, normally by ending. Waiting for the child first
    // could block both sides, once its output filled the pipe.
    for (ssize_t n; (n = read(from_child[0], buffer, sizeof buffer)) > 0;) run.out.append(buffer, n);
    close(from_child[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    // A child killed by a signal keeps the -1 set above.
    if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
    return run;
}

// --- random and randomize ----------------------------------------------------

TEST(Random, FollowsTheFormulaOnTheGeneratorsFirstValue) {
    // Seed 1 makes the generator's first r 16838.
    const struct {
        // expected is 16838 * n / 32768 rounded down: for n = 100, 1683800 / 32768 gives 51. Zero
        // and negative n give 0.
        int n, expected;
    } cases[] = {
        {1, 0},        {2, 1},         {100, 51},      {1131, 581},
        {32767, 16837}, {32768, 16838}, {1000000, 513854},
        {2147483647, 1103495167},  // no wrap in r * n
        {0, 0},        {-5, 0},
    };
    for (const auto& c : cases) {
        // Each draw moves the generator on, so every case needs the seed again to meet 16838.
        platform::console_seed(1);
        EXPECT_EQ(random(c.n), c.expected) << "n = " << c.n;
    }
}

TEST(Random, GivesTheGeneratorsSequence) {
    platform::console_seed(1);
    // With n = 32768 the formula's factor and divisor cancel out, and random returns the
    // generator's value itself.
    for (int r : {16838, 5758, 10113, 17515, 31051, 5627}) EXPECT_EQ(random(32768), r);
}

TEST(Random, StaysWithinZeroAndN) {
    for (int n : {1, 2, 3, 39, 1131, 32767, 65536, 1000000}) {
        platform::console_seed(12345);
        // Starting values outside the range on the wrong side, so the first draw replaces both.
        int lowest = n, highest = -1;
        for (int i = 0; i < 20000; ++i) {
            int r = random(n);
            lowest = std::min(lowest, r);
            highest = std::max(highest, r);
        }
        EXPECT_GE(lowest, 0) << "n = " << n;
        EXPECT_LT(highest, n) << "n = " << n;
        // With 39 values, 20000 draws give each about 500 chances. Larger ranges need not reach
        // their end: for 65536 the greatest result is 32767 * 2 = 65534.
        if (n <= 39) {
            EXPECT_EQ(lowest, 0) << "n = " << n;  // every value comes up
            EXPECT_EQ(highest, n - 1) << "n = " << n;
        }
    }
}

std::vector<int> draws(int count) {
    std::vector<int> values;
    for (int i = 0; i < count; ++i) values.push_back(random(32768));
    return values;
}

TEST(Randomize, SeedsWithTheLow16BitsOfTheClock) {
    ScopedEnv env;
    // 65537 is 65536 + 1, so its low 16 bits are 1.
    env.set("JEUVIE_CLOCK", "65537");
    EXPECT_EQ(calendar_time(), 65537);
    randomize();
    EXPECT_EQ(random(32768), 16838);  // as seed 1
}

TEST(Randomize, IsReproducibleForOneSecond) {
    ScopedEnv env;
    env.set("JEUVIE_CLOCK", "1000000");
    randomize();
    std::vector<int> first = draws(10);
    randomize();
    EXPECT_EQ(draws(10), first);
    // The low 16 bits go from 16960 to 16961, hence another seed and another sequence.
    env.set("JEUVIE_CLOCK", "1000001");
    randomize();
    EXPECT_NE(draws(10), first);
}

TEST(CalendarTime, IsTheSystemClockWithoutAValidOverride) {
    ScopedEnv env;
    // The cast lets the list be deduced as const char*; a bare nullptr has a type of its own. It
    // stands for an unset variable.
    for (const char* value : {static_cast<const char*>(nullptr), "", "soon", "12x"}) {
        env.set("JEUVIE_CLOCK", value);
        // Read before the call, so the result cannot be smaller; the five seconds allow for a slow
        // machine.
        long now = long(std::time(nullptr));
        long t = calendar_time();
        EXPECT_GE(t, now) << (value ? value : "(unset)");
        EXPECT_LE(t, now + 5) << (value ? value : "(unset)");
    }
}

// --- delay ---------------------------------------------------------------------

double milliseconds_of_delay(unsigned ms) {
    // The steady clock does not jump when the system time is set.
    auto start = std::chrono::steady_clock::now();
    delay(ms);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

TEST(Delay, ScaleZeroReturnsAtOnce) {
    ScopedEnv env;
    env.set("JEUVIE_DELAY_SCALE", "0");
    EXPECT_LT(milliseconds_of_delay(600000), 5000.0);  // ten minutes asked
}

TEST(Delay, WaitsAtLeastTheScaledTime) {
    // Each row comes to 30 ms, such as 15 * 2 or 60 * 0.5. Only the lower bound is checked, since
    // a busy machine may wake the program late.
    const struct {
        const char* scale;
        unsigned ms;
        double at_least;
    } cases[] = {
        {"1", 30, 30.0},  {"2", 15, 30.0},  {"0.5", 60, 30.0},
        {"-1", 30, 30.0}, {"slow", 30, 30.0}, {"", 30, 30.0},  // invalid counts as 1
    };
    ScopedEnv env;
    for (const auto& c : cases) {
        env.set("JEUVIE_DELAY_SCALE", c.scale);
        EXPECT_GE(milliseconds_of_delay(c.ms), c.at_least) << "scale '" << c.scale << "'";
    }
}

// A scale large enough that the wait's nanoseconds overflow the clock must
// wait for ever, not return at once; the child is killed once that is seen.
TEST(Delay, AHugeScaleSaturatesInsteadOfNotWaiting) {
    // 2200 ms times 5e9 is 1.1e19 ns, more than the 9.2e18 a signed 64-bit count can hold. 1e300
    // is far beyond any integer type.
    for (const char* scale : {"5e9", "1e300"}) {
        std::fflush(nullptr);
        pid_t pid = fork();
        if (pid == 0) {
            setenv("JEUVIE_DELAY_SCALE", scale, 1);
            delay(2200);
            // Reached only if the delay returns; the child's end is what the parent looks for.
            _exit(0);
        }
        // Needed before kill: a failed fork gives -1, and kill would take that as every process it
        // may signal.
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        int status = 0;
        // With WNOHANG, 0 means that the child is still running, so the delay is still waiting.
        EXPECT_EQ(waitpid(pid, &status, WNOHANG), 0) << "scale " << scale << ": the delay returned";
        kill(pid, SIGKILL);
        // Collects the killed child, so that no zombie stays behind.
        waitpid(pid, &status, 0);
    }
}

// --- settings that cannot be used -------------------------------------------------

struct UnusableCase {
    const char* variable;
    const char* value;
    // Also checks the value taken in place of the setting, so it runs an expectation at each call.
    std::function<void()> read;  // what reads the setting
    std::string said;            // on standard error
};

// Each is said once, however often the setting is read, and the default is taken.
TEST(Settings, AnUnusableOneIsSaidOnceWithWhatIsTakenInstead) {
    // "-2" and "inf" parse as numbers but are refused all the same. The three delay cases each
    // expect their message, so a new value of the same variable is announced again.
    const UnusableCase cases[] = {
        {"JEUVIE_DELAY_SCALE", "abc", [] { EXPECT_EQ(platform::delay_scale(), 1.0); },
         "JEUVIE_DELAY_SCALE=abc inutilisable (un nombre >= 0 attendu) : 1 pris a la place\n"},
        {"JEUVIE_DELAY_SCALE", "-2", [] { EXPECT_EQ(platform::delay_scale(), 1.0); },
         "JEUVIE_DELAY_SCALE=-2 inutilisable (un nombre >= 0 attendu) : 1 pris a la place\n"},
        {"JEUVIE_DELAY_SCALE", "inf", [] { EXPECT_EQ(platform::delay_scale(), 1.0); },
         "JEUVIE_DELAY_SCALE=inf inutilisable (un nombre >= 0 attendu) : 1 pris a la place\n"},
        {"JEUVIE_CLOCK", "abc",
         [] {
             long now = long(std::time(nullptr));
             EXPECT_GE(calendar_time(), now);
         },
         "JEUVIE_CLOCK=abc inutilisable (des secondes attendues) : l'heure du systeme prise a la "
         "place\n"},
    };
    ScopedEnv env;
    for (const UnusableCase& c : cases) {
        env.set(c.variable, c.value);
        Capture errors(2);
        c.read();
        // The second read must add nothing to the captured text.
        c.read();
        EXPECT_EQ(errors.fin(), c.said) << c.variable << "=" << c.value;
    }
}

TEST(Settings, UsableOnesAreReadSilently) {
    const struct {
        const char* variable;
        // An empty value counts as no setting, not as an unusable one.
        const char* value;
    } cases[] = {{"JEUVIE_DELAY_SCALE", "0.5"}, {"JEUVIE_DELAY_SCALE", ""}, {"JEUVIE_CLOCK", "1007"},
                 {"JEUVIE_CLOCK", ""}};
    ScopedEnv env;
    for (const auto& c : cases) {
        env.set(c.variable, c.value);
        Capture errors(2);
        // Both settings are read in every round, whichever the case has set. The variables stay
        // set until env is destroyed, so the clock cases run with the delay scale left empty.
        platform::delay_scale();
        calendar_time();
        EXPECT_EQ(errors.fin(), "") << c.variable << "=" << c.value;
    }
}

// --- code page 437 ---------------------------------------------------------------

TEST(Cp437, ConvertsToUtf8) {
    const struct {
        unsigned char byte;
        const char* utf8;
    } cases[] = {
        {0x41, "A"},           {0x0A, "\n"},          {0x82, "\xC3\xA9"},      // é
        {0x80, "\xC3\x87"},    {0x85, "\xC3\xA0"},    {0x8A, "\xC3\xA8"},      // Ç à è
        {0x9E, "\xE2\x82\xA7"}, {0xA5, "\xC3\x91"},   {0xB0, "\xE2\x96\x91"},  // ₧ Ñ ░
        {0xC9, "\xE2\x95\x94"}, {0xDB, "\xE2\x96\x88"}, {0xE1, "\xC3\x9F"},    // ╔ █ ß
        {0xE3, "\xCF\x80"},    {0xF8, "\xC2\xB0"},    {0xFF, "\xC2\xA0"},      // π ° nbsp
    };
    for (const auto& c : cases) {
        char out[4] = {};
        std::size_t n = platform::cp437_to_utf8(c.byte, out);
        // The length returned bounds the string, so the test does not rely on a closing zero.
        EXPECT_EQ(std::string(out, n), c.utf8) << "byte " << int(c.byte);
    }
}

TEST(Cp437, EveryByteComesBackFromItsCharacter) {
    for (int byte = 0; byte < 256; ++byte) {
        char out[4] = {};
        std::size_t n = platform::cp437_to_utf8(static_cast<unsigned char>(byte), out);
        // utf8_decode gets no length and reads a string, so it needs a closing zero. The bound
        // keeps that write inside out even if n were too large.
        out[n < 4 ? n : 3] = '\0';
        char32_t code = 0;
        ASSERT_EQ(platform::utf8_decode(out, code), int(n)) << "byte " << byte;
        EXPECT_EQ(platform::cp437_from_unicode(code), byte) << "byte " << byte;
    }
}

TEST(Cp437, LacksCharactersOutsideThePage) {
    // U+00E3 is the telling one: 0xE3 is a byte of the page, but it stands for π, so a code must
    // not be passed through as a byte. U+1F600 does not fit in 16 bits.
    for (char32_t code : {char32_t(0x20AC), char32_t(0x00E3), char32_t(0x0153), char32_t(0x1F600)})
        EXPECT_EQ(platform::cp437_from_unicode(code), -1) << unsigned(code);
}

TEST(Cp437, RejectsMalformedUtf8) {
    char32_t code = 0;
    // A result of 0 means no character. The four cases are a continuation byte alone, a lead byte
    // at the end of the string, one followed by an ordinary character, and a byte that UTF-8 never
    // uses.
    EXPECT_EQ(platform::utf8_decode("\x80", code), 0);
    EXPECT_EQ(platform::utf8_decode("\xC3", code), 0);  // cut short
    EXPECT_EQ(platform::utf8_decode("\xC3(", code), 0);
    EXPECT_EQ(platform::utf8_decode("\xFF", code), 0);
}

// --- console output ----------------------------------------------------------------

TEST(ConsoleWrite, TurnsCodePage437IntoUtf8OnlyOnAUtf8Locale) {
    const struct {
        const char* locale;
        const char* text;
        std::string expected;
    } cases[] = {
        {"C.UTF-8", "\x82t\x82", "\xC3\xA9t\xC3\xA9"},
        {"C.UTF-8", "R\x8Agle: \xB0\xDB\n", "R\xC3\xA8gle: \xE2\x96\x91\xE2\x96\x88\n"},
        {"C", "\x82t\x82", "\x82t\x82"},
        {"POSIX", "R\x8Agle\n", "R\x8Agle\n"},
    };
    for (const auto& c : cases) {
        ChildRun run = run_child("", c.locale, [&] { platform::console_write(c.text); });
        EXPECT_EQ(run.status, kBodyReturned);
        EXPECT_EQ(run.out, c.expected) << c.locale;
    }
}

TEST(ConsoleWrite, PutsTheCLocaleBack) {
    ChildRun run = run_child("", "C.UTF-8", [] {
        platform::console_write("\x82");
        // With a null second argument setlocale only reports the locale. "C" shows that
        // console_write did not leave the environment's one in force.
        std::printf("|%s", std::setlocale(LC_CTYPE, nullptr));
    });
    EXPECT_EQ(run.out, "\xC3\xA9|C");
}

TEST(ConsoleWrite, ShowsAPromptBeforeTheProgramEnds) {
    // _exit skips stdio's buffers: only what was flushed arrives.
    ChildRun run = run_child("", "C", [] {
        platform::console_write("Nom du fichier : ");
        _exit(0);
    });
    EXPECT_EQ(run.out, "Nom du fichier : ");
}

TEST(ConsolePrintf, FormatsLongTextsWhole) {
    // Long enough to overrun a modest fixed buffer; the number and the accent after it show that
    // the end of the text was not cut.
    std::string long_text(5000, 'x');
    ChildRun run = run_child("", "C.UTF-8", [&] {
        platform::console_printf("%s %d \x82\n", long_text.c_str(), 42);
    });
    EXPECT_EQ(run.out, long_text + " 42 \xC3\xA9\n");
}

TEST(Clrscr, WritesNothingIntoAPipe) {
    ChildRun run = run_child("", "C", [] {
        clrscr();
        platform::console_write("menu");
        clrscr();
    });
    // An exact match: an escape sequence from either clrscr would show up here.
    EXPECT_EQ(run.out, "menu");
}

// --- keys ------------------------------------------------------------------------

class Keys : public ::testing::Test {
protected:
    // The queue outlives each test, so it is emptied on both sides; keys left by one would be read
    // by the next.
    void SetUp() override { platform::key_clear(); }
    void TearDown() override {
        platform::display_close();
        platform::key_clear();
    }
};

TEST_F(Keys, ComeOutInTheOrderTheyWereQueued) {
    sim_key('a');
    platform::input_extended_key(75);  // Left
    platform::input_key(13);
    sim_key(0x82);
    platform::input_extended_key(83);  // Delete
    EXPECT_EQ(kbhit(), 1);
    // Five keys give seven codes, because an extended key comes out as a 0 followed by its own
    // code. kbhit answers 1 however many are waiting.
    for (int code : {int('a'), 0, 75, 13, 0x82, 0, 83}) {
        EXPECT_TRUE(platform::key_waiting());
        EXPECT_EQ(getch(), code);
    }
    EXPECT_EQ(kbhit(), 0);
    EXPECT_FALSE(platform::key_waiting());
}

TEST_F(Keys, ClearDropsEveryCode) {
    sim_key('x');
    platform::input_extended_key(72);
    // Both codes of the extended key must go; a 0 or a 72 left alone would be misread as a key.
    platform::key_clear();
    EXPECT_FALSE(platform::key_waiting());
    EXPECT_EQ(kbhit(), 0);
}

TEST_F(Keys, ComeFromTheQueueInGraphicsMode) {
    ScopedEnv env;
    env.set("JEUVIE_VIDEO", "none");
    ASSERT_TRUE(platform::display_open());
    // Opening the display must not leave a key waiting.
    EXPECT_EQ(kbhit(), 0);
    sim_key('z');
    platform::input_extended_key(80);
    EXPECT_EQ(kbhit(), 1);
    EXPECT_EQ(getch(), 'z');
    EXPECT_EQ(getch(), 0);
    EXPECT_EQ(getch(), 80);
    EXPECT_EQ(kbhit(), 0);
}

TEST(KeysOutsideGraphics, ReadStandardInputAndEndTheProgramAtItsEnd) {
    ChildRun run = run_child("x\n", "C", [] {
        int first = getch();
        int second = getch();
        std::printf("%d %d\n", first, second);
        // Sent before the last getch, so the line arrives however that call ends the program.
        std::fflush(stdout);
        getch();  // end of input
    });
    // 120 is 'x'; the newline, 10 in the input, comes back as 13, the code of Enter.
    EXPECT_EQ(run.out, "120 13\n");
    // 0 and not kBodyReturned: the program ended inside getch, and body never returned.
    EXPECT_EQ(run.status, 0);
}

TEST(KeysOutsideGraphics, QueuedCodesComeBeforeStandardInput) {
    ChildRun run = run_child("q", "C", [] {
        sim_key('k');
        int first = getch();
        int second = getch();
        std::printf("%d %d", first, second);
    });
    // 'k' is 107 and 'q' is 113. The q may already be in the pipe when the first getch runs, yet
    // the queued key goes first.
    EXPECT_EQ(run.out, "107 113");
}

}  // namespace
