// watched_backend: a monitor for tests that the display drives like any
// other. It waits as the null backend does, a plain sleep of the wait asked,
// and keeps a record of every pump and present; a test scripts what the user
// does during a given pump, which then returns at once, as a backend's wait
// ends when an event comes. Where its abilities give it a clipboard, a copy
// is recorded too.
// Limitations: the display owns the backend and destroys it when it closes,
// so the record lives in a Watch the test holds, which must outlive it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/video/backend.h"

struct Presented {
    int after_pumps;              // how many pumps came before it
    bool paused;                  // the frame said the program is paused
    std::vector<uint8_t> screen;  // its picture, 640 x 480 colour indices row by row
};

struct Watch {
    std::vector<int> waits;                        // each pump's wait in ms, in order
    std::vector<Presented> presents;               // in order
    std::map<int, std::function<void()>> during;  // pump number (from 1): what the user does then
    std::vector<std::string> copies;               // the texts copied to its clipboard, in order
    int waiting_pumps() const;                     // pumps that were asked to wait
};

// A backend of those abilities, open, recording into watch.
std::unique_ptr<platform::video::Backend> watched_backend(
    Watch& watch, const platform::video::Abilities& can = platform::video::kWindowAbilities);

constexpr int kLongestPumpMs = 24 * 60 * 60 * 1000;  // a wait for an input asks this at most
