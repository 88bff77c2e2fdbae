// SPDX-License-Identifier: GPL-3.0-or-later
// Measures QU_PALAB and QU_GENER in a pseudo-terminal of 80 x 25: start to the first menu,
// the bytes of that screen, Return on the menu to the first question on the shipped data,
// QU_GENER's countdown (bytes per change of the picture, CPU over four seconds), and
// QU_PALAB reading a generated file of 30,000 pairs (time to the first question, peak
// memory).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "bench/pty_child.h"

namespace {

using namespace qu::bench;

double ms_between(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Sends `keys` and returns the time until the screen they bring up is complete.
double answer_ms(const Child& child, const std::string& keys) {
    auto sent = Clock::now();
    send(child, keys);
    return ms_between(sent, read_until_quiet(child, 150).second);
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct StartFigures {
    double menu_ms = 0;
    std::size_t menu_bytes = 0;
    double first_question_ms = 0;  // Return on the menu to the first screen of the test
};

StartFigures measure_start(const std::string& program, const std::string& directory) {
    StartFigures f;
    std::vector<double> menus, questions;
    for (int i = 0; i < 7; ++i) {
        Child child = start({program}, directory);
        auto [screen, at] = read_until_quiet(child, 150);
        menus.push_back(ms_between(child.started, at));
        f.menu_bytes = screen.size();
        questions.push_back(answer_ms(child, "\r"));
        stop(child);
    }
    f.menu_ms = median(menus);
    f.first_question_ms = median(questions);
    return f;
}

struct CountdownFigures {
    std::size_t changes = 0;
    std::size_t median_bytes = 0;
    std::size_t largest_bytes = 0;
    double cpu_ms = 0;
};

// QU_GENER set to 4 seconds: the pictures of one countdown that runs out.
CountdownFigures measure_countdown(const std::string& program, const std::string& directory) {
    Child child = start({program}, directory);
    read_until_quiet(child, 150);
    answer_ms(child, "5");   // the speed menu
    answer_ms(child, "4");   // 4 seconds
    answer_ms(child, "\r");  // the introduction
    send(child, " ");
    read_until_quiet(child, 100);  // the first noun and the full countdown
    const long long cpu_before = cpu_ns(child.pid);
    const auto began = Clock::now();
    std::vector<std::size_t> bursts;
    while (ms_between(began, Clock::now()) < 3700) {
        auto burst = read_until_quiet(child, 60, 1000).first;
        if (!burst.empty()) bursts.push_back(burst.size());
    }
    CountdownFigures f;
    f.cpu_ms = static_cast<double>(cpu_ns(child.pid) - cpu_before) / 1e6;
    stop(child);
    f.changes = bursts.size();
    if (!bursts.empty()) {
        f.largest_bytes = *std::max_element(bursts.begin(), bursts.end());
        std::sort(bursts.begin(), bursts.end());
        f.median_bytes = bursts[bursts.size() / 2];
    }
    return f;
}

struct LargeFileFigures {
    double first_question_ms = 0;
    long peak_kib = 0;
};

// Writes `pairs` noun pairs to `path`; with `sparse_size` the file then grows to that
// size as a hole, which reads as zero bytes without taking space on the disk.
void write_pairs(const std::string& path, long pairs, long long sparse_size = 0) {
    {
        std::ofstream file(path, std::ios::binary);
        std::string chunk;
        for (long i = 0; i < pairs; ++i) {
            chunk += "-the word number " + std::to_string(i) + ",la palabra nu'mero " + std::to_string(i) + "\r\n";
            if (chunk.size() > (1 << 20)) {
                file << chunk;
                chunk.clear();
            }
        }
        file << chunk;
    }
    if (sparse_size > 0 && truncate(path.c_str(), sparse_size) != 0) std::perror(path.c_str());
}

// Return on the menu of `program` in `directory`, which holds one list VOC01.DAT.
LargeFileFigures measure_large_file(const std::string& program, const std::string& directory, int runs = 5) {
    LargeFileFigures f;
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        Child child = start({program}, directory);
        read_until_quiet(child, 150);
        times.push_back(answer_ms(child, "\r"));
        f.peak_kib = std::max(f.peak_kib, peak_kib(child.pid));
        stop(child);
    }
    f.first_question_ms = median(times);
    return f;
}

void line(const char* measure, double value, const char* unit, const char* target) {
    std::printf("%-52s %9.2f %-2s %10s\n", measure, value, unit, target);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string suite = suite_folder_argument(argc, argv);
    const std::string& folder = suite;
    std::printf("QU_PALAB and QU_GENER in an 80x25 pseudo-terminal, shipped data\n\n");
    std::printf("%-52s %12s %10s\n", "measure", "value", "target");
    for (const char* name : {"qu_palab", "qu_gener"}) {
        const StartFigures f = measure_start(folder + "/" + name, folder);
        std::printf("%s\n", name);
        line("  start to first complete menu (median)", f.menu_ms, "ms", "<= dialog");
        line("  bytes of the first screen", static_cast<double>(f.menu_bytes), "B", "<= 1700 B");
        line("  Return on the menu to the first test screen", f.first_question_ms, "ms", "<= 5 ms");
    }
    const CountdownFigures c = measure_countdown(folder + "/qu_gener", folder);
    std::printf("qu_gener countdown of 4 seconds\n");
    line("  changes of the picture seen", static_cast<double>(c.changes), "", "");
    line("  bytes per change (median)", static_cast<double>(c.median_bytes), "B", "<= 12 B");
    line("  bytes of the largest change", static_cast<double>(c.largest_bytes), "B", "");
    line("  CPU over the countdown", c.cpu_ms, "ms", "<= 3 ms");

    char scratch[] = "/tmp/quintaro-vocab-bench-XXXXXX";
    if (!mkdtemp(scratch)) return 1;
    const std::string list = std::string(scratch) + "/VOC01.DAT";
    write_pairs(list, 30000);
    const LargeFileFigures large = measure_large_file(folder + "/qu_palab", scratch);
    std::printf("qu_palab with one file of 30,000 pairs\n");
    line("  Return on the menu to the first question (median)", large.first_question_ms, "ms", "<= 50 ms");
    line("  peak memory", static_cast<double>(large.peak_kib) / 1024.0, "MB", "<= 12 MB");

    // Lists far larger than a pool: reading stops when the pool is full.
    const struct {
        const char* title;
        long pairs;
        long long sparse_size;
    } huge[] = {{"a file of 200 MB of pairs", 4'700'000, 0},
                {"a sparse file of 2 GB (40,000 pairs, then zero bytes)", 40'000, 2LL << 30}};
    for (const auto& each : huge) {
        write_pairs(list, each.pairs, each.sparse_size);
        for (const char* name : {"qu_palab", "qu_gener"}) {
            const LargeFileFigures f = measure_large_file(folder + "/" + name, scratch, 3);
            std::printf("%s with %s\n", name, each.title);
            line("  Return on the menu to the first question (median)", f.first_question_ms, "ms", "<= 50 ms");
            line("  peak memory", static_cast<double>(f.peak_kib) / 1024.0, "MB", "<= 12 MB");
        }
    }
    std::remove(list.c_str());
    rmdir(scratch);
    return 0;
}
