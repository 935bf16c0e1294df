// files: whole files through the standard streams, folders from mkdtemp.
// Limitations: a folder is removed as its owner may remove it; what it cannot
// remove (a folder without write permission for a user other than root) stays.
#include "support/files.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

std::string read_file(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

std::vector<std::string> read_lines(const std::string& path) {
    std::vector<std::string> lines;
    std::istringstream text(read_file(path));
    for (std::string l; std::getline(text, l);) lines.push_back(l);
    return lines;
}

void write_file(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Where failing tests leave their pictures for a person to look at.
std::string output_path(const std::string& name) {
    std::error_code ignored;
    std::filesystem::create_directories(JEUVIE_TEST_OUTPUT_DIR, ignored);
    return std::string(JEUVIE_TEST_OUTPUT_DIR) + "/" + name;
}

TempFolder::TempFolder(const std::string& prefix) {
    std::string pattern = "/tmp/" + prefix + "XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (mkdtemp(name.data())) path_ = name.data();
}

TempFolder::~TempFolder() {
    remove();
}

std::string TempFolder::operator/(const std::string& name) const {
    return path_ + "/" + name;
}

bool TempFolder::remove() {
    if (path_.empty()) return true;
    std::error_code error;
    std::filesystem::remove_all(path_, error);
    if (error) return false;
    path_.clear();
    return true;
}

std::FILE* stream_of(const std::string& bytes) {
    std::FILE* f = std::tmpfile();
    if (!f) return nullptr;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::rewind(f);
    return f;
}

std::string null_device(const TempFolder& folder) {
    std::string nul = folder / "nul";
    struct stat system_null;
    if (stat("/dev/null", &system_null) == 0 && mknod(nul.c_str(), S_IFCHR | 0666, system_null.st_rdev) == 0) {
        int fd = open(nul.c_str(), O_WRONLY);  // a folder mounted nodev makes a device useless
        if (fd >= 0) {
            close(fd);
            return nul;
        }
        unlink(nul.c_str());
    }
    return "/dev/null";
}
