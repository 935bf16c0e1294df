// capture: the descriptor pointed at a temporary file with dup2, and back.
#include "support/capture.h"

#include <unistd.h>

// Swaps a descriptor for a temporary file and back; saved_ turns -1 once restored, so a second
// fin() returns an empty text and the destructor does nothing.
Capture::Capture(int fd) : fd_(fd), file_(std::tmpfile()), saved_(dup(fd)) {
    std::fflush(nullptr);
    if (file_) dup2(fileno(file_), fd_);
}

Capture::~Capture() {
    if (saved_ >= 0) fin();
}

std::string Capture::fin() {
    std::string text;
    if (saved_ < 0) return text;
    // Text still buffered must reach the temporary file before the descriptor is switched back.
    std::fflush(nullptr);
    dup2(saved_, fd_);
    close(saved_);
    saved_ = -1;
    if (!file_) return text;
    std::rewind(file_);
    for (int c; (c = std::fgetc(file_)) != EOF;) text += static_cast<char>(c);
    std::fclose(file_);
    file_ = nullptr;
    return text;
}
