// setting_files_test: the files JEUVIE_RECORD, JEUVIE_SCREENSHOT and
// JEUVIE_TRACE name, whatever they are: a FIFO, a device whose writes fail,
// a folder, a regular file or a link to one. The built game plays one short
// game in a child of its own; what is neither a regular file nor a terminal
// is refused at once, said once, and left as it was; and the opener beneath
// them.
// Limitations: the device is a copy of /dev/full made with mknod, so its row
// is skipped where no device can be made (not root, a folder mounted nodev).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "platform/system.h"
#include "support/files.h"
#include "support/program.h"

namespace {

constexpr unsigned kLongestGame = 30;  // seconds: a run still going then hangs
const char kRefused[] = " inutilisable (ni fichier ordinaire ni terminal) : ";

struct Setting {
    const char* variable;
    const char* instead;       // what the program says it does without it
    const char* written_head;  // how the file it writes begins
    size_t at_least;           // bytes it writes after that: a GIF's image, a line
    bool appends;              // the file's earlier bytes stay in front
};

const Setting kSettings[] = {
    {"JEUVIE_RECORD", "aucun enregistrement", "GIF89a", 200, false},
    {"JEUVIE_SCREENSHOT", "aucune capture", "\x89PNG\r\n\x1a\n", 100, false},
    {"JEUVIE_TRACE", "aucune trace ecrite", "", 4, true},
};

// A copy of /dev/full: every write fails with ENOSPC. False where none can be
// made or a folder mounted nodev makes it useless.
bool make_full_device(const std::string& path) {
    struct stat full;
    if (stat("/dev/full", &full) != 0 || mknod(path.c_str(), S_IFCHR | 0666, full.st_rdev) != 0)
        return false;
    int fd = open(path.c_str(), O_WRONLY);
    bool fails = fd >= 0 && write(fd, "x", 1) < 0 && errno == ENOSPC;
    if (fd >= 0) close(fd);
    if (!fails) unlink(path.c_str());
    return fails;
}

enum class Kind { fifo, full_device, folder, regular, link_to_regular };

struct KindCase {
    const char* name;
    Kind kind;
};

const KindCase kKinds[] = {
    {"a FIFO", Kind::fifo},
    {"a device whose writes fail", Kind::full_device},
    {"a folder", Kind::folder},
    {"a regular file", Kind::regular},
    {"a link to a regular file", Kind::link_to_regular},
};

const char kEarlier[] = "earlier\n";

class SettingFiles : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_FALSE(folder.path().empty()); }

    // The node at path, of that kind; false when it cannot be made here.
    bool make(Kind kind, const std::string& path) {
        switch (kind) {
            case Kind::fifo:
                return mkfifo(path.c_str(), 0666) == 0;
            case Kind::full_device:
                return make_full_device(path);
            case Kind::folder:
                return mkdir(path.c_str(), 0777) == 0;
            case Kind::regular:
                write_file(path, kEarlier);
                return true;
            case Kind::link_to_regular:
                write_file(path + ".target", kEarlier);
                return symlink((path + ".target").c_str(), path.c_str()) == 0;
        }
        return false;
    }

    // Whether path is still the node make left there.
    static bool still_there(Kind kind, const std::string& path) {
        struct stat node, full;
        if (lstat(path.c_str(), &node) != 0) return false;
        switch (kind) {
            case Kind::fifo:
                return S_ISFIFO(node.st_mode);
            case Kind::full_device:
                return S_ISCHR(node.st_mode) && stat("/dev/full", &full) == 0 &&
                       node.st_rdev == full.st_rdev;
            case Kind::folder:
                return S_ISDIR(node.st_mode);
            case Kind::regular:
                return S_ISREG(node.st_mode);
            case Kind::link_to_regular:
                return S_ISLNK(node.st_mode);
        }
        return false;
    }

    // The built game playing one short game and quitting, with variable set
    // to path and the files it writes held to limit bytes (-1: none); killed
    // by SIGALRM when it hangs.
    ChildRun play(const char* variable, const std::string& path, long limit = -1) {
        Environment env = current_environment();
        for (const char* name : {"JEUVIE_RECORD", "JEUVIE_SCREENSHOT", "JEUVIE_TRACE",
                                 "JEUVIE_CONSOLE", "DISPLAY", "WAYLAND_DISPLAY"})
            env.erase(name);
        env["JEUVIE_VIDEO"] = "none";
        env["JEUVIE_DELAY_SCALE"] = "0";
        env["JEUVIE_CLOCK"] = "1010";  // a game of two pictures
        env["LC_ALL"] = "C";
        env[variable] = path;
        std::vector<std::string> lines;
        for (const auto& [name, value] : env) lines.push_back(name + "=" + value);
        std::vector<char*> envp;
        for (auto& l : lines) envp.push_back(l.data());
        envp.push_back(nullptr);
        return run_child(folder.path(), "0\n9\n", [&] {
            if (limit >= 0) {
                rlimit size{rlim_t(limit), rlim_t(limit)};
                setrlimit(RLIMIT_FSIZE, &size);
                signal(SIGXFSZ, SIG_IGN);  // a write past it fails with EFBIG
            }
            alarm(kLongestGame);  // kept through execve
            char* argv[] = {const_cast<char*>(JEUVIE_BINARY), nullptr};
            execve(JEUVIE_BINARY, argv, envp.data());
            return 123;
        });
    }

    TempFolder folder{"jeuvie-setting-files-"};
};

TEST_F(SettingFiles, OnlyARegularFileIsWrittenAndNothingElseIsTouched) {
    int made = 0;
    for (const Setting& s : kSettings) {
        for (const KindCase& k : kKinds) {
            const std::string label = std::string(s.variable) + " naming " + k.name;
            const std::string path =
                folder / (std::string(s.variable) + "-" + std::to_string(made++));
            if (!make(k.kind, path)) {
                std::fprintf(stderr, "skipped: %s, which cannot be made here\n", label.c_str());
                continue;
            }
            ChildRun run = play(s.variable, path);
            EXPECT_EQ(run.signal, 0) << label << ": SIGALRM (14) is a hang";
            EXPECT_EQ(run.status, 0) << label;
            EXPECT_TRUE(still_there(k.kind, path)) << label << ": the node was replaced or removed";
            bool regular = k.kind == Kind::regular || k.kind == Kind::link_to_regular;
            if (!regular) {
                EXPECT_EQ(run.errors, s.variable + ("=" + path) + kRefused + s.instead + "\n")
                    << label;
                continue;
            }
            EXPECT_EQ(run.errors, "") << label;
            std::string bytes = read_file(path);
            std::string head = s.appends ? std::string(kEarlier) + s.written_head : s.written_head;
            EXPECT_EQ(bytes.compare(0, head.size(), head), 0)
                << label << ": " << bytes.substr(0, 16);
            EXPECT_GE(bytes.size(), head.size() + s.at_least) << label << ": too little written";
        }
    }
}

// A trace whose writes fail (a full disk: the trace is already past the
// limit, the game's own output is not) says why, once for the whole game.
TEST_F(SettingFiles, ATraceWhoseWritesFailIsSaidOnce) {
    const std::string trace = folder / "trace";
    write_file(trace, std::string(64 * 1024, '\n'));
    ChildRun run = play("JEUVIE_TRACE", trace, 16 * 1024);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.errors, "JEUVIE_TRACE=" + trace + " inutilisable (" + std::strerror(EFBIG) +
                              ") : aucune trace ecrite\n");
}

// The opener beneath the three: what it keeps (blocking again), what it
// refuses, and whether the file counts as the program's own.
TEST(OutputFileOpen, KeepsRegularFilesAndTerminalsOnly) {
    TempFolder folder{"jeuvie-output-file-"};
    ASSERT_FALSE(folder.path().empty());
    int terminal = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(terminal, 0);
    ASSERT_EQ(grantpt(terminal), 0);
    ASSERT_EQ(unlockpt(terminal), 0);
    const std::string read_fifo = folder / "read-fifo";
    ASSERT_EQ(mkfifo(read_fifo.c_str(), 0666), 0);
    int reader = open(read_fifo.c_str(), O_RDONLY | O_NONBLOCK);  // a FIFO someone reads
    ASSERT_GE(reader, 0);
    write_file(folder / "there", "x");
    ASSERT_EQ(symlink((folder / "made-by-link").c_str(), (folder / "dangling").c_str()), 0);
    struct Case {
        const char* name;
        std::string path;
        bool kept, made;
    };
    const Case cases[] = {
        {"a new file", folder / "new", true, true},
        {"a file already there", folder / "there", true, false},
        {"a dangling link, followed", folder / "dangling", true, false},
        {"a terminal", ptsname(terminal), true, false},
        {"a FIFO someone reads", read_fifo, false, false},
        {"a folder", folder.path(), false, false},
    };
    for (const Case& c : cases) {
        platform::OutputFile out = platform::output_file_open(c.path.c_str(), false);
        EXPECT_EQ(out.fd >= 0, c.kept) << c.name << ": " << std::strerror(out.error);
        EXPECT_EQ(out.refused, !c.kept) << c.name;
        EXPECT_EQ(out.made, c.made) << c.name;
        if (out.fd < 0) continue;
        EXPECT_EQ(fcntl(out.fd, F_GETFL) & O_NONBLOCK, 0) << c.name << ": still not blocking";
        close(out.fd);
    }
    EXPECT_EQ(access((folder / "made-by-link").c_str(), F_OK), 0) << "the link's target is made";
    close(reader);
    close(terminal);
}

}  // namespace
