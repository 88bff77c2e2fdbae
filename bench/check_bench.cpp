// SPDX-License-Identifier: GPL-3.0-or-later
// Measures qu_check, start to exit, over the shipped data of the suite folder, over a
// generated vocabulary file of 30,000 pairs and over one of 200 MB whose pairs repeat
// (millions of findings, most of them only counted); its output goes to /dev/null.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "bench/pty_child.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct RunFigures {
    double ms = -1;  // the median wall time; -1 when it cannot be run or could not read
    long peak_kib = 0;
};

// Runs `program` on `path` `runs` times.
RunFigures measure(const std::string& program, const std::string& path, int runs = 9) {
    RunFigures figures;
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        std::vector<char*> argv{const_cast<char*>(program.c_str()), const_cast<char*>(path.c_str()), nullptr};
        const auto began = Clock::now();
        pid_t pid = -1;
        const int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        struct rusage usage {};
        if (failed != 0 || wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) > 1)
            return figures;
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - began).count());
        figures.peak_kib = std::max(figures.peak_kib, usage.ru_maxrss);
    }
    std::sort(times.begin(), times.end());
    figures.ms = times[times.size() / 2];
    return figures;
}

void line(const char* measure, double value, const char* unit, const char* target) {
    std::printf("%-52s %9.2f %-2s %10s\n", measure, value, unit, target);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string suite = qu::bench::suite_folder_argument(argc, argv);
    const std::string& folder = suite;
    const std::string program = folder + "/qu_check";

    char scratch[] = "/tmp/quintaro-check-bench-XXXXXX";
    if (!mkdtemp(scratch)) return 1;
    const std::string large = std::string(scratch) + "/VOC01.DAT";
    {
        std::ofstream file(large, std::ios::binary);
        for (int i = 0; i < 30000; ++i) file << "-the word number " << i << ",la palabra nu'mero " << i << "\r\n";
    }
    const RunFigures shipped = measure(program, folder);
    const RunFigures thousands = measure(program, large);
    {
        // 200 MB: the same 1,000 pairs again and again.
        std::string block;
        for (int i = 0; i < 1000; ++i)
            block += "-the word number " + std::to_string(i) + ",la palabra " + std::to_string(i) + "\r\n";
        std::ofstream file(large, std::ios::binary);
        for (std::size_t written = 0; written < 200u * 1024 * 1024; written += block.size()) file << block;
    }
    const RunFigures huge = measure(program, large, 3);
    std::remove(large.c_str());
    rmdir(scratch);

    std::printf("qu_check, start to exit (median of 9; of 3 for 200 MB)\n\n");
    std::printf("%-52s %12s %10s\n", "measure", "value", "target");
    line("  the shipped data of the suite folder", shipped.ms, "ms", "<= 50 ms");
    line("  one vocabulary file of 30,000 pairs", thousands.ms, "ms", "<= 100 ms");
    line("  one vocabulary file of 200 MB of repeated pairs", huge.ms, "ms", "<= 5000 ms");
    line("    its peak memory", static_cast<double>(huge.peak_kib) / 1024.0, "MB", "<= 50 MB");
    return shipped.ms < 0 || thousands.ms < 0 || huge.ms < 0 ? 1 : 0;
}
