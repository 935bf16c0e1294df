// none: the null video backend. No input and no output; the frame buffer
// alone holds the picture. Used by tests and scripted runs. With no input
// to wait for, a pump's wait is a plain sleep.
#include <chrono>
#include <thread>

#include "platform/video/backend.h"

namespace platform::video {
namespace {

class NoneBackend final : public Backend {
public:
    bool open(const char*) override { return true; }
    void present(const Frame&) override {}
    void pump(int wait_ms) override {
        if (wait_ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(wait_ms));
    }
    void close() override {}
    Abilities abilities() const override { return kNoAbilities; }
};

}  // namespace

std::unique_ptr<Backend> make_none() { return std::make_unique<NoneBackend>(); }

}  // namespace platform::video
