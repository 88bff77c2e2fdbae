// SPDX-License-Identifier: GPL-3.0-or-later
#include "testing/tmux_session.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace qu::testing {
namespace {

// Drives a program inside a private tmux server by running the tmux client as a shell command for
// each action. TmuxSession::tmux quotes the arguments and adds the session's socket name, and
// run_command returns what the client printed, so a failed tmux command shows up as missing text,
// not as an error. The waits capture or query the pane again through poll_until until a condition
// holds or time runs out. recorded_output reads a file instead, so record_output has to come
// first. The free functions copy suite programs and look processes up in /proc.
std::string quoted(const std::string& arg) {
    std::string out = "'";
    for (char c : arg) {
        // A single quote cannot be escaped inside single quotes, so the quoting is closed, an
        // escaped quote added and the quoting reopened: it's becomes 'it'\''s'.
        if (c == '\'')
            out += "'\\''";
        else
            out += c;
    }
    return out + "'";
}

// Reads until the command closes its output. The exit status is dropped; only a pipe that cannot
// be opened throws.
std::string run_command(const std::string& command) {
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("cannot run " + command);
    char buffer[4096];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
    ::pclose(pipe);
    return output;
}

template <typename Done>
bool poll_until(double timeout_seconds, Done done) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeout_seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
    }
    // One last try after the deadline, so `done` runs at least once even with a timeout of 0, and
    // a condition met during the last sleep still counts.
    return done();
}

}  // namespace

std::string suite_folder() { return QUINTARO_SUITE_FOLDER; }

bool copy_program(const std::string& name, const std::string& folder) {
    std::error_code error;
    std::filesystem::copy_file(suite_folder() + "/" + name, folder + "/" + name,
                               std::filesystem::copy_options::skip_existing, error);
    // copy_file returns false without an error when it skips an existing file, so success is
    // judged by the error code and the file being there, not by its result.
    return !error && std::filesystem::exists(folder + "/" + name);
}

int child_of(int parent) {
    std::ifstream children("/proc/" + std::to_string(parent) + "/task/" + std::to_string(parent) + "/children");
    // Stays 0 when the list is empty or cannot be opened, which is the "no child" answer.
    int pid = 0;
    children >> pid;
    return pid;
}

bool process_ended(int pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    // No readable stat line means the process is gone.
    if (!std::getline(stat, text)) return true;
    // The state letter follows the name in parentheses: in "42 (sh) Z" the match is at 6 and the
    // letter at 8.
    auto state = text.find(") ");
    return state != std::string::npos && state + 2 < text.size() && text[state + 2] == 'Z';
}

TmuxSession::TmuxSession(const std::string& program, const std::string& directory, int columns, int rows,
                         const std::map<std::string, std::string>& environment)
    : rows_(rows) {
    static int counter = 0;
    // The process id keeps test binaries running side by side apart, and the counter keeps
    // sessions within one binary apart, so each has its own server.
    socket_ = "quintaro-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
    // With exec the shell is replaced by env and then by the program, so the pane's process id and
    // exit status are the program's own.
    std::string command = "cd " + quoted(directory) + " && exec env TERM=xterm-256color LANG=C.UTF-8 LC_ALL=C.UTF-8";
    // These come after the defaults, and env lets the later assignment win, so a test can override
    // TERM or the locale.
    for (const auto& [name, value] : environment) command += " " + quoted(name + "=" + value);
    command += " " + quoted(program);
    // The options are set before the pane starts, so a program that ends at once keeps its pane.
    tmux({"-f",
          "/dev/null",
          "start-server",
          ";",
          "set-option",
          "-g",
          "remain-on-exit",
          "on",
          ";",
          "set-option",
          "-g",
          "status",
          "off",
          ";",
          "new-session",
          "-d",
          "-x",
          std::to_string(columns),
          "-y",
          std::to_string(rows),
          "sh",
          "-c",
          command});
    // resize-window also puts the window into manual sizing, so it keeps this size.
    tmux({"resize-window", "-x", std::to_string(columns), "-y", std::to_string(rows)});
}

// A destructor that throws while a failed assertion unwinds would end the whole test
// binary: a server that cannot be stopped is left to end with its last pane.
TmuxSession::~TmuxSession() {
    try {
        tmux({"kill-server"});
    } catch (...) {}
}

std::string TmuxSession::tmux(const std::vector<std::string>& args) const {
    std::string command = "tmux -L " + quoted(socket_);
    for (const auto& a : args) command += " " + quoted(a);
    // Error output is discarded; callers see an empty string when the server or pane is gone.
    return run_command(command + " 2>/dev/null");
}

void TmuxSession::send_keys(const std::vector<std::string>& key_names) {
    std::vector<std::string> args = {"send-keys", "-t", "0"};
    args.insert(args.end(), key_names.begin(), key_names.end());
    tmux(args);
}

// With -l the text is typed as it stands: "Enter" sends five letters, not the key.
void TmuxSession::send_text(const std::string& literal_utf8) { tmux({"send-keys", "-t", "0", "-l", literal_utf8}); }

void TmuxSession::send_bytes(const std::string& bytes) {
    std::vector<std::string> args = {"send-keys", "-t", "0", "-H"};
    // Unsigned, so that 0xE9 prints as "e9"; a negative char would widen to ffffffe9 and be cut to
    // "ff".
    for (unsigned char b : bytes) {
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02x", b);
        args.emplace_back(hex);
    }
    tmux(args);
}

// -N keeps trailing blanks in the capture, and -e adds the colour sequences.
std::string TmuxSession::capture(bool escapes) const {
    if (escapes) return tmux({"capture-pane", "-p", "-e", "-N", "-t", "0"});
    return tmux({"capture-pane", "-p", "-N", "-t", "0"});
}

std::vector<std::string> TmuxSession::rows() const {
    std::vector<std::string> lines;
    std::string text = capture();
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        while (!line.empty() && line.back() == ' ') line.pop_back();
        lines.push_back(line);
        // Steps over the newline, so a final one adds no extra row: "a\nb\n" gives two lines.
        start = end + 1;
    }
    // Pads but never cuts: 3 captured lines in a 25-row pane become 25, while 30 lines would stay
    // 30.
    lines.resize(static_cast<std::size_t>(std::max(rows_, static_cast<int>(lines.size()))));
    return lines;
}

std::string TmuxSession::wait_stable(double timeout_seconds) const {
    std::string last = capture();
    poll_until(timeout_seconds, [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
        std::string now = capture();
        bool same = now == last;
        // Updated even when the captures differ, so the next pass compares with the newest one and
        // a timeout still returns the latest screen.
        last = now;
        return same;
    });
    return last;
}

bool TmuxSession::wait_for_text(const std::string& text, double timeout_seconds) const {
    bool found = poll_until(timeout_seconds, [&] { return capture().find(text) != std::string::npos; });
    // The text may vanish while the screen settles, hence the second look below. Settling can add
    // about 2 seconds to the caller's timeout.
    if (found) wait_stable(2);
    return found && capture().find(text) != std::string::npos;
}

bool TmuxSession::wait_until_gone(const std::string& text, double timeout_seconds) const {
    return poll_until(timeout_seconds, [&] { return capture().find(text) == std::string::npos; });
}

std::optional<int> TmuxSession::wait_for_exit(double timeout_seconds) const {
    std::optional<int> code;
    poll_until(timeout_seconds, [&] {
        std::string state =
            tmux({"display-message", "-p", "-t", "0", "#{pane_dead}:#{pane_dead_status}:#{pane_dead_signal}"});
        int dead = 0, status = -1, signal = -1;
        // A running program gives "0::", where only the first number is read and the wait goes on.
        // "1:3:" gives exit code 3. "1::9" leaves status at -1, and the second pattern below reads
        // signal 9 as 137, the shell's 128 + signal.
        if (std::sscanf(state.c_str(), "%d:%d:%d", &dead, &status, &signal) < 1 || dead != 1) return false;
        if (status >= 0)
            code = status;
        else if (std::sscanf(state.c_str(), "%d::%d", &dead, &signal) == 2)
            code = 128 + signal;
        if (!code) {
            // Dead without a status: the pane's SIGCHLD can be lost while tmux's utempter
            // helper holds its own handler, leaving the program unreaped. Another one makes
            // the server reap it.
            std::string server = tmux({"display-message", "-p", "#{pid}"});
            // atoi gives 0 for an empty reply, and kill with 0 would signal the test's own process
            // group.
            if (int pid = std::atoi(server.c_str()); pid > 0) ::kill(pid, SIGCHLD);
        }
        return code.has_value();
    });
    return code;
}

void TmuxSession::resize(int columns, int rows) {
    tmux({"resize-window", "-x", std::to_string(columns), "-y", std::to_string(rows)});
    // rows() pads to this height, so it has to follow the pane.
    rows_ = rows;
}

void TmuxSession::record_output(const std::string& file) {
    // Remembered for recorded_output. The shell appends, so bytes already in the file stay in
    // front.
    recording_ = file;
    tmux({"pipe-pane", "-t", "0", "cat >> " + quoted(file)});
}

std::string TmuxSession::recorded_output() const {
    std::ifstream in(recording_, std::ios::binary);
    std::string output;
    char buffer[4096];
    // A short final block fails the read but still has bytes to keep: 5000 bytes arrive as 4096,
    // then 904 with a failed read, then 0, which ends the loop.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0)
        output.append(buffer, static_cast<std::size_t>(in.gcount()));
    return output;
}

int TmuxSession::pane_pid() const {
    std::string pid = tmux({"display-message", "-p", "-t", "0", "#{pane_pid}"});
    // stoi stops at the newline tmux prints after the number; an empty reply would make it throw,
    // so that gives 0.
    return pid.empty() ? 0 : std::stoi(pid);
}

}  // namespace qu::testing
