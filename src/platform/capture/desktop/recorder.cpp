// recorder: animated GIF recordings (giflib) in the program's own time.
//
// A picture is written once the next different one arrives (or at close),
// since only then is its display time known. Each frame is encoded in
// memory first, then written whole with write(2) followed by the trailer,
// which the next frame writes over; the length of the file up to its last
// whole frame is kept, and so is the picture shown now, encoded ahead as
// the frame that would come next. So whatever ends the recording the file
// is cut back to its last whole frame, that picture is added when it can
// be, and the trailer ends the file: at close, after a failed write (a full
// disk), and from a handler of the ending signals (ftruncate, lseek and
// write are safe there). Ended before its first picture, the file is
// removed instead (unlink is safe there too), when the recording made it;
// a file that was there before is emptied. A FIFO, a device or a folder is
// refused untouched (output_file_open); a terminal, which cannot seek,
// fails at the header. A frame holds only the rectangle that changed. A
// picture shown for no time (no delay, and under a tenth of a second) is
// left out: the next one replaces it. The last one always stays. Each time
// the display opens it gets its own file: the second one is file-2.gif, and
// so on (with the stdio console each graphics session; with the window
// console the display opens once).
// Limitations: no transparency; the pointer is never recorded.
#include "platform/capture/recorder.h"

#include <gif_lib.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/picture/palette.h"
#include "platform/system.h"
#include "platform/system/ending_signals.h"
#include "langue/traduction.h"

namespace platform {
namespace {

constexpr long kLongestDelay = 65535;  // hundredths in one frame's control block
constexpr unsigned char kTrailer = ';';
// A control block as giflib writes it: introducer, label, size, flags, then
// the delay, low byte first.
constexpr size_t kDelayAt = 4;
constexpr unsigned char kIntroducer = 0x21;

static_assert(std::atomic<long long>::is_always_lock_free);
static_assert(std::atomic<const void*>::is_always_lock_free);

// giflib's output: appended to the buffer its UserData names.
int append_bytes(GifFileType* gif, const GifByteType* bytes, int length) {
    auto* out = static_cast<std::vector<unsigned char>*>(gif->UserData);
    out->insert(out->end(), bytes, bytes + length);
    return length;
}

// Async-signal-safe.
bool write_all(int fd, const unsigned char* bytes, size_t length) {
    while (length > 0) {
        ssize_t n = ::write(fd, bytes, length);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes += n;
        length -= static_cast<size_t>(n);
    }
    return true;
}

// Async-signal-safe: the file cut back to its whole frames, then extra
// (when not null) and the trailer after them.
void end_file(int fd, long long complete, const std::vector<unsigned char>* extra) {
    if (ftruncate(fd, static_cast<off_t>(complete)) != 0) return;
    if (lseek(fd, static_cast<off_t>(complete), SEEK_SET) < 0) return;
    if (extra && !write_all(fd, extra->data(), extra->size()) &&
        (ftruncate(fd, static_cast<off_t>(complete)) != 0 ||
         lseek(fd, static_cast<off_t>(complete), SEEK_SET) < 0))
        return;
    write_all(fd, &kTrailer, 1);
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

void set_delay(std::vector<unsigned char>& frame, long shown) {
    if (frame.size() <= kDelayAt + 1) return;
    long d = std::clamp(shown, 0L, kLongestDelay);
    frame[kDelayAt] = static_cast<unsigned char>(d & 0xFF);
    frame[kDelayAt + 1] = static_cast<unsigned char>(d >> 8);
}

}  // namespace

GifRecorder::~GifRecorder() {
    if (gif_) close(last_real_);
    delete canvas_;
    delete pending_;
}

// The file is made and its cleanup armed with the ending signals held back,
// and the header counts as unfinished until it is whole: a signal from then
// on finds a file with no image, which it removes.
bool GifRecorder::open(const char* path) {
    if (gif_) return false;
    path_ = path;
    refused_ = false;
    complete_.store(0);
    header_bytes_.store(LLONG_MAX);
    final_.store(nullptr);
    if (!create()) return false;
    int error = 0;
    scratch_.bytes.clear();
    gif_ = EGifOpen(&scratch_.bytes, append_bytes, &error);
    if (!gif_ || !put_screen(gif_) || !write_out(scratch_.bytes)) {
        abandon();
        return false;
    }
    header_bytes_.store(complete_.load());
    if (!canvas_) canvas_ = new FrameBuffer;
    if (!pending_) pending_ = new FrameBuffer;
    has_pending_ = false;
    shown_delay_ms_ = shown_real_ms_ = last_real_ = 0;
    in_delay_ = false, frames_ = 0, started_ = false;
    return true;
}

bool GifRecorder::create() {
    EndingSignalsHeld held;
    OutputFile out = output_file_open(path_.c_str(), false);
    refused_ = out.refused;
    if (out.fd < 0) return false;
    fd_ = out.fd;
    made_ = out.made;
    cleanup_ = ending_cleanup_add(end_on_signal, this);
    return true;
}

// A handler of the ending signals: the file is made whole as it stands.
void GifRecorder::end_on_signal(void* recorder) {
    auto* r = static_cast<GifRecorder*>(recorder);
    if (r->fd_ < 0) return;
    const Encoded* shown = r->final_.load();
    long long complete = r->complete_.load();
    if (!shown && complete <= r->header_bytes_.load()) {
        r->discard();
        return;
    }
    end_file(r->fd_, complete, shown ? &shown->bytes : nullptr);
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
    encode_pending();
}

void GifRecorder::delay(double program_ms, double scale, double real_ms) {
    if (!gif_) return;
    settle(real_ms);
    in_delay_ = true;
    delay_ms_ = std::max(0.0, program_ms);
    delay_scale_ = std::max(0.0, scale);
    set_pending_time();
}

void GifRecorder::close(double real_ms) {
    if (!gif_) return;
    settle(real_ms);
    if (has_pending_) end_pending(true);  // the last picture stays, however short
    if (!gif_) return;
    final_.store(nullptr);  // the trailer is already there
    ending_cleanup_remove(cleanup_);
    cleanup_ = -1;
    discard_if_empty();
    bool ok = ::close(fd_) == 0;
    fd_ = -1;
    stop();
    if (!ok) std::fprintf(stderr, _("Enregistrement interrompu : %s\n"), path_.c_str());
}

// Delays count to the nearest hundredth; the real time around them only in
// whole tenths of a second, so that the milliseconds this machine takes to
// draw (many more under a sanitizer) do not turn 2200 ms into 2210.
// with_delay: the delay now running counts whole, as if it had ended.
long GifRecorder::pending_hundredths(bool with_delay) const {
    double delay_ms = shown_delay_ms_ + (with_delay && in_delay_ ? delay_ms_ : 0);
    return hundredths(delay_ms) + 10 * static_cast<long>(std::floor(shown_real_ms_ / 100.0));
}

// The pending picture's time is now known: write it, unless it lasted less
// than a hundredth (keep_empty: write it all the same).
void GifRecorder::end_pending(bool keep_empty) {
    has_pending_ = false;
    long shown = pending_hundredths(false);
    if (shown <= 0 && !keep_empty) return;
    if (!write_pending(std::max(shown, 0L))) fail();
}

// The frame encoded ahead, then, past the longest delay one block holds,
// the same pixel again for the rest.
bool GifRecorder::write_pending(long shown) {
    const Encoded* frame = final_.load();
    if (!frame) return false;
    Encoded& bytes = const_cast<Encoded&>(*frame);
    long first = std::min(shown, kLongestDelay);
    set_delay(bytes.bytes, first);
    if (!write_out(bytes.bytes)) return false;
    final_.store(nullptr);  // the file shows the picture now
    *canvas_ = *pending_;
    ++frames_;
    for (shown -= first; shown > 0; shown -= std::min(shown, kLongestDelay)) {
        if (!encode(scratch_, *pending_, std::min(shown, kLongestDelay), false)) return false;
        if (!write_out(scratch_.bytes)) return false;
    }
    return true;
}

// The pending picture as the next frame, into the buffer a handler is not
// reading, then made the one it reads.
void GifRecorder::encode_pending() {
    const Encoded* now = final_.load();
    Encoded& spare = now == &encoded_[0] ? encoded_[1] : encoded_[0];
    if (!encode(spare, *pending_, 0, true)) {
        fail();
        return;
    }
    final_.store(&spare);
    set_pending_time();
}

// A handler writing the picture shown now gives it the time known so far.
void GifRecorder::set_pending_time() {
    const Encoded* frame = final_.load();
    if (frame) set_delay(const_cast<Encoded*>(frame)->bytes, pending_hundredths(true));
}

// One frame into out: the rectangle of picture that differs from the canvas
// (whole_change), or a single pixel.
bool GifRecorder::encode(Encoded& out, const FrameBuffer& picture, long shown, bool whole_change) {
    int left = 0, top = 0, right = kScreenWidth - 1, bottom = kScreenHeight - 1;
    if (!whole_change ||
        (frames_ > 0 && !changed_area(*canvas_, picture, left, top, right, bottom)))
        left = top = right = bottom = 0;  // a frame holds at least one pixel
    out.bytes.clear();
    gif_->UserData = &out.bytes;
    bool ok = put_control(shown) && put_image(picture, left, top, right, bottom);
    gif_->UserData = &scratch_.bytes;
    return ok && out.bytes.size() > kDelayAt + 1 && out.bytes[0] == kIntroducer &&
           out.bytes[1] == GRAPHICS_EXT_FUNC_CODE && out.bytes[2] == 4;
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

// The bytes after the whole frames, then the trailer, which the next ones
// write over: the file is a whole GIF but while a write is on its way, and
// the byte of the trailer stays held when the disk fills.
bool GifRecorder::write_out(const std::vector<unsigned char>& bytes) {
    if (fd_ < 0) return false;
    long long at = complete_.load();
    if (lseek(fd_, static_cast<off_t>(at), SEEK_SET) < 0) return false;
    if (!write_all(fd_, bytes.data(), bytes.size()) || !write_all(fd_, &kTrailer, 1)) return false;
    complete_.store(at + static_cast<long long>(bytes.size()));
    return true;
}

// Leaves the file as it is and frees the encoder.
void GifRecorder::stop() {
    ending_cleanup_remove(cleanup_);
    cleanup_ = -1;
    final_.store(nullptr);
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (gif_) {
        int error = 0;
        gif_->UserData = &scratch_.bytes;  // its own trailer goes nowhere
        EGifCloseFile(gif_, &error);
        gif_ = nullptr;
    }
    has_pending_ = false;
}

// A write failed (a full disk): the file is cut back to its whole frames and
// ended there; say so once and stop recording.
void GifRecorder::fail() {
    if (fd_ >= 0) end_file(fd_, complete_.load(), nullptr);
    discard_if_empty();
    stop();
    std::fprintf(stderr, _("Enregistrement impossible : %s\n"), path_.c_str());
}

// A file with the header alone is no GIF that readers take: none is left.
void GifRecorder::discard_if_empty() {
    if (complete_.load() <= header_bytes_.load()) discard();
}

// Async-signal-safe: the file goes when the recording made it; one that was
// there before (the user's, or a terminal) is only emptied.
void GifRecorder::discard() {
    if (fd_ < 0) return;
    if (made_) {
        ::unlink(path_.c_str());
    } else if (ftruncate(fd_, 0) != 0) {
        // a terminal: nothing to empty
    }
}

// The file could not be started: nothing worth keeping; the caller says so.
void GifRecorder::abandon() {
    discard();
    stop();
}

// --- the recording of this run, fed by the display -----------------------------
namespace {

struct Recording {
    GifRecorder gif;
    std::string path;  // JEUVIE_RECORD of the sessions counted
    int sessions = 0;
};

Recording recording;  // made before main: the exit sequence ends the file

// file.gif for the first session, file-2.gif for the second...
std::string session_path(const std::string& path, int session) {
    if (session <= 1) return path;
    size_t dot = path.rfind('.');
    size_t slash = path.rfind('/');
    if (dot != std::string::npos && slash != std::string::npos && dot < slash)
        dot = std::string::npos;
    std::string name = path.substr(0, dot);
    name += '-';
    name += std::to_string(session);
    if (dot != std::string::npos) name += path.substr(dot);
    return name;
}

}  // namespace

void recorder_open() {
    const char* path = std::getenv("JEUVIE_RECORD");
    Recording& r = recording;
    if (!path || !*path || r.gif.is_open()) return;
    if (r.path != path) {
        r.path = path;
        r.sessions = 0;
    }
    std::string name = session_path(r.path, ++r.sessions);
    if (r.gif.open(name.c_str())) return;
    if (r.gif.refused())
        setting_unusable("JEUVIE_RECORD", name.c_str(), kNotAFile, N_("aucun enregistrement"));
    else
        std::fprintf(stderr, _("Enregistrement impossible : %s\n"), name.c_str());
}

void recorder_present(const FrameBuffer& picture, double real_ms) {
    recording.gif.present(picture, real_ms);
}

void recorder_delay(double program_ms, double scale, double real_ms) {
    recording.gif.delay(program_ms, scale, real_ms);
}

void recorder_close(double real_ms) {
    recording.gif.close(real_ms);
}

}  // namespace platform
