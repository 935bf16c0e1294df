// interruption: Ctrl+C during a long computation of the census or the
// search. While an Interruption lives, SIGINT only sets a flag that the
// computation's threads read between starts, so that what was found can be
// kept and said; the handler found before is put back at its end. A SIGINT
// the caller ignores (a background job) stays ignored.
// Limitation: one Interruption at a time in a process.
#pragma once

#include <signal.h>

class Interruption {
  public:
    Interruption();   // SIGINT sets the flag from now on; the flag starts cleared
    ~Interruption();  // SIGINT's handler before put back
    Interruption(const Interruption&) = delete;
    Interruption& operator=(const Interruption&) = delete;

  private:
    struct sigaction avant_ {};
};

bool Interrompu();  // SIGINT came since the last Interruption began
