// Measures qu_check, start to exit, over the shipped data of the suite folder and over a
// generated vocabulary file of 30,000 pairs; its output goes to /dev/null.
#include <fcntl.h>
#include <spawn.h>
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

// The median wall time of runs of `program` on `path`, in milliseconds; -1 when it
// cannot be run or ends with a code above 1 (it could not read).
double median_run_ms(const std::string& program, const std::string& path) {
    std::vector<double> times;
    for (int i = 0; i < 9; ++i) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        std::vector<char*> argv{const_cast<char*>(program.c_str()), const_cast<char*>(path.c_str()), nullptr};
        const auto began = Clock::now();
        pid_t pid = -1;
        const int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        if (failed != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) > 1) return -1;
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - began).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void line(const char* measure, double value, const char* target) {
    std::printf("%-52s %9.2f ms %10s\n", measure, value, target);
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
    const double shipped_ms = median_run_ms(program, folder);
    const double large_ms = median_run_ms(program, large);
    std::remove(large.c_str());
    rmdir(scratch);

    std::printf("qu_check, start to exit (median of 9)\n\n");
    std::printf("%-52s %12s %10s\n", "measure", "value", "target");
    line("  the shipped data of the suite folder", shipped_ms, "<= 50 ms");
    line("  one vocabulary file of 30,000 pairs", large_ms, "<= 100 ms");
    return shipped_ms < 0 || large_ms < 0 ? 1 : 0;
}
