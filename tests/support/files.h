// files: whole files read and written at once, and folders of a test's own.
// Limitations: errors are not reported; a file that cannot be read reads as
// empty, one that cannot be written is left as it was.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

std::string read_file(const std::string& path);                      // every byte of a file
std::vector<std::string> read_lines(const std::string& path);        // its lines, no line ends
void write_file(const std::string& path, const std::string& bytes);  // the file holds just these
std::string output_path(const std::string& name);  // in JEUVIE_TEST_OUTPUT_DIR, made if missing
std::FILE* stream_of(const std::string& bytes);    // a temporary file of them, read from the start

// A fresh folder /tmp/<prefix>XXXXXX, removed with all it holds when the
// object goes; its path is empty when it could not be made.
class TempFolder {
  public:
    explicit TempFolder(const std::string& prefix);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }      // the folder, no slash at the end
    std::string operator/(const std::string& name) const;  // a name inside the folder
    bool remove();                                         // removed now; whether it is gone

  private:
    std::string path_;
};

// A character device that discards what is written: a null device made in
// the folder where one can be made (a device of the test's own), else
// /dev/null itself, which then nothing may replace.
std::string null_device(const TempFolder& folder);
