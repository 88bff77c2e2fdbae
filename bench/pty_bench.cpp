// SPDX-License-Identifier: GPL-3.0-or-later
// Measures a program of the suite in a pseudo-terminal of 80 x 25 with
// TERM=xterm-256color: time to its first complete screen, bytes written for it, bytes for
// one typed character, CPU used while it waits for a key, and peak memory, for the build
// with shared libraries and, side by side, one with them linked in. Where `dialog` is
// installed, its nine-item menu is measured in the same run for comparison.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <pty.h>
#include <signal.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "bench/pty_child.h"

namespace {

using namespace qu::bench;

struct Figures {
    std::string program;
    double first_screen_ms = 0;
    size_t first_screen_bytes = 0;
    std::optional<size_t> typed_char_bytes;
    std::optional<double> idle_cpu_ms;
    std::optional<long> peak_kib;
    std::optional<long> private_kib;
};

Figures measure_drill(const std::string& program, const std::string& directory) {
    Figures f;
    Child child = start({program}, directory);
    auto [screen, at] = read_until_quiet(child, 300);
    f.first_screen_ms = std::chrono::duration<double, std::milli>(at - child.started).count();
    f.first_screen_bytes = screen.size();

    long long before = cpu_ns(child.pid);
    std::this_thread::sleep_for(std::chrono::seconds(3));
    f.idle_cpu_ms = static_cast<double>(cpu_ns(child.pid) - before) / 1e6;

    if (write(child.fd, "2", 1) != 1) std::perror("write");  // start the quiz
    read_until_quiet(child, 300);
    if (write(child.fd, "s", 1) != 1) std::perror("write");
    f.typed_char_bytes = read_until_quiet(child, 300).first.size();
    f.peak_kib = peak_kib(child.pid);
    f.private_kib = private_kib(child.pid);
    stop(child);
    return f;
}

Figures measure_dialog(const std::string& directory, const std::vector<std::string>& argv) {
    Figures f;
    Child child = start(argv, directory);
    auto [screen, at] = read_until_quiet(child, 300);
    f.first_screen_ms = std::chrono::duration<double, std::milli>(at - child.started).count();
    f.first_screen_bytes = screen.size();
    stop(child);
    return f;
}

// The first screen's time as the median of several starts, which evens out a noisy machine.
double median_first_screen_ms(const std::vector<std::string>& argv, const std::string& directory) {
    std::vector<double> times;
    for (int i = 0; i < 7; ++i) {
        Child child = start(argv, directory);
        auto at = read_until_quiet(child, 150).second;
        times.push_back(std::chrono::duration<double, std::milli>(at - child.started).count());
        stop(child);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

std::vector<std::string> dialog_menu() {
    std::vector<std::string> argv = {"dialog", "--menu", "SPANISH DAYS", "20", "60", "9"};
    for (int i = 1; i <= 9; ++i) {
        argv.push_back(std::to_string(i));
        argv.push_back("Item number " + std::to_string(i));
    }
    return argv;
}

// The first screen's bytes in a locale, which decides the charset it is written in.
size_t first_screen_bytes(const std::string& program, const std::string& directory, const std::string& locale) {
    Child child = start({program}, directory, locale);
    size_t bytes = read_until_quiet(child, 300).first.size();
    stop(child);
    return bytes;
}

bool have_dialog() { return std::system("command -v dialog >/dev/null 2>&1") == 0; }

// The figures of one build's QU_SEMAN, started in `directory`.
Figures measure_build(const std::string& suite, const std::string& directory) {
    std::string program = suite + "/qu_seman";
    Figures drill = measure_drill(program, directory);
    drill.program = program;
    drill.first_screen_ms = median_first_screen_ms({program}, directory);
    return drill;
}

}  // namespace

// Arguments: the suite folder as built (shared libraries), and optionally a second one
// built with libstdc++, libgcc and ncursesw linked in, measured in the same run.
int main(int argc, char** argv) {
    const std::string suite = suite_folder_argument(argc, argv);
    char folder[] = "/tmp/quintaro-bench-XXXXXX";
    if (!mkdtemp(folder)) return 1;
    std::string directory = folder;

    std::vector<Figures> builds = {measure_build(suite, directory)};
    if (argc > 2) builds.push_back(measure_build(suite_folder_argument(argc - 1, argv + 1), directory));
    auto row = [&](const char* measure, const char* unit, const char* target, auto value) {
        int decimals = std::string(unit) == "B" ? 0 : 2;
        std::printf("%-44s", measure);
        for (const Figures& f : builds) std::printf(" %9.*f %-2s", decimals, value(f), unit);
        std::printf(" %12s\n", target);
    };
    std::printf("QU_SEMAN in an 80x25 pseudo-terminal (TERM=xterm-256color)\n\n");
    std::printf("%-44s %12s", "measure", "shared libs");
    if (builds.size() > 1) std::printf(" %12s", "linked in");
    std::printf(" %12s\n", "target");
    row("start to first complete menu screen (median)", "ms", have_dialog() ? "<= dialog" : "-",
        [](const Figures& f) { return f.first_screen_ms; });
    row("bytes written for the first screen", "B", "<= 1700 B",
        [](const Figures& f) { return static_cast<double>(f.first_screen_bytes); });
    // The 8-bit terminals: letters as single bytes, frames in the line-drawing set. A locale
    // that is not installed falls back to C.UTF-8's figure.
    for (const char* locale : {"es_ES.ISO-8859-1", "es_ES.ISO-8859-15"})
        row(("  the same in " + std::string(locale)).c_str(), "B", "<= 1700 B",
            [&](const Figures& f) { return static_cast<double>(first_screen_bytes(f.program, directory, locale)); });
    row("bytes written for one typed character", "B", "<= 40 B",
        [](const Figures& f) { return static_cast<double>(*f.typed_char_bytes); });
    row("CPU while waiting 3 s for a key", "ms", "<= 5 ms", [](const Figures& f) { return *f.idle_cpu_ms; });
    row("peak memory", "MB", "< 4 MB", [](const Figures& f) { return static_cast<double>(*f.peak_kib) / 1024.0; });
    row("  of it the program's own, not shared", "MB", "-",
        [](const Figures& f) { return static_cast<double>(*f.private_kib) / 1024.0; });
    if (builds.size() == 1) std::printf("(no second suite folder: no figures with the libraries linked in)\n");

    if (have_dialog()) {
        Figures dialog = measure_dialog(directory, dialog_menu());
        dialog.first_screen_ms = median_first_screen_ms(dialog_menu(), directory);
        std::printf("\ndialog --menu with nine items, same run\n");
        std::printf("%-44s %9.1f ms   ratio %.2f\n", "start to first complete screen", dialog.first_screen_ms,
                    builds[0].first_screen_ms / dialog.first_screen_ms);
        std::printf("%-44s %9zu B    ratio %.2f\n", "bytes written for the first screen", dialog.first_screen_bytes,
                    static_cast<double>(builds[0].first_screen_bytes) / static_cast<double>(dialog.first_screen_bytes));
    } else {
        std::printf("\n(dialog is not installed: no comparison)\n");
    }
    rmdir(folder);
    return 0;
}
