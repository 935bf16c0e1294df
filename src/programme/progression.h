// progression: a progress bar on standard error, redrawn in
// place: the share done, the starts a second, the time left. Only on a
// terminal; elsewhere it writes nothing at all.
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>

class Progression {
  public:
    Progression(std::FILE* f, uint64_t total);
    void montrer(uint64_t faits);  // the bar for that many starts done
    void effacer();                // the bar's line cleared, for the summary

  private:
    std::FILE* f_;
    bool actif_;
    uint64_t total_;
    std::chrono::steady_clock::time_point debut_;
};
