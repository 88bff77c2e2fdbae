// SPDX-License-Identifier: GPL-3.0-or-later
// A program of the suite in a pseudo-terminal of 80 x 25 with TERM=xterm-256color, for
// the benchmarks and the charset tests: start it, read what it writes, look at its CPU time and memory.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace qu::bench {

using Clock = std::chrono::steady_clock;

struct Child {
    pid_t pid = -1;
    int fd = -1;
    Clock::time_point started;
};

// The suite folder named by the first argument (build/suite without one), as a full path.
// Without such a folder the benchmark ends here, asking for a build first.
std::string suite_folder_argument(int argc, char** argv);

// `locale` is the child's LANG and LC_ALL.
Child start(const std::vector<std::string>& argv, const std::string& directory, const std::string& locale = "C.UTF-8");
// Reads until nothing has come for `quiet_ms`; returns the bytes and the moment of the last one.
std::pair<std::string, Clock::time_point> read_until_quiet(const Child& child, int quiet_ms,
                                                           int first_timeout_ms = 5000);
void send(const Child& child, const std::string& bytes);
// CPU time in nanoseconds from the scheduler's own account.
long long cpu_ns(pid_t pid);
long peak_kib(pid_t pid);
// The memory that is the process's own, not shared with other processes (the pages of
// shared libraries that others map too are left out), in KiB; -1 when unknown.
long private_kib(pid_t pid);
void stop(Child& child);

}  // namespace qu::bench
