// none: the null video backend. No input and no output; the frame buffer
// alone holds the picture. Used by tests and scripted runs.
#include "platform/video/backend.h"

namespace platform::video {
namespace {

class NoneBackend final : public Backend {
public:
    bool open(const char*) override { return true; }
    void present(const Frame&) override {}
    void pump(int) override {}
    void close() override {}
    Abilities abilities() const override { return kNoAbilities; }
};

}  // namespace

std::unique_ptr<Backend> make_none() { return std::make_unique<NoneBackend>(); }

}  // namespace platform::video
