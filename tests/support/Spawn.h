// Starting a child process from a GUI test: the real program, another
// instance of the test binary, or a server such as an X server of the
// test's own. The child gets this process's environment with some names
// set anew (the test never changes its own environment for it).
#pragma once

#include "support/Files.h"

#include <wx/stopwatch.h>
#include <wx/utils.h>

#include <cstdio>
#include <fcntl.h>
#include <map>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

// This process's environment with `set` (name, value) replacing or adding
// entries, as the strings posix_spawn takes.
inline std::vector<std::string> ChildEnvironment(const std::map<std::string, std::string>& set)
{
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (!set.count(entry.substr(0, entry.find('='))))
            env.push_back(entry);
    }
    for (const auto& [name, value] : set)
        env.push_back(name + "=" + value);
    return env;
}

// A child process that ran to its end (or was ended by the wait's limit).
struct ChildRun {
    // The exit status; 128 + the signal for a child killed by one; -1 when
    // it could not start or did not end in time.
    int status = -1;
    std::string out;
    std::string err;
};

// Runs `argv` with the environment changed by `set`; stdout and stderr go
// to files in `scratch` and are read back. Waits at most `seconds`.
inline ChildRun RunChild(const std::vector<std::string>& argv, const std::map<std::string, std::string>& set,
                         const std::string& scratch, int seconds = 60)
{
    std::vector<std::string> env = ChildEnvironment(set);
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> args = argv;
    std::vector<char*> argp;
    for (std::string& a : args)
        argp.push_back(a.data());
    argp.push_back(nullptr);
    const std::string out = scratch + "/child.out", err = scratch + "/child.err";
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ChildRun run;
    pid_t pid = 0;
    const int started = posix_spawn(&pid, argp[0], &files, nullptr, argp.data(), envp.data());
    posix_spawn_file_actions_destroy(&files);
    if (started != 0)
        return run;
    int status = 0;
    bool ended = false;
    const wxStopWatch watch;
    while (!(ended = waitpid(pid, &status, WNOHANG) == pid) && watch.Time() < seconds * 1000L)
        wxMilliSleep(5);
    if (!ended) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    } else {
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    run.out = ReadFile(out);
    run.err = ReadFile(err);
    std::remove(out.c_str());
    std::remove(err.c_str());
    return run;
}

// An X server of the test's own (Xvfb with the given extra arguments) on a
// display number it chose itself; ended with the object.
class OwnXServer {
public:
    explicit OwnXServer(const std::vector<std::string>& extra)
    {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        std::vector<std::string> args{"Xvfb", "-displayfd", std::to_string(fds[1]), "-nolisten", "tcp",
                                      "-screen", "0", "1280x1024x24"};
        args.insert(args.end(), extra.begin(), extra.end());
        std::vector<char*> argp;
        for (std::string& a : args)
            argp.push_back(a.data());
        argp.push_back(nullptr);
        if (posix_spawnp(&m_pid, "Xvfb", nullptr, nullptr, argp.data(), environ) != 0)
            m_pid = -1;
        close(fds[1]);
        // The server writes its display number once it takes connections.
        std::string number;
        char c;
        while (m_pid > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        if (!number.empty())
            m_display = ":" + number;
    }
    ~OwnXServer()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }
    OwnXServer(const OwnXServer&) = delete;
    OwnXServer& operator=(const OwnXServer&) = delete;

    // ":N", or empty when the server did not start.
    const std::string& Display() const { return m_display; }

private:
    pid_t m_pid = -1;
    std::string m_display;
};
