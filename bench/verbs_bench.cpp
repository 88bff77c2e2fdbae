// SPDX-License-Identifier: GPL-3.0-or-later
// Measures the two verb drills in an 80x25 pseudo-terminal: start to the first menu, the
// bytes of that screen, the time from Return on the menu to the first question on the
// shipped data, QU_TIEMP's countdown (bytes per change of the picture, CPU over four
// seconds), and a generated file of 500 verbs: the time to read it and the peak memory.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <sys/select.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "bench/pty_child.h"

namespace {

using namespace qu::bench;

double ms_between(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Waits until `text` has come, or `timeout_ms` passed; returns the moment of the bytes
// that completed it (or nothing).
std::optional<Clock::time_point> read_until_text(const Child& child, std::string& seen, const std::string& text,
                                                 int timeout_ms = 5000) {
    auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
    while (seen.find(text) == std::string::npos) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return std::nullopt;
        fd_set set;
        FD_ZERO(&set);
        FD_SET(child.fd, &set);
        timeval tv{static_cast<time_t>(left / 1000), static_cast<suseconds_t>((left % 1000) * 1000)};
        if (select(child.fd + 1, &set, nullptr, nullptr, &tv) <= 0) return std::nullopt;
        char buffer[4096];
        ssize_t n = read(child.fd, buffer, sizeof buffer);
        if (n <= 0) return std::nullopt;
        seen.append(buffer, static_cast<size_t>(n));
    }
    return Clock::now();
}

struct Program {
    std::string file;          // qu_tiemp, qu_conju
    std::string title;         // of its menu
    std::string after_return;  // what the screen shows once the verbs are read
    const char* first_screen;  // what that screen is, for the report
};

struct StartFigures {
    double menu_ms = 0;
    std::size_t menu_bytes = 0;
};

StartFigures measure_start(const std::string& path, const std::string& directory) {
    StartFigures f;
    std::vector<double> times;
    for (int i = 0; i < 7; ++i) {
        Child child = start({path}, directory);
        auto [screen, at] = read_until_quiet(child, 150);
        times.push_back(ms_between(child.started, at));
        if (i == 0) f.menu_bytes = screen.size();
        stop(child);
    }
    f.menu_ms = median(times);
    return f;
}

struct ReturnFigures {
    double first_question_ms = -1;
    long peak_kib = -1;
};

// Return on the menu until the test's first screen has come, the median of `runs` starts.
ReturnFigures measure_return(const std::string& path, const std::string& directory, const Program& program,
                             int runs = 5) {
    ReturnFigures f;
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        Child child = start({path}, directory);
        read_until_quiet(child, 150);
        std::string seen;
        auto sent = Clock::now();
        send(child, "\r");
        auto done = read_until_text(child, seen, program.after_return);
        if (done) {
            // The whole screen is sent in one go; take the end of that burst.
            auto rest = read_until_quiet(child, 50, 50);
            times.push_back(ms_between(sent, rest.first.empty() ? *done : rest.second));
        }
        f.peak_kib = std::max(f.peak_kib, peak_kib(child.pid));
        stop(child);
    }
    if (!times.empty()) f.first_question_ms = median(times);
    return f;
}

struct CountdownFigures {
    std::size_t changes = 0;
    std::size_t most_bytes = 0;
    double cpu_ms = 0;
};

// QU_TIEMP with 4 seconds to answer: the pictures of the first question's countdown.
CountdownFigures measure_countdown(const std::string& path, const std::string& directory) {
    CountdownFigures f;
    Child child = start({path}, directory);
    read_until_quiet(child, 150);
    send(child, "7");
    read_until_quiet(child, 150);
    send(child, "4\r");
    read_until_quiet(child, 150);
    send(child, "\r");
    read_until_quiet(child, 150);
    auto go = Clock::now();
    send(child, "g");
    // The question with the countdown's first picture, then the changes of the picture.
    read_until_quiet(child, 40);
    long long cpu_before = cpu_ns(child.pid);
    std::vector<std::size_t> bursts;
    Clock::time_point last{};
    while (ms_between(go, Clock::now()) < 3950) {
        auto left = static_cast<long>(3950 - ms_between(go, Clock::now()));
        fd_set set;
        FD_ZERO(&set);
        FD_SET(child.fd, &set);
        timeval tv{left / 1000, (left % 1000) * 1000};
        if (select(child.fd + 1, &set, nullptr, nullptr, &tv) <= 0) break;
        char buffer[4096];
        ssize_t n = read(child.fd, buffer, sizeof buffer);
        if (n <= 0) break;
        auto now = Clock::now();
        if (bursts.empty() || now - last > std::chrono::milliseconds(60)) bursts.push_back(0);
        bursts.back() += static_cast<std::size_t>(n);
        last = now;
    }
    // Up to the deadline: the last change comes with it.
    while (ms_between(go, Clock::now()) < 4050) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    f.cpu_ms = static_cast<double>(cpu_ns(child.pid) - cpu_before) / 1e6;
    stop(child);
    f.changes = bursts.size();
    for (std::size_t bytes : bursts) f.most_bytes = std::max(f.most_bytes, bytes);
    return f;
}

// 500 verbs of seven lines, forms in accent notation as the shipped files write them.
void write_generated_verbs(const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    const char* const endings[6][6] = {
        {"o", "as", "a", "amos", "a'is", "an"},
        {"e'", "aste", "o'", "amos", "asteis", "aron"},
        {"aba", "abas", "aba", "a'bamos", "abais", "aban"},
        {"are'", "ara's", "ara'", "aremos", "are'is", "ara'n"},
        {"ari'a", "ari'as", "ari'a", "ari'amos", "ari'ais", "ari'an"},
        {"e", "es", "e", "emos", "e'is", "en"},
    };
    const char* const labels[6] = {"(pres)", "(pret)", "(imperf)", "(fut)", "(cond)", "(subj)"};
    for (int v = 1; v <= 500; ++v) {
        const std::string stem = "verb" + std::to_string(v) + "ific";
        out << stem << "ar, to test " << v << ", L" << (v % 4 + 1) << "\r\n";
        for (int t = 0; t < 6; ++t) {
            out << labels[t];
            for (int p = 0; p < 6; ++p) out << (p ? ", " : " ") << stem << endings[t][p];
            out << "\r\n";
        }
        out << "\r\n";
    }
}

bool have_dialog() { return std::system("command -v dialog >/dev/null 2>&1") == 0; }

double dialog_menu_ms(const std::string& directory) {
    std::vector<std::string> argv = {"dialog", "--menu", "SPANISH VERBS", "20", "60", "8"};
    for (int i = 1; i <= 8; ++i) {
        argv.push_back(std::to_string(i));
        argv.push_back("Item number " + std::to_string(i));
    }
    std::vector<double> times;
    for (int i = 0; i < 7; ++i) {
        Child child = start(argv, directory);
        times.push_back(ms_between(child.started, read_until_quiet(child, 150).second));
        stop(child);
    }
    return median(times);
}

void row(const char* measure, const std::string& value, const char* target) {
    std::printf("%-52s %12s %12s\n", measure, value.c_str(), target);
}

std::string fixed(double value, const char* unit, int decimals = 1) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f %s", decimals, value, unit);
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string suite = suite_folder_argument(argc, argv);
    const std::string& folder = suite;
    char generated[] = "/tmp/quintaro-verbs-XXXXXX";
    if (!mkdtemp(generated)) return 1;
    const std::string generated_file = std::string(generated) + "/QCJ01.DAT";
    write_generated_verbs(generated_file);
    const double dialog_ms = have_dialog() ? dialog_menu_ms(generated) : -1;

    const Program programs[] = {
        {"qu_tiemp", "SPANISH VERB TENSES", "PRESS A KEY TO BEGIN", "start screen"},
        {"qu_conju", "SPANISH VERBS", "Left:", "first question"},
    };
    for (const Program& program : programs) {
        const std::string path = folder + "/" + program.file;
        StartFigures start_figures = measure_start(path, folder);
        ReturnFigures shipped = measure_return(path, folder, program);
        ReturnFigures five_hundred = measure_return(path, generated, program);

        std::printf("\n%s in an 80x25 pseudo-terminal (TERM=xterm-256color)\n\n", program.title.c_str());
        std::printf("%-52s %12s %12s\n", "measure", "value", "target");
        row("start to first complete menu (median)", fixed(start_figures.menu_ms, "ms"),
            dialog_ms < 0 ? "-" : ("<= " + fixed(dialog_ms, "ms") + " (dialog)").c_str());
        row("bytes written for the first screen", std::to_string(start_figures.menu_bytes) + " B", "<= 1700 B");
        const std::string to_first = std::string("Return to the ") + program.first_screen;
        row((to_first + ", shipped data (median)").c_str(), fixed(shipped.first_question_ms, "ms", 2), "<= 5 ms");
        row((to_first + ", 500 verbs (median)").c_str(), fixed(five_hundred.first_question_ms, "ms", 2), "<= 20 ms");
        row("peak memory with 500 verbs read", fixed(static_cast<double>(five_hundred.peak_kib) / 1024.0, "MB", 2),
            "<= 6 MB");
        if (program.file == "qu_tiemp") {
            CountdownFigures countdown = measure_countdown(path, folder);
            row("countdown of 4 s: changes of the picture sent", std::to_string(countdown.changes), "-");
            row("countdown: bytes per change, the most", std::to_string(countdown.most_bytes) + " B", "<= 12 B");
            row("countdown: CPU over 4 seconds, first picture drawn", fixed(countdown.cpu_ms, "ms", 2), "<= 3 ms");
        }
    }
    if (!have_dialog()) std::printf("\n(dialog is not installed: no comparison)\n");
    std::remove(generated_file.c_str());
    rmdir(generated);
    return 0;
}
