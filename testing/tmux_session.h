// SPDX-License-Identifier: GPL-3.0-or-later
// The real programs in a real terminal: a private tmux server per session, the program
// as the pane's command at a fixed size, TERM and locale; keys sent as tmux key names,
// literal text or raw bytes; the screen read with capture-pane. Waits poll the pane
// until the expected text is there and two captures agree, always with a deadline.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qu::testing {

// The folder the build lays the runnable suite out in.
std::string suite_folder();
// Copies program `name` of the suite folder into `folder`, unless it is there already;
// false when it cannot. A copy, not a link: a program looks for the others beside its
// own file, links followed.
bool copy_program(const std::string& name, const std::string& folder);

// The first child process of `parent`, or 0.
int child_of(int parent);
// True when `pid` has ended (gone, or a zombie nobody has reaped yet).
bool process_ended(int pid);

class TmuxSession {
public:
    // Starts `program` (a path) in `directory`, with `environment` added.
    TmuxSession(const std::string& program, const std::string& directory, int columns = 80, int rows = 25,
                const std::map<std::string, std::string>& environment = {});
    ~TmuxSession();
    TmuxSession(const TmuxSession&) = delete;
    TmuxSession& operator=(const TmuxSession&) = delete;

    void send_keys(const std::vector<std::string>& key_names);  // "Enter", "C-c", "Left", "F1"
    void send_text(const std::string& literal_utf8);
    void send_bytes(const std::string& bytes);  // raw bytes, escape sequences included

    // The visible pane, one line per row; with `escapes`, with colour sequences.
    std::string capture(bool escapes = false) const;
    // One string per row of the pane, trailing blanks removed; rows a failed or short
    // capture lacks are empty, so a test comparing them fails instead of indexing past
    // the end.
    std::vector<std::string> rows() const;
    // Waits until `text` is on the screen and the screen has settled; false on timeout.
    bool wait_for_text(const std::string& text, double timeout_seconds = 10) const;
    bool wait_until_gone(const std::string& text, double timeout_seconds = 10) const;
    // Waits until two captures in a row agree.
    std::string wait_stable(double timeout_seconds = 10) const;
    // The program's exit code once it has ended, or nothing on timeout.
    std::optional<int> wait_for_exit(double timeout_seconds = 10) const;
    void resize(int columns, int rows);
    // From now on every byte the program writes to the terminal is kept in `file`, so a
    // test can tell that a screen never showed without waiting out the time it would stand.
    void record_output(const std::string& file);
    // What has been recorded so far.
    std::string recorded_output() const;
    // The program's process id (while it runs).
    int pane_pid() const;

private:
    std::string tmux(const std::vector<std::string>& args) const;
    std::string socket_;
    int rows_;
    std::string recording_;
};

}  // namespace qu::testing
