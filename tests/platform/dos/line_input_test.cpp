// line_input_test: the window console's line reads from the simulated
// keyboard (echo, Backspace, Enter, end of input), its output on the text
// screen, and the mode switches of initgraph and closegraph around it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/dos/line_input.h"
#include "platform/machine/console_choice.h"
#include "platform/machine/machine.h"
#include "platform/machine/text_mode.h"
#include "platform/graphics.h"
#include "platform/testing.h"
#include "platform/machine/display.h"
#include "platform/machine/final_screen.h"
#include "platform/events/input.h"
#include "platform/events/keyboard.h"
#include "support/capture.h"
#include "support/files.h"
#include "support/picture.h"
#include "support/program.h"
#include "support/text_picture.h"

namespace {

constexpr int kEnter = 13, kBackspace = 8, kCtrlD = 4, kCtrlZ = 26, kEscape = 27, kTab = 9;

// The window console on the null backend; its keys come from sim_key, and
// standard input is empty so that a read never waits for a person.
class WindowConsole : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NE(std::freopen("/dev/null", "r", stdin), nullptr);
        setenv("JEUVIE_VIDEO", "none", 1);
        platform::console_set_window(true);
        platform::key_clear();
        platform::line_input_reset();
        platform::text_mode_reset();
        ASSERT_TRUE(platform::text_console_ready());
    }
    void TearDown() override {
        if (platform::display_in_graphics()) closegraph();
    }

    static void keys(const std::vector<int>& codes) {
        for (int code : codes) sim_key(code);
    }
    static void type(const std::string& text) {
        for (unsigned char c : text) sim_key(c);
    }
    // Every byte the dialogue's reads get, up to the end of input or max bytes.
    static std::string read_all(size_t max = 400) {
        std::string got;
        for (int c; got.size() < max && (c = platform::console_getc(stdin)) != EOF;) got += char(c);
        return got;
    }
    static std::vector<uint8_t> shown() { return snapshot(platform::display_picture()); }
};

struct EditCase {
    const char* name;
    std::vector<int> keys;
    std::string read;                 // what the reads get before the end of input
    std::vector<std::string> screen;  // the echo, from the first line
    int row, column;                  // the cursor once read
};

// A case shows as its name: its bytes, pointers included, would make the
// test's name differ from one run to the next.
void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

class LineEditing : public WindowConsole, public ::testing::WithParamInterface<EditCase> {};

TEST_P(LineEditing, EchoesAndDeliversTheLine) {
    const EditCase& c = GetParam();
    keys(c.keys);
    EXPECT_EQ(read_all(), c.read);
    EXPECT_TRUE(SamePicture(shown(), text_picture({c.screen, c.row, c.column}), c.name));
}

std::vector<int> with(const std::string& text, std::vector<int> after) {
    std::vector<int> codes(text.begin(), text.end());
    codes.insert(codes.end(), after.begin(), after.end());
    return codes;
}

INSTANTIATE_TEST_SUITE_P(
    WindowConsole, LineEditing,
    ::testing::ValuesIn(std::vector<EditCase>{
        {"enter_ends_the_line_and_moves_to_the_next",
         with("0", {kEnter, kCtrlD}),
         "0\n",
         {"0"},
         1,
         0},
        {"backspace_erases_the_last_character",
         with("ab", {kBackspace, 'c', kEnter, kCtrlD}),
         "ac\n",
         {"ac"},
         1,
         0},
        {"backspace_on_an_empty_line_does_nothing",
         {kBackspace, 'x', kEnter, kCtrlD},
         "x\n",
         {"x"},
         1,
         0},
        {"ctrl_z_then_enter_ends_the_input", with("n", {kCtrlZ, kEnter}), "n", {"n^Z"}, 1, 0},
        {"ctrl_d_ends_the_input_at_once", with("ab", {kCtrlD}), "ab", {"ab"}, 0, 2},
        {"backspace_erases_a_whole_ctrl_z",
         {kCtrlZ, kBackspace, 'o', kEnter, kCtrlD},
         "o\n",
         {"o"},
         1,
         0},
        {"extended_tab_and_escape_keys_are_not_typed",
         {0, 75, kTab, kEscape, 'b', kEnter, kCtrlD},
         "b\n",
         {"b"},
         1,
         0},
        {"code_page_437_letters_are_typed", {0x82, kEnter, kCtrlD}, "\x82\n", {"\x82"}, 1, 0},
        {"a_line_holds_127_characters",
         with(std::string(130, 'x'), {kEnter, kCtrlD}),
         std::string(127, 'x') + "\n",
         {std::string(80, 'x'), std::string(47, 'x')},
         2,
         0},
    }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowConsole, ALineThatWrappedIsErasedToItsStart) {
    keys(with(std::string(81, 'w'), {kBackspace, kBackspace}));
    keys({kCtrlD});
    EXPECT_EQ(read_all(), std::string(79, 'w'));
    EXPECT_TRUE(
        SamePicture(shown(), text_picture({{std::string(79, 'w')}, 0, 79}), "wrapped_erase"));
}

TEST_F(WindowConsole, TheEndOfInputStaysTheEnd) {
    keys({kCtrlD, 'a', kEnter});
    EXPECT_EQ(platform::console_getc(stdin), EOF);
    EXPECT_EQ(platform::console_getc(stdin), EOF);
}

TEST_F(WindowConsole, ABackendWithoutKeyboardEndsWhenStandardInputDoes) {
    type("1");  // then nothing: standard input is empty
    EXPECT_EQ(read_all(), "1");
}

TEST_F(WindowConsole, LinesAreHandedOutOneAtATime) {
    type("12\n");  // a line feed is no key: only Enter ends a line
    keys({kEnter});
    type("3");
    keys({kEnter, kCtrlD});
    EXPECT_EQ(read_all(), "12\n3\n");
}

TEST_F(WindowConsole, OutputGoesToTheTextScreen) {
    platform::console_write("Votre choix : ");
    platform::console_printf("%d\t%s", 42, "x");
    EXPECT_TRUE(
        SamePicture(shown(), text_picture({{"Votre choix : 42        x"}, 0, 25}), "output"));
}

// A toolkit's refusal is an error line: on standard error as always, and in
// the window, where a program started from a launcher is watched.
TEST_F(WindowConsole, AnErrorLineShowsOnTheTextScreenAndOnStandardError) {
    Capture errors(2);
    platform::console_error("objet::deplacer : aucun fond sauvegarde");
    EXPECT_EQ(errors.fin(), "objet::deplacer : aucun fond sauvegarde\n");
    EXPECT_TRUE(SamePicture(
        shown(), text_picture({{"objet::deplacer : aucun fond sauvegarde"}, 1, 0}), "error_line"));
}

TEST_F(WindowConsole, AnErrorLineWithTheStdioConsoleGoesToStandardErrorAlone) {
    platform::console_set_window(false);
    Capture output(1), errors(2);
    platform::console_error("objet::memoriser : widget actif");
    EXPECT_EQ(errors.fin(), "objet::memoriser : widget actif\n");
    EXPECT_EQ(output.fin(), "");
}

// Why a program ends, said on standard error already, shows on the text
// screen alone, where a launched program's user looks: each on a line of its
// own below what the dialogue wrote, in code page 437, '?' for what the page
// lacks; standard output gets nothing, so the dialogue there stays as it was.
TEST_F(WindowConsole, AReasonAlreadySaidShowsBelowTheDialogueOnTheTextScreenAlone) {
    Capture output(1), errors(2);
    platform::console_write("\nDonnee non valide ! ");
    platform::console_error_shown("m.rle, ligne 2 : caractère inconnu « z »");
    platform::console_error_shown("m.rle : 5 €");
    EXPECT_EQ(errors.fin(), "");
    EXPECT_EQ(output.fin(), "");
    EXPECT_TRUE(SamePicture(shown(),
                            text_picture({{"", "Donnee non valide ! ",
                                           "m.rle, ligne 2 : caract\x8Are inconnu \xAE z \xAF",
                                           "m.rle : 5 ?"},
                                          4, 0}),
                            "reason_shown"));
}

TEST_F(WindowConsole, AReasonAlreadySaidWithTheStdioConsoleIsNotRepeated) {
    platform::console_set_window(false);
    Capture output(1), errors(2);
    platform::console_error_shown("m.rle, ligne 2 : caractère inconnu « z »");
    EXPECT_EQ(errors.fin(), "");
    EXPECT_EQ(output.fin(), "");
}

TEST_F(WindowConsole, ClrscrClearsTheTextScreen) {
    platform::console_write("Bienvenue\nA propos");
    clrscr();
    EXPECT_TRUE(SamePicture(shown(), text_picture({{}, 0, 0}), "clrscr"));
}

TEST_F(WindowConsole, GraphicsModeTurnsTheSameDisplayToTheFrameBuffer) {
    platform::console_write("menu");
    int driver = DETECT, mode = 0;
    initgraph(&driver, &mode, "");
    ASSERT_EQ(graphresult(), grOk);
    EXPECT_TRUE(platform::display_in_graphics());
    putpixel(3, 4, 14);
    EXPECT_EQ(&platform::display_picture(), &platform::framebuffer());
    closegraph();
    EXPECT_TRUE(platform::display_is_open()) << "the window stays open";
    EXPECT_FALSE(platform::display_in_graphics());
    EXPECT_TRUE(SamePicture(shown(), text_picture({{}, 0, 0}), "after_closegraph"));
}

TEST_F(WindowConsole, ClosegraphGoesBackToLightGreyOnBlack) {
    platform::text_screen().set_attribute(0x1E);
    int driver = DETECT, mode = 0;
    initgraph(&driver, &mode, "");
    closegraph();
    platform::console_write("A");
    EXPECT_TRUE(SamePicture(shown(), text_picture({{"A"}, 0, 1}), "attribute_after_closegraph"));
}

// With no graphics mode to leave there is nothing to undo: the window and
// its text stay.
TEST_F(WindowConsole, ClosegraphInTextModeKeepsTheWindowAndItsText) {
    platform::console_write("menu");
    closegraph();
    EXPECT_TRUE(platform::display_is_open()) << "the window stays open";
    EXPECT_TRUE(SamePicture(shown(), text_picture({{"menu"}, 0, 4}), "closegraph_in_text_mode"));
}

TEST_F(WindowConsole, KeysTypedInGraphicsModeNeverReachALaterRead) {
    int driver = DETECT, mode = 0;
    initgraph(&driver, &mode, "");
    type("5");
    keys({kEnter});
    closegraph();
    type("1");
    keys({kEnter, kCtrlD});
    EXPECT_EQ(read_all(), "1\n");
}

TEST_F(WindowConsole, OtherFilesAreReadAsTheyAre) {
    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    std::fputs("motif\n", f);
    std::rewind(f);
    type("x");
    EXPECT_EQ(platform::console_getc(f), 'm');
    EXPECT_TRUE(platform::key_waiting()) << "the keyboard is left alone";
    std::fclose(f);
}

// Closing the window at a line read: status 0, and the recording is whole.
TEST(WindowClosed, EndsTheProgramWithStatus0) {
    TempFolder folder("jeuvie-closed-");
    ASSERT_FALSE(folder.path().empty());
    ChildRun run = run_child(folder.path(), "", [&folder]() -> int {
        setenv("JEUVIE_VIDEO", "none", 1);
        setenv("JEUVIE_RECORD", (folder / "session.gif").c_str(), 1);
        platform::display_close();  // the one this process may have opened before the fork
        platform::console_set_window(true);
        platform::console_write("Votre choix : ");
        platform::input_window_closed();  // as the backend's pump delivers it
        platform::display_service(0);     // the machine takes it after the pump
        return 1;
    });
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, "");
    std::string gif = read_file(folder / "session.gif");
    ASSERT_GT(gif.size(), 6u);
    EXPECT_EQ(gif.substr(0, 6), "GIF89a");
    EXPECT_EQ(gif.back(), ';') << "the GIF's trailer";
}

// While the program is already ending, a closed window is only noted: a
// second exit from inside an exit handler would be undefined.
TEST(WindowClosed, WhileEndingIsOnlyNoted) {
    TempFolder folder("jeuvie-ending-");
    ASSERT_FALSE(folder.path().empty());
    ChildRun run = run_child(folder.path(), "", []() -> int {
        setenv("JEUVIE_VIDEO", "none", 1);
        platform::console_set_window(true);
        if (!platform::display_open()) return 7;
        platform::display_end_begins();
        platform::input_window_closed();
        platform::display_service(0);
        return platform::display_close_asked() ? 5 : 6;
    });
    EXPECT_EQ(run.status, 5) << "0: the close ended the program; 6: it was not noted; 7: no display";
}

// A failing end waits for a key only in a window: the window console on the
// null backend and the stdio console end at once, with the status given.
struct FailingEndCase {
    const char* name;
    bool window_console;
    int status;
};

void PrintTo(const FailingEndCase& c, std::ostream* os) { *os << c.name; }

class FailingEnd : public ::testing::TestWithParam<FailingEndCase> {};

TEST_P(FailingEnd, EndsAtOnceWithoutAWindow) {
    const FailingEndCase& c = GetParam();
    TempFolder folder("jeuvie-failing-");
    ASSERT_FALSE(folder.path().empty());
    ChildRun run = run_child(folder.path(), "", [&c]() -> int {
        setenv("JEUVIE_VIDEO", "none", 1);
        platform::display_close();  // the one this process may have opened before the fork
        platform::console_set_window(c.window_console);
        platform::console_write("\nDonnee non valide ! ");
        if (platform::final_screen_holds(c.status)) return 99;
        std::exit(c.status);
    });
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.output, c.window_console ? "" : "\nDonnee non valide ! ");
}

INSTANTIATE_TEST_SUITE_P(Consoles, FailingEnd,
                         ::testing::Values(FailingEndCase{"window_none", true, 1},
                                           FailingEndCase{"window_none_0", true, 0},
                                           FailingEndCase{"stdio", false, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
