// watched_backend: the record, and the sleep when no event is scripted.
#include "support/watched_backend.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

using platform::video::Abilities;
using platform::video::Frame;

// Pumps, presents and accepted copies are appended to the caller's Watch, held by reference; the
// length of its waits serves as the pump count that both picks scripted actions and dates
// presents.
class WatchedBackend final : public platform::video::Backend {
  public:
    WatchedBackend(Watch& watch, const Abilities& can) : watch_(watch), can_(can) {}

    bool open(const char*) override { return true; }
    void close() override {}
    Abilities abilities() const override { return can_; }

    void present(const Frame& frame) override {
        const uint8_t* first = &frame.screen.pixels[0][0];
        // The pixels are copied out, so a recorded screen keeps its colours when the frame is
        // drawn over later.
        std::vector<uint8_t> screen(first, first + sizeof frame.screen.pixels);
        watch_.presents.push_back({int(watch_.waits.size()), frame.paused, std::move(screen)});
    }

    void pump(int wait_ms) override {
        // Recorded before the lookup, so the first pump finds key 1, and a present made inside its
        // action gets after_pumps 1.
        watch_.waits.push_back(wait_ms);
        auto scripted = watch_.during.find(int(watch_.waits.size()));
        if (scripted != watch_.during.end()) return scripted->second();
        if (wait_ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(wait_ms));
    }

    std::string copy_text(const std::string& text) override {
        // A refused copy leaves no entry in copies.
        if (!can_.clipboard) return platform::video::kNoClipboard;
        watch_.copies.push_back(text);
        return "";
    }

  private:
    Watch& watch_;
    Abilities can_;
};

}  // namespace

// Waits of 0, 20 and 0 give 1.
int Watch::waiting_pumps() const {
    return int(std::count_if(waits.begin(), waits.end(), [](int ms) { return ms > 0; }));
}

std::unique_ptr<platform::video::Backend> watched_backend(Watch& watch, const Abilities& can) {
    return std::make_unique<WatchedBackend>(watch, can);
}
