// The real backend: the screen model mirrored to the terminal with ncursesw, keys and
// time from the terminal and the system, child programs with POSIX spawn.
#pragma once

#include <map>
#include <memory>

#include "platform/backend.h"

namespace qu {

class TerminalBackend : public Backend {
public:
    // Takes over the terminal; throws ProgramEnd with a message when it cannot be used.
    TerminalBackend();
    ~TerminalBackend() override;
    TerminalBackend(const TerminalBackend&) = delete;
    TerminalBackend& operator=(const TerminalBackend&) = delete;

    void wait(const TextScreen& screen, KeyBuffer& keys, std::optional<Centis> deadline,
              bool until_key) override;
    Centis monotonic_now() override;
    LocalTime local_time() override;
    ChildResult run_child(const TextScreen& screen, const std::string& path,
                          const std::string& directory) override;
    void shut_down() override;

private:
    void present(const TextScreen& screen);
    void show_size_notice(int rows, int columns);
    // Reads at most one key, waiting up to `timeout_ms` (0: only what is typed); true
    // when something arrived.
    bool read_one(const TextScreen& screen, KeyBuffer& keys, int timeout_ms);
    void check_signals();
    void check_input_closed();
    short colour_pair(std::uint8_t attribute);

    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace qu
