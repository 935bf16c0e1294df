// recorder: animated GIF recordings (giflib) in the program's own time.
//
// A picture is written once the next different one arrives (or at close),
// since only then is its display time known; it is then flushed to the file,
// so a recording cut short still holds every frame before the cut. A frame
// holds only the rectangle that changed. A picture shown for no time (no
// delay, and under a tenth of a second) is left out: the next one replaces
// it. The last one always stays. Each graphics session of
// a run gets its own file: the second one is file-2.gif, and so on.
// Limitations: no transparency; the pointer is never recorded.
#include "platform/capture/recorder.h"

#include <gif_lib.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/console.h"
#include "platform/graphics/palette.h"
#include "platform/console/pause.h"

namespace platform {
namespace {

constexpr long kLongestDelay = 65535;  // hundredths in one frame's control block

int write_bytes(GifFileType* gif, const GifByteType* bytes, int length) {
    FILE* file = static_cast<FILE*>(gif->UserData);
    return static_cast<int>(std::fwrite(bytes, 1, static_cast<size_t>(length), file));
}

long hundredths(double ms) {
    return std::lround(ms / 10.0);
}

bool put_loop(GifFileType* gif) {
    static const GifByteType kNetscape[] = "NETSCAPE2.0";
    static const GifByteType kForever[3] = {1, 0, 0};
    return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
           EGifPutExtensionBlock(gif, 11, kNetscape) == GIF_OK &&
           EGifPutExtensionBlock(gif, 3, kForever) == GIF_OK &&
           EGifPutExtensionTrailer(gif) == GIF_OK;
}

bool put_screen(GifFileType* gif) {
    GifColorType colours[16];
    for (int c = 0; c < 16; ++c) {
        uint32_t rgb = palette_rgb(c);
        colours[c] =
            GifColorType{static_cast<GifByteType>(rgb >> 16), static_cast<GifByteType>(rgb >> 8),
                         static_cast<GifByteType>(rgb)};
    }
    ColorMapObject* map = GifMakeMapObject(16, colours);
    if (!map) return false;
    EGifSetGifVersion(gif, true);
    bool ok = EGifPutScreenDesc(gif, kScreenWidth, kScreenHeight, 4, 0, map) == GIF_OK;
    GifFreeMapObject(map);
    return ok && put_loop(gif);
}

// The smallest rectangle holding every pixel that differs; false if none.
bool changed_area(const FrameBuffer& a, const FrameBuffer& b, int& left, int& top, int& right,
                  int& bottom) {
    left = kScreenWidth, top = kScreenHeight, right = -1, bottom = -1;
    for (int y = 0; y < kScreenHeight; ++y) {
        if (std::memcmp(a.pixels[y], b.pixels[y], kScreenWidth) == 0) continue;
        top = std::min(top, y), bottom = y;
        for (int x = 0; x < kScreenWidth; ++x)
            if (a.pixels[y][x] != b.pixels[y][x])
                left = std::min(left, x), right = std::max(right, x);
    }
    return bottom >= 0;
}

bool same(const FrameBuffer& a, const FrameBuffer& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace

GifRecorder::~GifRecorder() {
    if (gif_) close(last_real_);
    delete canvas_;
    delete pending_;
}

bool GifRecorder::open(const char* path) {
    if (gif_) return false;
    std::snprintf(path_, sizeof path_, "%s", path);
    file_ = std::fopen(path, "wb");
    if (!file_) return false;
    int error = 0;
    gif_ = EGifOpen(file_, write_bytes, &error);
    if (!gif_ || !put_screen(gif_)) {
        abandon();
        return false;
    }
    if (!canvas_) canvas_ = new FrameBuffer;
    if (!pending_) pending_ = new FrameBuffer;
    has_pending_ = false;
    shown_delay_ms_ = shown_real_ms_ = last_real_ = 0;
    in_delay_ = false, frames_ = 0, started_ = false;
    std::fflush(file_);
    return true;
}

void GifRecorder::settle(double real_ms) {
    if (!started_) last_real_ = real_ms, started_ = true;
    double elapsed = std::max(0.0, real_ms - last_real_);
    last_real_ = std::max(last_real_, real_ms);
    if (in_delay_) {
        // The delay's own length, plus whatever ran past its scaled end.
        shown_delay_ms_ += delay_ms_;
        shown_real_ms_ += std::max(0.0, elapsed - delay_ms_ * delay_scale_);
        in_delay_ = false;
    } else {
        shown_real_ms_ += elapsed;
    }
}

void GifRecorder::present(const FrameBuffer& picture, double real_ms) {
    if (!gif_) return;
    settle(real_ms);
    if (has_pending_ && same(picture, *pending_)) return;
    if (has_pending_) end_pending(false);
    if (!gif_) return;
    *pending_ = picture;
    shown_delay_ms_ = shown_real_ms_ = 0;
    has_pending_ = true;
}

void GifRecorder::delay(double program_ms, double scale, double real_ms) {
    if (!gif_) return;
    settle(real_ms);
    in_delay_ = true;
    delay_ms_ = std::max(0.0, program_ms);
    delay_scale_ = std::max(0.0, scale);
}

void GifRecorder::close(double real_ms) {
    if (!gif_) return;
    settle(real_ms);
    if (has_pending_) end_pending(true);  // the last picture stays, however short
    if (!gif_) return;
    int error = 0;
    bool ok = EGifCloseFile(gif_, &error) == GIF_OK;
    gif_ = nullptr;
    if (std::fclose(file_) != 0) ok = false;
    file_ = nullptr;
    if (!ok) std::fprintf(stderr, "Enregistrement interrompu : %s\n", path_);
}

// The pending picture's time is now known: write it, unless it lasted less
// than a hundredth (keep_empty: write it all the same). Delays count to the
// nearest hundredth; the real time around them only in whole tenths of a
// second, so that the milliseconds this machine takes to draw (many more
// under a sanitizer) do not turn 2200 ms into 2210.
void GifRecorder::end_pending(bool keep_empty) {
    has_pending_ = false;
    long shown =
        hundredths(shown_delay_ms_) + 10 * static_cast<long>(std::floor(shown_real_ms_ / 100.0));
    if (shown <= 0 && !keep_empty) return;
    if (!write_frame(*pending_, std::max(shown, 0L))) fail();
}

bool GifRecorder::write_frame(const FrameBuffer& picture, long shown) {
    int left = 0, top = 0, right = kScreenWidth - 1, bottom = kScreenHeight - 1;
    if (frames_ > 0 && !changed_area(*canvas_, picture, left, top, right, bottom))
        left = top = right = bottom = 0;  // a frame holds at least one pixel
    long first = std::min(shown, kLongestDelay);
    if (!put_control(first) || !put_image(picture, left, top, right, bottom)) return false;
    *canvas_ = picture;
    ++frames_;
    // Longer than one control block allows: the same pixel again, for the rest.
    for (shown -= first; shown > 0; shown -= std::min(shown, kLongestDelay))
        if (!put_control(std::min(shown, kLongestDelay)) || !put_image(picture, 0, 0, 0, 0))
            return false;
    return std::fflush(file_) == 0;
}

bool GifRecorder::put_control(long shown) {
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_DO_NOT;
    control.UserInputFlag = false;
    control.DelayTime = static_cast<int>(shown);
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType bytes[4];
    EGifGCBToExtension(&control, bytes);
    return EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, 4, bytes) == GIF_OK;
}

bool GifRecorder::put_image(const FrameBuffer& picture, int left, int top, int right, int bottom) {
    int width = right - left + 1, height = bottom - top + 1;
    if (EGifPutImageDesc(gif_, left, top, width, height, false, nullptr) != GIF_OK) return false;
    GifPixelType row[kScreenWidth];
    for (int y = top; y <= bottom; ++y) {
        std::memcpy(row, &picture.pixels[y][left], static_cast<size_t>(width));
        if (EGifPutLine(gif_, row, width) != GIF_OK) return false;
    }
    return true;
}

int GifRecorder::descriptor() const { return gif_ && file_ ? fileno(file_) : -1; }

// Closes the file, keeping what was written.
void GifRecorder::stop() {
    if (gif_) {
        int error = 0;
        EGifCloseFile(gif_, &error);
        gif_ = nullptr;
    }
    if (file_) std::fclose(file_);
    file_ = nullptr;
    has_pending_ = false;
}

// A write failed (full disk): say so once and stop recording, keeping what
// was written.
void GifRecorder::fail() {
    stop();
    std::fprintf(stderr, "Enregistrement impossible : %s\n", path_);
}

// The file could not be started: nothing worth keeping; the caller says so.
void GifRecorder::abandon() {
    stop();
    std::remove(path_);
}

// --- the recording of this run, fed by the display -----------------------------
namespace {

struct Recording {
    GifRecorder gif;
    char path[256] = "";  // JEUVIE_RECORD of the sessions counted
    int sessions = 0;
    bool exit_hook = false;
};

Recording& recording() {
    static Recording* r = new Recording;  // alive until the exit hook has run
    return *r;
}

// Real time of the program, less the time spent paused.
double real_ms() {
    using namespace std::chrono;
    static const steady_clock::time_point start = steady_clock::now();
    return duration<double, std::milli>(steady_clock::now() - start).count() - pause_total_ms();
}

// file.gif for the first session, file-2.gif for the second...
void session_path(const char* path, int session, char* out, size_t size) {
    if (session <= 1) {
        std::snprintf(out, size, "%s", path);
        return;
    }
    const char* dot = std::strrchr(path, '.');
    const char* slash = std::strrchr(path, '/');
    if (dot && slash && dot < slash) dot = nullptr;
    int stem = dot ? static_cast<int>(dot - path) : static_cast<int>(std::strlen(path));
    std::snprintf(out, size, "%.*s-%d%s", stem, path, session, dot ? dot : "");
}

void close_at_exit() {
    recorder_close();
}

// A signal that ends the program runs no exit hook. The frames are already
// flushed, so the file only lacks its trailer: it is written from here, and
// the signal goes on to whoever handled it before (the terminal backend's
// restore, or the default action).
constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
struct sigaction g_previous[4];
volatile sig_atomic_t g_trailer_fd = -1;

void on_ending_signal(int signal_number) {
    int fd = g_trailer_fd;
    g_trailer_fd = -1;
    static const char kTrailer = ';';
    if (fd >= 0 && ::write(fd, &kTrailer, 1) < 0) {
        // nothing more can be done from a signal handler
    }
    for (int i = 0; i < 4; ++i)
        if (kEndingSignals[i] == signal_number) sigaction(signal_number, &g_previous[i], nullptr);
    ::raise(signal_number);
}

void guard_signals(int fd) {
    g_trailer_fd = fd;
    for (int i = 0; i < 4; ++i) {
        sigaction(kEndingSignals[i], nullptr, &g_previous[i]);
        if (g_previous[i].sa_handler == SIG_IGN) continue;  // nohup and the like: keep ignoring
        struct sigaction action {};
        action.sa_handler = on_ending_signal;
        sigemptyset(&action.sa_mask);
        sigaction(kEndingSignals[i], &action, nullptr);
    }
}

void release_signals() {
    if (g_trailer_fd < 0) return;
    g_trailer_fd = -1;
    for (int i = 0; i < 4; ++i)
        if (g_previous[i].sa_handler != SIG_IGN) sigaction(kEndingSignals[i], &g_previous[i], nullptr);
}

}  // namespace

void recorder_open() {
    const char* path = std::getenv("JEUVIE_RECORD");
    Recording& r = recording();
    if (!path || !*path || r.gif.is_open()) return;
    if (std::strcmp(path, r.path) != 0) {
        std::snprintf(r.path, sizeof r.path, "%s", path);
        r.sessions = 0;
    }
    char name[256];
    session_path(path, ++r.sessions, name, sizeof name);
    if (!r.gif.open(name)) {
        std::fprintf(stderr, "Enregistrement impossible : %s\n", name);
        return;
    }
    if (!r.exit_hook) r.exit_hook = std::atexit(close_at_exit) == 0;
    guard_signals(r.gif.descriptor());
}

void recorder_present(const FrameBuffer& picture) {
    recording().gif.present(picture, real_ms());
}

void recorder_delay(double program_ms) {
    recording().gif.delay(program_ms, delay_scale(), real_ms());
}

void recorder_close() {
    release_signals();
    recording().gif.close(real_ms());
}

}  // namespace platform
