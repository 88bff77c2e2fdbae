// SPDX-License-Identifier: GPL-3.0-or-later
// qu_import over an Anki export of 30,000 notes (time and peak memory), and the quintaro
// command with --lists DIR against quintaro alone, start to the launcher's first screen.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/pty_child.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using qu::bench::Clock;

struct Run {
    double median_ms = -1;
    long peak_kib = -1;  // the largest of the runs
};

// `argv` run 9 times with its output to /dev/null; -1 when it cannot be run or ends with
// a code above 1 (it wrote nothing).
Run measure(const std::vector<std::string>& arguments) {
    Run run;
    std::vector<double> times;
    for (int i = 0; i < 9; ++i) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        std::vector<char*> argv;
        for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        const auto began = Clock::now();
        pid_t pid = -1;
        const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        rusage usage{};
        if (failed != 0 || wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) > 1)
            return {};
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - began).count());
        run.peak_kib = std::max(run.peak_kib, usage.ru_maxrss);
    }
    std::sort(times.begin(), times.end());
    run.median_ms = times[times.size() / 2];
    return run;
}

// An export as Anki writes it with every option on: GUID, note type and deck columns,
// HTML, tags last.
void write_anki_export(const std::string& path, int notes) {
    std::ofstream file(path, std::ios::binary);
    file << "#separator:tab\n#html:true\n#guid column:1\n#notetype column:2\n#deck column:3\n#tags column:6\n";
    for (int i = 0; i < notes; ++i)
        file << "g" << i << "x\tBasic\tSpanish::Words\tthe <b>word</b> " << i << "\tla palabra&nbsp;n&uacute;mero " << i
             << "\tvocab\n";
}

double median_first_screen_ms(const std::vector<std::string>& argv, const std::string& directory) {
    std::vector<double> times;
    for (int i = 0; i < 7; ++i) {
        qu::bench::Child child = qu::bench::start(argv, directory);
        auto at = qu::bench::read_until_quiet(child, 150).second;
        times.push_back(std::chrono::duration<double, std::milli>(at - child.started).count());
        qu::bench::stop(child);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const std::string suite = qu::bench::suite_folder_argument(argc, argv);
    char scratch_name[] = "/tmp/quintaro-import-bench-XXXXXX";
    if (!mkdtemp(scratch_name)) return 1;
    const std::string scratch = scratch_name;

    const std::string source = scratch + "/notes.txt";
    write_anki_export(source, 30000);
    const Run import = measure({suite + "/qu_import", "--force", source, "-o", scratch + "/VOC01.DAT"});

    // The quintaro command laid out as installed, the suite folder as its lib/quintaro and
    // share/quintaro, and a folder holding copies of the shipped lists for --lists.
    fs::create_directories(scratch + "/prefix/bin");
    fs::create_directories(scratch + "/prefix/lib");
    fs::copy_file(QUINTARO_SOURCE_FOLDER "/packaging/quintaro.sh", scratch + "/prefix/bin/quintaro");
    fs::permissions(scratch + "/prefix/bin/quintaro", fs::perms::owner_all);
    fs::create_directory_symlink(suite, scratch + "/prefix/lib/quintaro");
    fs::create_directories(scratch + "/prefix/share");
    fs::create_directory_symlink(suite, scratch + "/prefix/share/quintaro");
    fs::create_directories(scratch + "/lists");
    for (const auto& entry : fs::directory_iterator(suite)) {
        const std::string name = entry.path().filename().string();
        if (name.ends_with(".DAT") || name.ends_with(".CFG")) fs::copy_file(entry.path(), scratch + "/lists/" + name);
    }
    const std::string quintaro = scratch + "/prefix/bin/quintaro";
    const double alone_ms = median_first_screen_ms({quintaro}, scratch);
    const double lists_ms = median_first_screen_ms({quintaro, "--lists", "lists"}, scratch);
    fs::remove_all(scratch);

    std::printf("qu_import and quintaro --lists (medians)\n\n");
    std::printf("%-52s %12s %10s\n", "measure", "value", "target");
    std::printf("%-52s %9.2f ms %10s\n", "  qu_import of an Anki export of 30,000 notes", import.median_ms,
                "<= 150 ms");
    std::printf("%-52s %9.2f MB %10s\n", "  its peak memory", static_cast<double>(import.peak_kib) / 1024.0,
                "<= 20 MB");
    std::printf("%-52s %9.2f ms\n", "  quintaro, start to the first screen", alone_ms);
    std::printf("%-52s %9.2f ms %10s\n", "  quintaro --lists DIR, start to the first screen", lists_ms, "<= quintaro");
    return import.median_ms < 0 ? 1 : 0;
}
