// capture: what a test's own code writes to standard output or standard
// error, caught at the descriptor, so C stdio and direct writes alike.
// Limitations: one capture of a descriptor at a time; it must end (fin) in
// the test that began it.
#pragma once

#include <cstdio>
#include <string>

class Capture {
  public:
    explicit Capture(int fd = 1);  // from now on, fd writes into a temporary file
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    std::string fin();  // fd as it was again; every byte written meanwhile

  private:
    int fd_;
    FILE* file_;
    int saved_;
};
