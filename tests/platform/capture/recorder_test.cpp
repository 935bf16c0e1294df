// recorder_test: GIF recordings read back with giflib: frames, their delays
// in the program's own time, their pixels, the loop, and a recorded game.
#include "platform/capture/recorder.h"

#include <fcntl.h>
#include <gif_lib.h>
#include <gtest/gtest.h>
#include <png.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "regle/grille.h"
#include "jeuvie/jeu.h"
#include "platform/capture/screenshot.h"
#include "platform/console.h"
#include "platform/system/ending_signals.h"
#include "platform/graphics.h"
#include "platform/picture/framebuffer.h"
#include "platform/picture/palette.h"
#include "support/files.h"
#include "support/grid.h"
#include "support/picture.h"
#include "support/program.h"
#include "support/text_picture.h"

namespace {

using platform::FrameBuffer;
using platform::GifRecorder;

// --- reading a GIF back ------------------------------------------------------------

struct Frame {
    // A full copy, not just the stored rectangle, so a frame can be compared with a whole expected
    // picture without replaying the ones before it.
    FrameBuffer picture;  // the whole screen once this frame is drawn
    // The unit of the GIF format: 2200 ms reads as 220.
    int delay;            // hundredths
    // The rectangle the file stores for this frame, which shows how much of the screen the
    // recorder judged changed.
    int left, top, width, height;
};

// What read_gif found. While ok is false the other fields keep these defaults, so a test that
// reads only frames.size() sees 0 for a file that is absent or broken.
struct Gif {
    bool ok = false;
    bool loops = false;
    bool palette_ok = false;
    std::vector<std::unique_ptr<Frame>> frames;
};

// Looks for the looping extension as two neighbouring blocks: the 11-byte application name, then 3
// bytes of data, which are a 1 and the loop count, low byte first. A count of 0 means repeat
// without end; 5 would be bytes 5, 0 and give false. With fewer than two blocks the loop does not
// run and the answer is false.
bool loops_forever(const SavedImage& first) {
    for (int i = 0; i + 1 < first.ExtensionBlockCount; ++i) {
        const ExtensionBlock& app = first.ExtensionBlocks[i];
        const ExtensionBlock& data = first.ExtensionBlocks[i + 1];
        if (app.Function == APPLICATION_EXT_FUNC_CODE && app.ByteCount == 11 &&
            std::memcmp(app.Bytes, "NETSCAPE2.0", 11) == 0 && data.ByteCount == 3 &&
            data.Bytes[0] == 1)
            return data.Bytes[1] == 0 && data.Bytes[2] == 0;
    }
    return false;
}

// The first 16 entries must match the program's palette in order, because pixels are compared by
// index: with a reordered palette every index could match and the colours still be wrong. A larger
// map passes if its first 16 agree.
bool palette_is_ours(const ColorMapObject* map) {
    if (!map || map->ColorCount < 16) return false;
    for (int c = 0; c < 16; ++c) {
        // Packed as 0xRRGGBB. The shift binds tighter than the &, so each test takes out one byte:
        // 0x55FFAA gives red 0x55, green 0xFF, blue 0xAA.
        uint32_t rgb = platform::palette_rgb(c);
        const GifColorType& g = map->Colors[c];
        if (g.Red != (rgb >> 16 & 0xFF) || g.Green != (rgb >> 8 & 0xFF) || g.Blue != (rgb & 0xFF))
            return false;
    }
    return true;
}

// Decodes the whole file with giflib, then replays it: each stored rectangle is painted over one
// canvas that is kept from frame to frame, and the canvas is copied into the Frame. The raster
// indices are copied as they are and neither transparency nor disposal is looked at, so a recorder
// that began to use them would need changes here too.
Gif read_gif(const std::string& path) {
    Gif gif;
    int error = 0;
    GifFileType* file = DGifOpenFileName(path.c_str(), &error);
    if (!file) return gif;
    // The canvas is a fixed 640 x 480 screen, so a file of another size is refused before a pixel
    // is copied. The file is closed on this path too, since giflib owns everything it read.
    if (DGifSlurp(file) != GIF_OK || file->SWidth != 640 || file->SHeight != 480) {
        DGifCloseFile(file, &error);
        return gif;
    }
    gif.palette_ok = palette_is_ours(file->SColorMap);
    auto canvas = std::make_unique<FrameBuffer>();
    // Black everywhere first, so pixels outside the first rectangle have a known value.
    std::memset(canvas.get(), 0, sizeof *canvas);
    for (int i = 0; i < file->ImageCount; ++i) {
        const SavedImage& image = file->SavedImages[i];
        const GifImageDesc& d = image.ImageDesc;
        for (int y = 0; y < d.Height; ++y)
            for (int x = 0; x < d.Width; ++x)
                canvas->pixels[d.Top + y][d.Left + x] = image.RasterBits[y * d.Width + x];
        // Zeroed, so a frame without a graphics control block reads back with a delay of 0.
        GraphicsControlBlock control{};
        DGifSavedExtensionToGCB(file, i, &control);
        auto frame = std::make_unique<Frame>();
        frame->picture = *canvas;
        frame->delay = control.DelayTime;
        frame->left = d.Left, frame->top = d.Top, frame->width = d.Width, frame->height = d.Height;
        gif.frames.push_back(std::move(frame));
    }
    // giflib hangs the extensions it meets before an image on that image, so the loop block
    // written at the head of the file is found on image 0. The count is tested first because an
    // empty file has no image 0.
    gif.loops = file->ImageCount > 0 && loops_forever(file->SavedImages[0]);
    DGifCloseFile(file, &error);
    gif.ok = true;
    return gif;
}

// Gives -1 when the file cannot be opened, which keeps an absent file apart from an empty one (0).
// It opens the file anew, so bytes still in the recorder's own buffer are not counted.
long file_size(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return -1;
    std::fseek(f, 0, SEEK_END);
    long size = std::ftell(f);
    std::fclose(f);
    return size;
}

// A PNG of a picture, for a person to look at when a comparison fails.
void write_picture(const std::string& path, const FrameBuffer& picture) {
    platform::screenshot_write(picture, path.c_str());
}

// Compares two pictures pixel by pixel; on a difference writes both and a
// picture of the pixels that differ (white) under JEUVIE_TEST_OUTPUT_DIR.
void expect_same_picture(const FrameBuffer& actual, const FrameBuffer& expected,
                         const std::string& name) {
    auto difference = std::make_unique<FrameBuffer>();
    long wrong = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            bool differs = actual.pixels[y][x] != expected.pixels[y][x];
            difference->pixels[y][x] = differs ? 15 : 0;
            // The counter goes up for each differing pixel but only the first three are reported:
            // a wholly wrong frame would otherwise add 307200 failures. The total is checked after
            // the loop.
            if (differs && ++wrong <= 3)
                ADD_FAILURE() << name << ": pixel (" << x << ", " << y << ") is "
                              << int(actual.pixels[y][x]) << ", expected "
                              << int(expected.pixels[y][x]);
        }
    EXPECT_EQ(wrong, 0) << name;
    if (wrong == 0) return;
    write_picture(output_path(name + "_actual.png"), actual);
    write_picture(output_path(name + "_expected.png"), expected);
    write_picture(output_path(name + "_difference.png"), *difference);
}

// --- the recorder driven with exact times -------------------------------------------------

class Recording : public ::testing::Test {
  protected:
    // Makes pictures whose differences are known to the pixel, so that the tests can state the
    // exact rectangle each frame should store. RecordEnv calls this before it sets its own
    // environment.
    void SetUp() override {
        ASSERT_FALSE(folder.path().empty());
        dir = folder.path();
        path = dir + "/game.gif";
        for (auto& p : pictures) p = std::make_unique<FrameBuffer>();
        // Three pictures that differ in a few places, and a busy first one.
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x)
                pictures[0]->pixels[y][x] = uint8_t((x / 7 + y / 5 + x * y) % 16);
        *pictures[1] = *pictures[0];
        // These two pixels were 0 and 13 by the formula above, so both really change. They are
        // opposite corners of the changed rectangle: x 200 to 260 and y 100 to 120, so 61 x 21.
        pictures[1]->pixels[100][200] = 15, pictures[1]->pixels[120][260] = 15;
        *pictures[2] = *pictures[1];
        // The last pixel of the screen, 11 before: a changed rectangle of 1 x 1 in the far corner,
        // where an edge counted wrongly would show.
        pictures[2]->pixels[479][639] = 3;
    }

    // Declared first, so it is destroyed last, after the recorder that writes inside it.
    TempFolder folder{"jeuvie-recorder-"};
    std::string dir, path;
    std::unique_ptr<FrameBuffer> pictures[3];
    GifRecorder gif;
};

// Three pictures, each followed by a delay of 2200 ms. The recorder has no clock of its own here:
// the last argument of each call is the real time in ms, and the second argument of delay is the
// scale. The 3 ms of drawing between pictures must not show in the delays.
TEST_F(Recording, EachPictureIsAFrameShownForItsDelay) {
    ASSERT_TRUE(gif.open(path.c_str()));
    // A game recorded with JEUVIE_DELAY_SCALE=0: no real time passes.
    gif.present(*pictures[0], 0);
    gif.delay(2200, 0, 0);
    gif.present(*pictures[1], 3);
    gif.delay(2200, 0, 3);
    gif.present(*pictures[2], 6);
    gif.delay(2200, 0, 6);
    gif.close(8);

    Gif read = read_gif(path);
    ASSERT_TRUE(read.ok);
    ASSERT_EQ(read.frames.size(), 3u);
    EXPECT_TRUE(read.loops);
    EXPECT_TRUE(read.palette_ok);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(read.frames[i]->delay, 220) << "frame " << i;
        expect_same_picture(read.frames[i]->picture, *pictures[i],
                            "recorded_frame_" + std::to_string(i));
    }
    // Only what changed is stored after the first frame.
    EXPECT_EQ(read.frames[0]->width * read.frames[0]->height, 640 * 480);
    // Corners (200, 100) and (260, 120), both included: 260 - 200 + 1 = 61 wide, 120 - 100 + 1 =
    // 21 high.
    EXPECT_EQ(read.frames[1]->left, 200);
    EXPECT_EQ(read.frames[1]->top, 100);
    EXPECT_EQ(read.frames[1]->width, 61);
    EXPECT_EQ(read.frames[1]->height, 21);
    EXPECT_EQ(read.frames[2]->width * read.frames[2]->height, 1);
}

// One run of present, an optional delay and a second present. The second picture's arrival settles
// how long the first was shown.
struct TimingCase {
    const char* name;
    double delay_ms, scale;  // one delay after the first picture (0: none)
    double next_at;          // real ms at which the second picture comes
    int expected;            // hundredths the first picture is shown
};

// The time expected is the delay in full, plus the real time beyond its scaled length, cut down to
// whole tenths. A delay of 1000 at scale 0.5 should take 500 real ms; the next picture at 1700 is
// 1200 late, so 1000 + 1200 = 2200 ms, or 220. A delay of 2200 at scale 0 followed by 99 ms stays
// 220, since 99 is under a tenth, and 1590 ms with no delay gives 150.
TEST_F(Recording, DisplayTimeIsTheProgramsOwn) {
    const TimingCase cases[] = {
        {"scaled to nothing", 2200, 0, 2, 220},
        {"scaled down", 2200, 0.5, 1100, 220},
        {"a full delay", 500, 1, 500.4, 50},
        {"running past the delay counts", 1000, 1, 1300, 130},
        {"running past a scaled delay counts", 1000, 0.5, 1700, 220},
        {"real time alone", 0, 1, 1500, 150},
        {"the milliseconds of drawing add nothing", 2200, 0, 99, 220},
        {"real time counts in whole tenths", 0, 1, 1590, 150},
    };
    for (const TimingCase& c : cases) {
        // The same name serves each case, so opening must also start an existing file over: two
        // frames are expected every time, not two more.
        std::string file = dir + "/timing.gif";
        GifRecorder g;
        ASSERT_TRUE(g.open(file.c_str()));
        g.present(*pictures[0], 0);
        if (c.delay_ms > 0) g.delay(c.delay_ms, c.scale, 0);
        g.present(*pictures[1], c.next_at);
        // A fixed 100 ms for the second picture. Reading back exactly 10 shows that an overrun of
        // the first picture is not carried into the next one.
        g.delay(100, 0, c.next_at);
        g.close(c.next_at);
        Gif read = read_gif(file);
        ASSERT_EQ(read.frames.size(), 2u) << c.name;
        EXPECT_EQ(read.frames[0]->delay, c.expected) << c.name;
        EXPECT_EQ(read.frames[1]->delay, 10) << c.name;
    }
}

// The recorder compares contents, not calls: presenting an equal picture starts no frame, and the
// two delays of 1000 ms add up to 200 hundredths on the one frame.
TEST_F(Recording, TheSamePictureAgainExtendsItsFrame) {
    ASSERT_TRUE(gif.open(path.c_str()));
    gif.present(*pictures[0], 0);
    gif.delay(1000, 0, 0);
    gif.present(*pictures[0], 0);  // the pointer moved, say: same frame buffer
    gif.delay(1000, 0, 0);
    gif.present(*pictures[1], 0);
    gif.close(0);  // the last picture stays in, however short
    Gif read = read_gif(path);
    ASSERT_EQ(read.frames.size(), 2u);
    EXPECT_EQ(read.frames[0]->delay, 200);
    EXPECT_EQ(read.frames[1]->delay, 0);
}

// The first picture has no delay and 2 ms of real time, which round down to 0 hundredths, so no
// frame is written for it. The second then becomes the file's first frame and must hold the whole
// screen, not just its difference from the one dropped.
TEST_F(Recording, APictureReplacedAtOnceIsLeftOut) {
    ASSERT_TRUE(gif.open(path.c_str()));
    gif.present(*pictures[0], 0);
    gif.present(*pictures[1], 2);  // replaced within 2 ms
    gif.delay(2200, 0, 2);
    gif.close(2);
    Gif read = read_gif(path);
    ASSERT_EQ(read.frames.size(), 1u);
    EXPECT_EQ(read.frames[0]->delay, 220);
    expect_same_picture(read.frames[0]->picture, *pictures[1], "replaced_at_once");
}

// The exception to leaving out pictures shown for no time: the last one stays even at 0 ms, or
// this file would have no image at all.
TEST_F(Recording, AShortRecordingStillHasItsOnePicture) {
    ASSERT_TRUE(gif.open(path.c_str()));
    gif.present(*pictures[2], 0);
    gif.close(0);
    Gif read = read_gif(path);
    ASSERT_EQ(read.frames.size(), 1u);
    expect_same_picture(read.frames[0]->picture, *pictures[2], "short_recording");
}

// A GIF delay is a 16-bit count, at most 65535 hundredths. 700000 ms is 70000, so at least two
// frames are needed. Their split is left open; what counts is that they add up to 70000 and that
// each still shows the same picture.
TEST_F(Recording, ALongDisplayIsSplitAcrossFrames) {
    ASSERT_TRUE(gif.open(path.c_str()));
    gif.present(*pictures[0], 0);
    gif.delay(700000, 1, 0);  // over the 655.35 s one frame can hold
    gif.close(700000);
    Gif read = read_gif(path);
    ASSERT_GE(read.frames.size(), 2u);
    long total = 0;
    for (const auto& f : read.frames) {
        total += f->delay;
        expect_same_picture(f->picture, *pictures[0], "long_display");
    }
    EXPECT_EQ(total, 70000);
}

// A picture's frame is written when the next one comes, since its delay is known only then. So the
// first size includes picture 0 alone, and the third present must make the file grow by picture 1.
TEST_F(Recording, EveryFrameIsInTheFileBeforeClose) {
    ASSERT_TRUE(gif.open(path.c_str()));
    gif.present(*pictures[0], 0);
    gif.delay(2200, 0, 0);
    gif.present(*pictures[1], 0);
    long before = file_size(path);
    gif.delay(2200, 0, 0);
    gif.present(*pictures[2], 0);
    EXPECT_GT(file_size(path), before);  // the second frame was written and flushed
    gif.close(0);
}

TEST(Recorder, SaysWhenTheFileCannotBeCreated) {
    GifRecorder gif;
    EXPECT_FALSE(gif.open("/nonexistent-folder/game.gif"));
    EXPECT_FALSE(gif.is_open());
}

// --- through the display: JEUVIE_RECORD -----------------------------------------------------

// Graphics sessions one after the other, session n drawing a line on row n.
void record_sessions(int count) {
    // Row n at x 50 lies on session n's line, and the callers read that pixel to tell which
    // session a file holds. The delay gives each picture a time of its own, and closegraph ends
    // the file before the next initgraph starts another.
    for (int session = 0; session < count; ++session) {
        int driver = DETECT, mode = 0;
        initgraph(&driver, &mode, "");
        setcolor(WHITE);
        line(0, session, 100, session);
        delay(1000);
        closegraph();
    }
}

// The same pictures and folder, but recording is turned on through the environment, as for a user
// of the program, so initgraph opens the file and closegraph ends it.
class RecordEnv : public Recording {
  protected:
    void SetUp() override {
        Recording::SetUp();
        setenv("JEUVIE_VIDEO", "none", 1);
        setenv("JEUVIE_DELAY_SCALE", "0", 1);
        setenv("JEUVIE_RECORD", path.c_str(), 1);
    }
    // The variable lives as long as the test process: left set, a later test that calls initgraph
    // would record too.
    void TearDown() override { unsetenv("JEUVIE_RECORD"); }
};

// The grid and the cells are drawn in several steps, but no time passes between them, so exactly
// two frames are expected, one for each delay.
TEST_F(RecordEnv, ScriptedPicturesAndDelaysThroughGraphicsMode) {
    int driver = DETECT, mode = 0;
    initgraph(&driver, &mode, "");
    ASSERT_EQ(graphresult(), grOk);
    auto first = std::make_unique<FrameBuffer>();
    int16_t table[1131];
    InitGrille(table);
    table[565] = table[566] = table[604] = 1;
    TracerGrille(table);
    TracerVie(table);
    *first = platform::framebuffer();
    delay(2200);
    // One cell must change, since an equal picture would only lengthen the first frame to 440.
    table[566] = 0;
    TracerVie(table);
    delay(2200);
    closegraph();

    Gif read = read_gif(path);
    ASSERT_TRUE(read.ok);
    ASSERT_EQ(read.frames.size(), 2u);
    EXPECT_EQ(read.frames[0]->delay, 220);
    EXPECT_EQ(read.frames[1]->delay, 220);
    expect_same_picture(read.frames[0]->picture, *first, "scripted_first_frame");
}

TEST_F(RecordEnv, EachGraphicsSessionGetsItsOwnFile) {
    // The first session takes the name as given; the second gets -2 before the extension. Each
    // file holds its own session's line only: row 1 is checked in the second.
    record_sessions(2);
    EXPECT_EQ(read_gif(path).frames.size(), 1u);
    Gif second = read_gif(dir + "/game-2.gif");
    ASSERT_EQ(second.frames.size(), 1u);
    EXPECT_EQ(second.frames[0]->picture.pixels[1][50], WHITE);
}

// --- a whole game, recorded by the built program --------------------------------------------

std::vector<std::vector<int>> read_trace(const std::string& path) {
    // One line of the trace for each picture shown, turned into the numbers of its live cells, in
    // the order shown.
    std::vector<std::vector<int>> pictures;
    for (const std::string& line : read_lines(path)) pictures.push_back(cells_of(line));
    return pictures;
}

// The program writes both a trace and a recording of the same game. The trace says which pictures
// were shown, and the expected frames and delays are worked out from it, so the test need not know
// how long the game lasts.
TEST_F(Recording, AGameOfTheBuiltProgram) {
    std::string trace = dir + "/trace";
    Environment env = current_environment();
    env["JEUVIE_VIDEO"] = "none";
    env["JEUVIE_DELAY_SCALE"] = "0";
    env["JEUVIE_CLOCK"] = "1000";
    env["JEUVIE_RECORD"] = path;
    env["JEUVIE_TRACE"] = trace;
    run_program(dir, "0\nn\n9\n", env);  // its exit status is the game's business

    std::vector<std::vector<int>> shown = read_trace(trace);
    ASSERT_FALSE(shown.empty());
    // Consecutive equal pictures make one frame, shown as long as both.
    std::vector<int> expected_delays;
    // Pictures A, A, B give delays 440, 220. The back() is sound because the first picture has
    // nothing before it and so adds an entry.
    for (size_t i = 0; i < shown.size(); ++i) {
        if (i > 0 && shown[i] == shown[i - 1])
            expected_delays.back() += 220;
        else
            expected_delays.push_back(220);
    }
    Gif read = read_gif(path);
    ASSERT_TRUE(read.ok);
    ASSERT_EQ(read.frames.size(), expected_delays.size());
    for (size_t i = 0; i < expected_delays.size(); ++i)
        EXPECT_EQ(read.frames[i]->delay, expected_delays[i]) << i;
    EXPECT_LT(file_size(path), 1000000);

    // The first frame is the grid with the start pattern, as the game draws it.
    setenv("JEUVIE_VIDEO", "none", 1);
    // The same drawing calls are made in this process, with the cells of the first trace line, to
    // get a picture to compare with.
    int driver = DETECT, mode = 0;
    initgraph(&driver, &mode, "");
    int16_t table[1131];
    InitGrille(table);
    TracerGrille(table);
    for (int b : shown[0]) table[b] = 1;
    TracerVie(table);
    // Copied while the graphics session is still open, because the frame buffer is shared and
    // drawn over by whatever comes next.
    auto expected = std::make_unique<FrameBuffer>(platform::framebuffer());
    closegraph();
    expect_same_picture(read.frames[0]->picture, *expected, "game_first_frame");
}

// With the window console the display lives for the whole session: one
// file holds the games and the text screen between them.
TEST_F(Recording, AWindowConsoleSessionIsOneFile) {
    // The console is drawn on the screen here, so the text screens are recorded as well and the
    // child's standard output must stay empty.
    Environment env = current_environment();
    env["JEUVIE_VIDEO"] = "none";
    env["JEUVIE_CONSOLE"] = "window";
    env["JEUVIE_DELAY_SCALE"] = "0";
    env["JEUVIE_CLOCK"] = "1010";  // a game of two pictures
    env["JEUVIE_RECORD"] = path;
    ChildRun run = run_program(dir, "0\n9\n", env);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, "");

    Gif read = read_gif(path);
    ASSERT_TRUE(read.ok);
    EXPECT_NE(access((dir + "/game-2.gif").c_str(), F_OK), 0) << "a second file";
    // The text screens are frames too, so a game picture is told by two signs: its delay of 220
    // and a white pixel at x 8, y 7.
    int game_pictures = 0;
    for (const auto& frame : read.frames)
        if (frame->delay == 220 && frame->picture.pixels[7][8] == WHITE) ++game_pictures;
    EXPECT_EQ(game_pictures, 2);
    ASSERT_FALSE(read.frames.empty());
    // After the game the menu returns and 9 is typed, so the last frame must show the menu with
    // the answer on it. This also shows that the final picture is recorded when the program ends.
    TextPicture menu{
        {"", "", "Bienvenue dans le jeu de la vie ! ", "", " Que voulez-vous faire ? ",
         "0 - Lancer le jeu", "1 - Charger", "2 - A Propos ", "9 - Quitter", "", "Votre choix : 9"},
        11,
        0};
    EXPECT_TRUE(SamePicture(snapshot(read.frames.back()->picture), text_picture(menu),
                            "window_session_last_frame"));
}

}  // namespace

// --- a recording ended by a signal, a full disk, a long name ------------------------------

namespace {

// In a child: a graphics session recording two pictures, then the signal.
[[noreturn]] void record_then_raise(const std::string& path, int signal_number) {
    // Set in the child, so the test process keeps its own environment.
    setenv("JEUVIE_VIDEO", "none", 1);
    setenv("JEUVIE_DELAY_SCALE", "0", 1);
    setenv("JEUVIE_RECORD", path.c_str(), 1);
    int driver = DETECT, mode = 0;
    initgraph(&driver, &mode, "");
    setcolor(15);
    line(0, 0, 639, 479);
    delay(2200);
    line(0, 479, 639, 0);
    delay(2200);
    // The session is left open on purpose: the second picture has no successor and no closegraph,
    // so only the handling of the signal can put it in the file.
    raise(signal_number);
    _exit(0);  // not reached: the signal ends the child
}

// Pictures a GIF cannot compress much: every frame near 300 kB, far past a
// stdio buffer, and each differing from the last everywhere.
std::unique_ptr<FrameBuffer> noise(unsigned seed) {
    // The same seed gives the same picture, which the tests rely on: sizes measured by size_of in
    // the parent must hold for the recording made in the child.
    auto picture = std::make_unique<FrameBuffer>();
    uint32_t state = seed * 2654435761u + 1;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            // Unsigned arithmetic wraps at 2^32, as meant. The colour is taken from the top four
            // bits (0 to 15), since the low bits of such a generator repeat after a few steps.
            state = state * 1664525u + 1013904223u;
            picture->pixels[y][x] = uint8_t(state >> 28);
        }
    return picture;
}

// For recordings cut short: the tests run a recorder in a child, let a signal or a file size limit
// end it, and read here what it left on disk.
class Interrupted : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_FALSE(folder.path().empty());
        path = folder.path() + "/cut.gif";
        for (unsigned i = 0; i < 3; ++i) pictures[i] = noise(i + 1);
    }
    // Each picture shown 2.2 s in turn, after setup in the child.
    void record(GifRecorder& gif, int count) {
        // count may be at most 3. On return the last picture is still waiting for its frame to be
        // written, which a close or an ending signal does.
        for (int i = 0; i < count; ++i) {
            gif.present(*pictures[i], 0);
            gif.delay(2200, 0, 0);
        }
    }
    // The frames read back are pictures 0, 1... in that order.
    void expect_frames(size_t count, const std::string& name) {
        // An ASSERT that fails here leaves this helper only; the test that called it goes on.
        Gif read = read_gif(path);
        ASSERT_TRUE(read.ok) << name << ": not a whole GIF";
        ASSERT_EQ(read.frames.size(), count) << name;
        for (size_t i = 0; i < count; ++i)
            expect_same_picture(read.frames[i]->picture, *pictures[i],
                                name + "_frame_" + std::to_string(i));
    }
    // The size of a recording of the first n pictures, with its trailer.
    long size_of(int n) {
        // Records to another name, so that path stays absent for the child: a file found there
        // beforehand is treated differently when a recording ends empty.
        std::string file = folder.path() + "/whole.gif";
        {
            GifRecorder gif;
            // EXPECT, because ASSERT can be used only in functions that return void.
            EXPECT_TRUE(gif.open(file.c_str()));
            record(gif, n);
            gif.close(0);
        }
        long size = file_size(file);
        std::remove(file.c_str());
        return size;
    }

    TempFolder folder{"jeuvie-recorder-cut-"};
    std::string path;
    std::unique_ptr<FrameBuffer> pictures[3];
};

// Past this size a write raises SIGXFSZ or, when that is ignored, fails with an error, which
// stands in for a full disk. The limit covers the whole process and its hard part cannot be raised
// again without privilege, so it is set only in children.
void limit_file_size(long bytes) {
    rlimit limit{static_cast<rlim_t>(bytes), static_cast<rlim_t>(bytes)};
    setrlimit(RLIMIT_FSIZE, &limit);
}

// Put on SIGXFSZ, it turns the write that goes over the limit into a SIGTERM at that very moment,
// in the middle of the recorder's work.
void end_by_sigterm(int) {
    raise(SIGTERM);
}

}  // namespace

class EndingSignalDuringARecording : public ::testing::TestWithParam<int> {};

// The child dies with no normal end, so the parent checks two things: that the recorder's handler
// let the signal end the process, and that it completed the file first.
TEST_P(EndingSignalDuringARecording, KeepsEveryFrameAndThePictureShown) {
    const int signal_number = GetParam();
    TempFolder folder{"jeuvie-recorder-signal-"};
    ASSERT_FALSE(folder.path().empty());
    std::string path = folder.path() + "/cut.gif";
    ChildRun run =
        run_child(folder.path(), "", [&]() -> int { record_then_raise(path, signal_number); });
    EXPECT_EQ(run.signal, signal_number) << "the child must still end by its signal";
    Gif read = read_gif(path);
    ASSERT_TRUE(read.ok) << "the file must be a whole GIF";
    ASSERT_EQ(read.frames.size(), 2u) << "both pictures, the one shown at the signal too";
    EXPECT_EQ(read.frames[0]->delay, 220);
    // The first line alone, then both: their four ends.
    const FrameBuffer& first = read.frames[0]->picture;
    const FrameBuffer& second = read.frames[1]->picture;
    // The first diagonal runs from top left to bottom right, so the other two corners must still
    // be black: the frames were not merged.
    EXPECT_EQ(first.pixels[0][0], WHITE);
    EXPECT_EQ(first.pixels[479][639], WHITE);
    EXPECT_EQ(first.pixels[0][639], BLACK);
    EXPECT_EQ(first.pixels[479][0], BLACK);
    EXPECT_EQ(second.pixels[0][639], WHITE);
    EXPECT_EQ(second.pixels[479][0], WHITE);
    // The second frame stores only what changed, yet the first line must still be there once it is
    // laid over the first frame.
    EXPECT_EQ(second.pixels[0][0], WHITE);
}

INSTANTIATE_TEST_SUITE_P(Signals, EndingSignalDuringARecording,
                         ::testing::Values(SIGINT, SIGTERM, SIGHUP, SIGQUIT));

// The picture is still waiting to be written when the signal comes, as no second picture followed
// it.
TEST_F(Interrupted, ASignalInTheFirstPictureKeepsIt) {
    ChildRun run = run_child(folder.path(), "", [&] {
        GifRecorder gif;
        // The child's exit statuses tell failures apart: 10 when the file could not be opened, 11
        // when the signal did not end the process.
        if (!gif.open(path.c_str())) return 10;
        gif.present(*pictures[0], 0);
        gif.delay(2200, 1, 0);
        raise(SIGTERM);
        return 11;
    });
    EXPECT_EQ(run.signal, SIGTERM);
    expect_frames(1, "first_picture");
}

// The disk fills half-way through the second frame, and the signal comes
// then: the cut frame goes, the first stays, the file ends whole.
TEST_F(Interrupted, ASignalInAHalfWrittenFrameCutsItBack) {
    // Half-way between the two sizes lies inside the second frame: with frames near 300 kB the
    // limit is about 450 kB, some 150 kB into it.
    long limit = (size_of(1) + size_of(2)) / 2;
    ChildRun run = run_child(folder.path(), "", [&] {
        // Set before the file is opened, and after size_of has run in the parent, whose own
        // recordings must not be limited.
        limit_file_size(limit);
        signal(SIGXFSZ, end_by_sigterm);
        GifRecorder gif;
        if (!gif.open(path.c_str())) return 10;
        record(gif, 3);
        return 11;
    });
    EXPECT_EQ(run.signal, SIGTERM);
    expect_frames(1, "half_written");
    EXPECT_LE(file_size(path), limit);
}

// A full disk: the frames that fit, and the file ended after them.
TEST_F(Interrupted, AFullDiskKeepsTheWholeFramesWritten) {
    // Both sizes count the trailer. So two - 1 has room for all of the second frame but not for
    // the byte that ends the file, and that frame must go: 1 is expected. Half a frame past two
    // cuts the third one, and 2 remain.
    long one = size_of(1), two = size_of(2);
    struct Case {
        const char* name;
        long limit;
        size_t frames;
    };
    const Case cases[] = {
        {"in_the_second_frame", (one + two) / 2, 1},
        {"at_the_second_frame_s_end", two - 1, 1},
        {"in_the_third_frame", two + (two - one) / 2, 2},
    };
    for (const Case& c : cases) {
        ChildRun run = run_child(folder.path(), "", [&] {
            limit_file_size(c.limit);
            // Ignored, so the write returns an error and the child lives on to see how the
            // recorder copes.
            signal(SIGXFSZ, SIG_IGN);
            GifRecorder gif;
            if (!gif.open(path.c_str())) return 10;
            record(gif, 3);
            gif.close(0);
            // After close the recorder must have let go of both its file and its signal handlers,
            // even though writing failed earlier.
            return gif.is_open() || platform::ending_handlers_installed() ? 12 : 0;
        });
        EXPECT_EQ(run.status, 0) << c.name << ": 12, the recording still holds its signal guard";
        expect_frames(c.frames, c.name);
        EXPECT_LE(file_size(path), c.limit) << c.name;
    }
}

// After a recording failed or ended, a signal touches no file that took its
// descriptor over.
TEST_F(Interrupted, ALaterSignalLeavesOtherFilesAlone) {
    // The two ways a recording stops before the signal: by a write that failed, with the graphics
    // session still open, or by closegraph.
    for (bool failed : {true, false}) {
        std::string other = folder.path() + "/other";
        ChildRun run = run_child(folder.path(), "", [&] {
            signal(SIGXFSZ, SIG_IGN);
            setenv("JEUVIE_VIDEO", "none", 1);
            setenv("JEUVIE_DELAY_SCALE", "0", 1);
            setenv("JEUVIE_RECORD", path.c_str(), 1);
            if (failed) limit_file_size(200);  // the header fits, the first frame does not
            int driver = DETECT, mode = 0;
            initgraph(&driver, &mode, "");
            setcolor(WHITE);
            line(0, 0, 639, 479);
            delay(2200);
            line(0, 479, 639, 0);
            delay(2200);
            if (!failed) closegraph();
            // The three bytes below fit under 200 as well, so the write does not depend on the
            // limit being raised.
            limit_file_size(RLIM_INFINITY);
            // open gives the lowest free descriptor, so the one the recording gave back is likely
            // to be taken here. A handler still holding the old number would then write to or cut
            // this file, and "abc" would not read back.
            int reused = open(other.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (reused < 0 || write(reused, "abc", 3) != 3) return 14;
            raise(SIGTERM);
            return 11;
        });
        EXPECT_EQ(run.signal, SIGTERM) << "failed " << failed << ", status " << run.status;
        EXPECT_EQ(read_file(other), "abc") << "failed " << failed;
        if (failed) {
            EXPECT_NE(access(path.c_str(), F_OK), 0) << "no frame fitted: no file is left";
            continue;
        }
        std::string bytes = read_file(path);
        ASSERT_FALSE(bytes.empty());
        EXPECT_EQ(bytes.back(), ';') << "the trailer ends the file";
        EXPECT_EQ(read_gif(path).frames.size(), 2u);
    }
}

// Whatever ends a recording before its first picture is in the file, no GIF
// of a header alone is left behind: image readers refuse those.
TEST_F(Interrupted, EndedBeforeItsFirstPictureLeavesNoFile) {
    // Each case ends the recording in its own way through a plain function pointer, which a lambda
    // without captures converts to. signal is the one expected to end the child, 0 when it should
    // exit normally.
    struct Case {
        const char* name;
        void (*end)(GifRecorder& gif, const FrameBuffer& picture);
        int signal;
    };
    const Case cases[] = {
        {"a signal before any picture", [](GifRecorder&, const FrameBuffer&) { raise(SIGTERM); },
         SIGTERM},
        {"closed before any picture", [](GifRecorder& gif, const FrameBuffer&) { gif.close(0); }, 0},
        {"a full disk at the first frame",
         [](GifRecorder& gif, const FrameBuffer& picture) {
             // Lowered only now, after open has written the header, so it is the first frame that
             // fails.
             limit_file_size(200);  // the header fits, the first frame does not
             gif.present(picture, 0);
             gif.delay(2200, 0, 0);
             gif.close(0);
         },
         0},
    };
    for (const Case& c : cases) {
        ChildRun run = run_child(folder.path(), "", [&] {
            signal(SIGXFSZ, SIG_IGN);
            GifRecorder gif;
            if (!gif.open(path.c_str())) return 10;
            c.end(gif, *pictures[0]);
            return 0;
        });
        EXPECT_EQ(run.signal, c.signal) << c.name;
        EXPECT_NE(access(path.c_str(), F_OK), 0) << c.name << ": " << file_size(path) << " bytes left";
        // If a failed case left a file, the next one would find it there, and a file that was
        // there before is emptied rather than removed.
        std::remove(path.c_str());
    }
}

// A file that was there before, or a link to one, is the user's: a recording
// ended before its first picture empties it but never removes it.
TEST_F(Interrupted, AFileThatWasThereIsEmptiedNotRemoved) {
    // All four pairs of file or link with close or signal. The earlier contents are written again
    // each time, so a size of 0 shows that this run emptied the file.
    const std::string target = folder.path() + "/target.gif";
    for (bool link : {false, true}) {
        for (bool by_signal : {false, true}) {
            const std::string label = std::string(link ? "a link" : "a file") +
                                      (by_signal ? ", a signal" : ", closed");
            write_file(target, "earlier");
            if (link) {
                ASSERT_EQ(symlink(target.c_str(), path.c_str()), 0);
            }
            // The recorder is given the link's own name, so it reaches the target only by
            // following it.
            const std::string named = link ? path : target;
            ChildRun run = run_child(folder.path(), "", [&] {
                GifRecorder gif;
                if (!gif.open(named.c_str())) return 10;
                if (by_signal) raise(SIGTERM);
                gif.close(0);
                return 0;
            });
            EXPECT_EQ(run.signal, by_signal ? SIGTERM : 0) << label << ", status " << run.status;
            // lstat looks at the link itself: stat would follow it and say nothing about which of
            // the two was removed.
            struct stat node;
            EXPECT_EQ(lstat(named.c_str(), &node), 0) << label << ": removed";
            EXPECT_EQ(file_size(target), 0) << label;
            // Takes away the link, which would make the next symlink fail. Without a link there is
            // nothing at path and the call does no harm.
            std::remove(path.c_str());
        }
    }
}

// The disk fills while the header is written, or at the trailer after it,
// and an ending signal comes then: the file is the recording's from its
// making, so none is left.
TEST_F(Interrupted, ASignalWhileTheHeaderIsWrittenLeavesNoFile) {
    // Measures the header from a recording just opened: its size there is the header and a trailer
    // of one byte. Closing it without a picture removes the file, so the cases below start with
    // none.
    long header = 0;
    {
        GifRecorder gif;
        ASSERT_TRUE(gif.open(path.c_str()));
        header = file_size(path) - 1;  // less its trailer
        gif.close(0);
    }
    // With more than 2 bytes, half the header is at least 1 and less than the whole, so the first
    // case does cut inside it.
    ASSERT_GT(header, 2);
    struct Case {
        const char* name;
        long limit;
    };
    // A limit of header lets the whole header through and stops the single byte after it.
    const Case cases[] = {{"half-way through the header", header / 2},
                          {"at the header's trailer", header}};
    for (const Case& c : cases) {
        ChildRun run = run_child(folder.path(), "", [&] {
            limit_file_size(c.limit);
            signal(SIGXFSZ, end_by_sigterm);
            GifRecorder gif;
            // The result is not looked at, because the signal should come inside this call; status
            // 11 means it came back.
            gif.open(path.c_str());
            return 11;
        });
        EXPECT_EQ(run.signal, SIGTERM) << c.name << ", status " << run.status;
        EXPECT_NE(access(path.c_str(), F_OK), 0)
            << c.name << ": " << file_size(path) << " bytes left";
        std::remove(path.c_str());
    }
}

// Builds a path too long for a small fixed buffer, then records three sessions. A name cut short
// would lose the number or the extension, or put the file in another folder.
TEST(RecordEnvPath, ANameOfAnyLengthIsUsedWholeAndNumbered) {
    TempFolder folder{"jeuvie-recorder-long-"};
    ASSERT_FALSE(folder.path().empty());
    std::string dir = folder.path();
    for (int i = 0; i < 6; ++i) {
        // Each level adds 61 characters and the file name 11: 6 x 61 + 11 = 377, and the temporary
        // folder's path brings it past 400. No single name is over 60, so the file system accepts
        // them.
        dir += "/" + std::string(60, char('a' + i));
        ASSERT_EQ(mkdir(dir.c_str(), 0755), 0);
    }
    std::string path = dir + "/partie.gif";
    ASSERT_GT(path.size(), 400u);
    ChildRun run = run_child(folder.path(), "", [&] {
        setenv("JEUVIE_VIDEO", "none", 1);
        setenv("JEUVIE_DELAY_SCALE", "0", 1);
        setenv("JEUVIE_RECORD", path.c_str(), 1);
        record_sessions(3);
        return 0;
    });
    EXPECT_EQ(run.status, 0);
    const std::string names[] = {path, dir + "/partie-2.gif", dir + "/partie-3.gif"};
    for (int session = 0; session < 3; ++session) {
        Gif read = read_gif(names[session]);
        ASSERT_EQ(read.frames.size(), 1u) << names[session];
        // Session n drew on row n, so this also shows that no session wrote over another's file.
        EXPECT_EQ(read.frames[0]->picture.pixels[session][50], WHITE) << names[session];
    }
}
