// program: children made with fork, the game started with execve.
// Limitations: what body leaves in buffers other than standard output's is
// lost, as the child ends with _exit.
#include "support/program.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

#include "support/files.h"

extern char** environ;

Environment current_environment() {
    Environment env;
    for (char** e = environ; *e; ++e) {
        std::string v = *e;
        size_t equals = v.find('=');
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
        if (chdir(folder.c_str()) != 0) _exit(120);
        if (!std::freopen(in.c_str(), "r", stdin)) _exit(121);
        if (!std::freopen(out.c_str(), "w", stdout)) _exit(122);
        if (!std::freopen(err.c_str(), "w", stderr)) _exit(124);
        alarm(120);  // a child that loops is killed, not waited for
        int status = body();
        std::fflush(stdout);
        _exit(status);
    }
    int status = 0;
    waitpid(pid, &status, 0);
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
    for (auto& l : lines) envp.push_back(l.data());
    envp.push_back(nullptr);
    return run_child(folder, input, [&] {
        char* argv[] = {const_cast<char*>(program), nullptr};
        execve(program, argv, envp.data());
        return 123;
    });
}
