// ending_signals: SIGINT, SIGTERM, SIGHUP and SIGQUIT, owned in one place.
//
// A part of the platform that must undo something before the program ends
// (the terminal's modes, a recording's trailer, a temporary file) adds a
// cleanup. One of these signals runs every listed cleanup, in the order they
// were added, then ends the program with the signal's default action. The
// handlers exist only while a cleanup is listed: the first one installs them,
// the last one's removal puts back the actions found then (unless someone
// replaced ours meanwhile). A signal found ignored (nohup) stays ignored.
// Limitations: at most kMaxEndingCleanups at once; a cleanup runs inside a
// signal handler, so it may only use async-signal-safe calls.
#pragma once

#include <signal.h>

namespace platform {

constexpr int kMaxEndingCleanups = 16;

using EndingCleanup = void (*)(void* data);

int ending_cleanup_add(EndingCleanup cleanup, void* data);  // its id, or -1 when the list is full
void ending_cleanup_remove(int id);                         // an id from add; -1 does nothing
bool ending_handlers_installed();                           // whether our handlers are in place

// The four signals held back while the object lives, then let through.
class EndingSignalsHeld {
  public:
    EndingSignalsHeld();
    ~EndingSignalsHeld();
    EndingSignalsHeld(const EndingSignalsHeld&) = delete;
    EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

  private:
    sigset_t before_;
};

}  // namespace platform
