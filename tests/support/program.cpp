// program: children made with fork, the game started with execve.
// Limitations: what body leaves in buffers other than standard output's is
// lost, as the child ends with _exit.
#include "support/program.h"

#include <sys/wait.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "support/files.h"
#include "support/grid.h"

// Runs code or programs in a forked child whose standard streams are files in a folder, and
// gathers what it left there once it has ended. run_child does the fork and the wait; run_program
// and run_command give it a body that replaces the child by exec, and play_loaded adds a menu
// script and a trace file to run_program.
extern char** environ;

bool english_locale_installed() {
    locale_t l = newlocale(LC_MESSAGES_MASK, "en_US.UTF-8", static_cast<locale_t>(0));
    if (l == static_cast<locale_t>(0)) return false;
    freelocale(l);
    return true;
}

Environment current_environment() {
    Environment env;
    for (char** e = environ; *e; ++e) {
        std::string v = *e;
        size_t equals = v.find('=');
        // Cut at the first '=' only: "A=b=c" gives A the value "b=c".
        if (equals != std::string::npos) env[v.substr(0, equals)] = v.substr(equals + 1);
    }
    return env;
}

ChildRun run_child(const std::string& folder, const std::string& input,
                   const std::function<int()>& body) {
    const std::string in = folder + "/input", out = folder + "/output", err = folder + "/errors";
    write_file(in, input);
    std::fflush(nullptr);  // nothing of ours written twice, by the child too
    pid_t pid = fork();
    if (pid == 0) {
        // Each setup step has its own exit status, so a failure shows where it happened. The file
        // paths are opened after this chdir, so a relative folder would be looked up inside
        // itself.
        if (chdir(folder.c_str()) != 0) _exit(120);
        if (!std::freopen(in.c_str(), "r", stdin)) _exit(121);
        if (!std::freopen(out.c_str(), "w", stdout)) _exit(122);
        if (!std::freopen(err.c_str(), "w", stderr)) _exit(124);
        // The alarm outlives an exec, so it also bounds a program started by body.
        alarm(120);  // a child that loops is killed, not waited for
        int status = body();
        std::fflush(stdout);
        _exit(status);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal has no exit status: SIGALRM gives status -1 and signal 14 on
    // Linux.
    ChildRun run{read_file(out), WIFEXITED(status) ? WEXITSTATUS(status) : -1,
                 WIFSIGNALED(status) ? WTERMSIG(status) : 0, read_file(err)};
    std::fputs(run.errors.c_str(), stderr);  // a sanitizer's report of the child, say
    return run;
}

ChildRun run_program(const std::string& folder, const std::string& input, const Environment& env,
                     const char* program) {
    std::vector<std::string> lines;
    for (const auto& [name, value] : env) lines.push_back(name + "=" + value);
    std::vector<char*> envp;
    // Pointers are taken only once lines is complete, since its growth could move the strings.
    for (auto& l : lines) envp.push_back(l.data());
    envp.push_back(nullptr);
    return run_child(folder, input, [&] {
        char* argv[] = {const_cast<char*>(program), nullptr};
        execve(program, argv, envp.data());
        // Reached only when execve fails.
        return 123;
    });
}

LoadedGame play_loaded(const std::string& folder, const std::string& name) {
    Environment env = current_environment();
    for (const char* n : {"JEUVIE_CLOCK", "JEUVIE_RECORD", "DISPLAY", "WAYLAND_DISPLAY"})
        env.erase(n);
    for (const auto& [n, value] : Environment{{"JEUVIE_VIDEO", "none"}, {"JEUVIE_DELAY_SCALE", "0"}, {"LC_ALL", "C"}})
        env[n] = value;
    const std::string trace = folder + "/trace";
    env["JEUVIE_TRACE"] = trace;
    // Without this, a game that wrote no trace would be credited with an earlier run's pictures.
    std::remove(trace.c_str());
    LoadedGame game = {run_program(folder, "1\n" + name + "\n9\n", env), {}};
    for (const std::string& line : read_lines(trace)) {
        std::vector<int> cells = cells_of(line);
        game.pictures.emplace_back(cells.begin(), cells.end());
    }
    return game;
}

bool on_path(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string rest = path ? path : "";
    // With <=, an empty last entry counts too: "/bin:" tries "/bin", then "", which stands for the
    // current folder.
    for (size_t start = 0; start <= rest.size();) {
        size_t end = rest.find(':', start);
        if (end == std::string::npos) end = rest.size();
        std::string folder = rest.substr(start, end - start);
        if (access(((folder.empty() ? "." : folder) + "/" + program).c_str(), X_OK) == 0)
            return true;
        start = end + 1;
    }
    return false;
}

ChildRun run_command(const std::string& folder, const std::vector<std::string>& args) {
    return run_child(folder, "", [&] {
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        // args must hold at least the program's name, as argv[0] is what gets looked up.
        execvp(argv[0], argv.data());
        return 127;
    });
}
