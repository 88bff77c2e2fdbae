// SPDX-License-Identifier: GPL-3.0-or-later
// Measures the timed answer's countdown on the real terminal backend in a pseudo-terminal:
// the bytes sent for each change of the picture, and the CPU used over a 4-second
// countdown. Where `dialog` is installed, `dialog --pause` of 4 seconds is measured too.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/resource.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "bench/pty_child.h"

namespace {

using namespace qu::bench;

struct Burst {
    double at_ms;  // since the countdown was started
    std::size_t bytes;
};

// What the child writes over `duration_ms`, in bursts: bytes separated by less than
// `gap_ms` belong to one burst (one change of the picture).
std::vector<Burst> read_bursts(const Child& child, Clock::time_point from, int duration_ms, int gap_ms = 60) {
    std::vector<Burst> bursts;
    Clock::time_point last{};
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                        from + std::chrono::milliseconds(duration_ms) - Clock::now())
                        .count();
        if (left <= 0) break;
        fd_set set;
        FD_ZERO(&set);
        FD_SET(child.fd, &set);
        timeval tv{static_cast<time_t>(left / 1000), static_cast<suseconds_t>((left % 1000) * 1000)};
        if (select(child.fd + 1, &set, nullptr, nullptr, &tv) <= 0) break;
        char buffer[4096];
        ssize_t n = read(child.fd, buffer, sizeof buffer);
        if (n <= 0) break;
        auto now = Clock::now();
        if (bursts.empty() || now - last > std::chrono::milliseconds(gap_ms))
            bursts.push_back({std::chrono::duration<double, std::milli>(now - from).count(), 0});
        bursts.back().bytes += static_cast<std::size_t>(n);
        last = now;
    }
    return bursts;
}

bool have_dialog() { return std::system("command -v dialog >/dev/null 2>&1") == 0; }

// CPU of a whole `dialog --pause` run of 4 seconds, start-up included.
double dialog_pause_cpu_ms(const std::string& directory) {
    Child child = start({"dialog", "--pause", "agua", "10", "40", "4"}, directory);
    read_bursts(child, Clock::now(), 5000);
    rusage usage{};
    int status = 0;
    wait4(child.pid, &status, 0, &usage);
    close(child.fd);
    auto ms = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
    };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

}  // namespace

int main(int argc, char** argv) {
    std::string probe = argc > 1 ? argv[1] : "build/bench/countdown_probe";
    char resolved[4096];
    if (!realpath(probe.c_str(), resolved)) {
        std::fprintf(stderr, "no countdown probe at %s: run make first\n", probe.c_str());
        return 1;
    }
    char folder[] = "/tmp/quintaro-countdown-XXXXXX";
    if (!mkdtemp(folder)) return 1;

    Child child = start({resolved}, folder);
    read_until_quiet(child, 300);
    long long cpu_before = cpu_ns(child.pid);
    auto go = Clock::now();
    send(child, "g");
    // The countdown's own pictures, before the deadline moves the cursor back.
    std::vector<Burst> bursts = read_bursts(child, go, 3950);
    read_bursts(child, go, 4300);
    double cpu_ms = static_cast<double>(cpu_ns(child.pid) - cpu_before) / 1e6;
    send(child, "g");
    stop(child);

    std::size_t changes = bursts.empty() ? 0 : bursts.size() - 1;  // the first is the first picture
    std::size_t most = 0;
    std::size_t total = 0;
    for (std::size_t i = 1; i < bursts.size(); ++i) {
        most = std::max(most, bursts[i].bytes);
        total += bursts[i].bytes;
    }
    std::printf("\nThe timed answer's 4-second countdown in an 80x25 pseudo-terminal (TERM=xterm-256color)\n\n");
    std::printf("%-44s %12s %12s\n", "measure", "value", "target");
    std::printf("%-44s %9zu B  %12s\n", "bytes for the first picture", bursts.empty() ? 0 : bursts[0].bytes, "-");
    std::printf("%-44s %12zu %12s\n", "changes of the picture sent", changes, "8");
    std::printf("%-44s %9zu B  %12s\n", "bytes per change, the most", most, "<= 12 B");
    std::printf("%-44s %9.1f B  %12s\n", "bytes per change, on average",
                changes ? static_cast<double>(total) / static_cast<double>(changes) : 0.0, "-");
    std::printf("%-44s %9.2f ms %12s\n", "CPU over the countdown", cpu_ms, "<= 3 ms");
    if (have_dialog())
        std::printf("%-44s %9.2f ms %12s\n", "CPU of dialog --pause 4 s (whole run)", dialog_pause_cpu_ms(folder), "-");
    else
        std::printf("(dialog is not installed: no comparison)\n");
    rmdir(folder);
    return 0;
}
