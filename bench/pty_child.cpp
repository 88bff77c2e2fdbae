// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/pty_child.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <pty.h>
#include <signal.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qu::bench {

std::string suite_folder_argument(int argc, char** argv) {
    char resolved[4096];
    // A full path is needed because start() changes the child's directory before it runs the
    // program, so a relative path would be looked up in the wrong place.
    if (!realpath(argc > 1 ? argv[1] : "build/suite", resolved)) {
        std::fprintf(stderr, "no suite folder: run make first\n");
        std::exit(1);
    }
    return std::string(resolved);
}

Child start(const std::vector<std::string>& argv, const std::string& directory, const std::string& locale) {
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    Child child;
    // Taken before the fork, so times counted from it include creating the process and loading the
    // program.
    child.started = Clock::now();
    child.pid = forkpty(&child.fd, nullptr, nullptr, &size);
    if (child.pid == 0) {
        // _exit leaves the stdio buffers copied from the parent unflushed; exit would write them a
        // second time.
        if (chdir(directory.c_str()) != 0) _exit(127);
        setenv("TERM", "xterm-256color", 1);
        setenv("LANG", locale.c_str(), 1);
        setenv("LC_ALL", locale.c_str(), 1);
        std::vector<char*> args;
        for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        _exit(127);
    }
    return child;
}

std::pair<std::string, Clock::time_point> read_until_quiet(const Child& child, int quiet_ms, int first_timeout_ms) {
    std::string out;
    auto last = Clock::now();
    for (;;) {
        fd_set set;
        FD_ZERO(&set);
        FD_SET(child.fd, &set);
        // The long wait covers only the first byte; after that, each read restarts the shorter
        // quiet_ms wait.
        int wait_ms = out.empty() ? first_timeout_ms : quiet_ms;
        timeval tv{wait_ms / 1000, (wait_ms % 1000) * 1000};
        if (select(child.fd + 1, &set, nullptr, nullptr, &tv) <= 0) break;
        char buffer[4096];
        ssize_t n = read(child.fd, buffer, sizeof buffer);
        // On Linux, reading the master side fails with EIO once the child has ended, so that also
        // finishes the loop.
        if (n <= 0) break;
        out.append(buffer, static_cast<size_t>(n));
        last = Clock::now();
    }
    // The final quiet wait is not part of the returned moment; with no output it is the time of
    // the call.
    return {out, last};
}

void send(const Child& child, const std::string& bytes) {
    if (write(child.fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) std::perror("write");
}

long long cpu_ns(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/schedstat");
    long long ns = 0;
    in >> ns;
    return ns;
}

long peak_kib(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    // VmHWM is the peak resident size; atol skips the blanks after the 6-character label and stops
    // before the unit.
    while (std::getline(in, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
}

long private_kib(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/smaps_rollup");
    long total = 0;
    // Tells a sum of 0 from a file that could not be read.
    bool found = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("Private_Clean:", 0) == 0 || line.rfind("Private_Dirty:", 0) == 0) {
            total += std::atol(line.c_str() + line.find(':') + 1);
            found = true;
        }
    }
    return found ? total : -1;
}

void stop(Child& child) {
    kill(child.pid, SIGTERM);
    int status = 0;
    // Blocks until the child has ended and reaps it, so read its /proc figures before calling
    // stop().
    waitpid(child.pid, &status, 0);
    close(child.fd);
}

}  // namespace qu::bench
