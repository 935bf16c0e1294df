// recorder: JEUVIE_RECORD=file.gif records every presented picture into an
// animated GIF, each shown for as long as the program showed it, counted in
// the program's own time: a delay counts its milliseconds before
// JEUVIE_DELAY_SCALE, time outside delays counts as it runs (in whole tenths
// of a second), a pause not at all. Works with every video backend, none
// included. With the window console one recording holds the whole session:
// the text screens (cursor shown, not blinking) and the games between them.
#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "platform/picture/framebuffer.h"

struct GifFileType;

namespace platform {

// One GIF file, fed with explicit times so that it can be driven exactly.
// Whatever ends it (close, a full disk, SIGINT, SIGTERM, SIGHUP or SIGQUIT)
// the file is a whole GIF holding every complete frame written, and the
// picture shown then too, when it can be written; a recording that ends
// before its first picture leaves no file (one that was there before is
// left empty), since a GIF without an image is one that image readers
// refuse. Only a regular file is recorded into: a FIFO, a device or a
// folder is refused and left as it is.
class GifRecorder {
  public:
    GifRecorder() = default;
    GifRecorder(const GifRecorder&) = delete;
    GifRecorder& operator=(const GifRecorder&) = delete;
    ~GifRecorder();
    bool open(const char* path);  // false, and no file of its own, when it cannot be started
    bool refused() const { return refused_; }  // the last open found no regular file or terminal
    bool is_open() const { return gif_ != nullptr; }
    int descriptor() const { return fd_; }            // the file's descriptor while open, else -1
    void present(const FrameBuffer& p, double real);  // picture p shows from real ms on
    void delay(double ms, double scale,
               double real);  // a delay of ms, scaled by scale, starts at real
    void close(double real);  // the last picture ends; the file is complete
    long frames_written() const { return frames_; }

  private:
    struct Encoded {
        std::vector<unsigned char> bytes;  // one frame: its control block and its image
    };

    static void end_on_signal(void* recorder);
    bool create();
    void settle(double real_ms);
    void end_pending(bool keep_empty);
    bool write_pending(long hundredths);
    bool encode(Encoded& out, const FrameBuffer& picture, long hundredths, bool whole_change);
    void encode_pending();
    void set_pending_time();
    bool put_control(long hundredths);
    bool put_image(const FrameBuffer& picture, int left, int top, int right, int bottom);
    bool write_out(const std::vector<unsigned char>& bytes);
    long pending_hundredths(bool with_delay) const;
    void fail();
    void stop();
    void abandon();
    void discard_if_empty();
    void discard();

    GifFileType* gif_ = nullptr;
    int fd_ = -1;
    int cleanup_ = -1;      // in the ending signals' list while open
    bool made_ = false;     // the file is the recording's own: removed when it holds no image
    bool refused_ = false;  // the last open found neither a regular file nor a terminal
    std::string path_;
    FrameBuffer* canvas_ = nullptr;   // what the GIF shows after the frames written so far
    FrameBuffer* pending_ = nullptr;  // the picture shown now, written once its time is known
    bool has_pending_ = false;
    Encoded encoded_[2];  // the pending picture as a frame, in turn
    Encoded scratch_;
    std::atomic<const Encoded*> final_{nullptr};  // what brings the file to the picture shown
    std::atomic<long long> complete_{0};          // the file's bytes up to its last whole frame
    std::atomic<long long> header_bytes_{0};      // of those, the header's: no frame yet
    double shown_delay_ms_ = 0;  // how long it has been shown: in delays (program ms)
    double shown_real_ms_ = 0;   // and outside them (real ms)
    double last_real_ = 0;
    bool started_ = false;  // a first time has been given
    bool in_delay_ = false;
    double delay_ms_ = 0, delay_scale_ = 1;
    long frames_ = 0;
};

// The program's recording, in real ms of the program less its pauses.
void recorder_open();  // starts recording when JEUVIE_RECORD names a file
void recorder_present(const FrameBuffer& picture, double real_ms);  // a picture was presented
void recorder_delay(double program_ms, double scale, double real_ms);  // a delay starts
void recorder_close(double real_ms);  // the last picture ends; the file is complete

}  // namespace platform
