// SPDX-License-Identifier: GPL-3.0-or-later
// The real backend: the screen model mirrored to the terminal with ncursesw, keys and
// time from the terminal and the system, child programs with POSIX spawn.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/backend.h"

namespace qu {

class TerminalBackend : public Backend {
public:
    // Takes over the terminal; throws ProgramEnd with a one-line message, before writing
    // anything to it, when it cannot be used: standard input or output not a terminal,
    // no usable locale, or a terminal that cannot address its cursor.
    TerminalBackend();
    ~TerminalBackend() override;
    TerminalBackend(const TerminalBackend&) = delete;
    TerminalBackend& operator=(const TerminalBackend&) = delete;

    void wait(const TextScreen& screen, KeyBuffer& keys, std::optional<Centis> deadline, bool until_key) override;
    Centis monotonic_now() override;
    LocalTime local_time() override;
    bool shows_colours() override;
    ChildResult run_child(const TextScreen& screen, const std::string& path, const std::string& directory) override;
    void shut_down(int exit_code, const std::string& message) override;

private:
    void take_terminal();
    // Shows the screen or the size notice; the program's clock stands still while the
    // notice hides the screen.
    void present(const TextScreen& screen);
    // Reads what the terminal sent, waiting up to `timeout_ms` for it (0: only what is
    // typed already), and hands the keys it completes to `keys`; true when the terminal
    // sent something, even a byte that made no key.
    bool read_input(const TextScreen& screen, KeyBuffer& keys, int timeout_ms);
    void deliver(KeyBuffer& keys);
    // Waits up to `timeout_ms` for input; true when standard input is readable. Ends the
    // program when the terminal hangs up or the launcher that started us has ended.
    bool wait_for_input(int timeout_ms);
    void check_signals();
    // After a Ctrl-Z: gives the terminal back, stops until continued, and shows the
    // screen again; the program's clock does not run meanwhile.
    void stop_if_asked(const TextScreen& screen);

    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace qu
