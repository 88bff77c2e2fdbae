// SPDX-License-Identifier: GPL-3.0-or-later
// The test double of the terminal: a simulated clock that waits advance instead of
// sleeping, and a key script. Keys of the script arrive one at a time whenever the
// program waits for a key; timed keys arrive when the clock reaches their moment (typed
// ahead, or during a pause). Checks in the script run at the program's next key wait and
// see the screen as it is then. A key wait with nothing left to give throws
// ScriptExhausted with the screen, so a test fails instead of hanging.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"

namespace qu {

struct ScriptExhausted {
    std::string message;
};

struct ChildCall {
    std::string path;
    std::string directory;
    std::uint8_t attribute = 0;
};

class VirtualBackend : public Backend {
public:
    explicit VirtualBackend(LocalTime start = {});

    // The script. `type` takes one key per byte ("\r" is Return).
    VirtualBackend& type(std::string_view keys);
    VirtualBackend& type_utf8(std::string_view text);  // UTF-8 text as code page 437 keys
    VirtualBackend& press_extended(std::uint8_t scan_code);
    VirtualBackend& check(std::function<void(const TextScreen&)> at_next_key_wait);
    // A check that runs at the program's next pause (a wait for time alone, as in
    // pause_seconds and delay_ms) and sees what stands on the screen during it. It keeps
    // its place in the script: a key wait reached before the pause fails the test.
    VirtualBackend& check_during_pause(std::function<void(const TextScreen&)> during_next_pause);
    // Keys that arrive `after` hundredths from the start of the run.
    VirtualBackend& type_at(Centis after, std::string_view keys);

    // The first scripted check the program has not reached, described by its place in the
    // script and the keys scripted before it; empty when every check has run. A run that
    // ends with a check left proves nothing that the check claims.
    std::string first_unrun_check() const;

    // What a started child does: by default it "runs" when its file exists and answers
    // DOS error 2 when it does not.
    std::function<ChildResult(const ChildCall&, TextScreen&)> child_handler;
    std::vector<ChildCall> children;

    Centis elapsed() const { return now_; }
    bool was_shut_down() const { return shut_down_; }
    int shut_down_code() const { return shut_down_code_; }
    const std::string& shut_down_message() const { return shut_down_message_; }
    // How often keys typed beyond the full keyboard buffer rang the bell.
    int overflow_bells() const { return overflow_bells_; }
    int key_waits() const { return key_waits_; }

    void wait(const TextScreen& screen, KeyBuffer& keys, std::optional<Centis> deadline, bool until_key) override;
    Centis monotonic_now() override { return now_; }
    bool shows_colours() override { return colours_shown; }
    bool colours_shown = true;  // false: a terminal without colours
    LocalTime local_time() override;
    ChildResult run_child(const TextScreen& screen, const std::string& path, const std::string& directory) override;
    void shut_down(int exit_code, const std::string& message) override {
        shut_down_ = true;
        shut_down_code_ = exit_code;
        shut_down_message_ = message;
    }

private:
    struct Step {
        std::string bytes;  // one key: one byte, or 0 and a scan code
        std::function<void(const TextScreen&)> check;
        bool during_pause = false;
        std::string description;  // of a check: which one, after which keys
    };
    void add_check(std::function<void(const TextScreen&)> check, bool during_pause);
    struct TimedKey {
        Centis at;
        std::uint8_t code;
    };
    void deliver_timed(KeyBuffer& keys, bool one_key);

    LocalTime start_;
    Centis now_ = 0;
    std::deque<Step> steps_;
    std::deque<TimedKey> timed_;
    bool shut_down_ = false;
    int shut_down_code_ = 0;
    std::string shut_down_message_;
    int overflow_bells_ = 0;
    int key_waits_ = 0;
    long idle_polls_ = 0;
    int checks_scripted_ = 0;
    std::string keys_since_check_;  // as the test wrote them, for the next check's description
};

}  // namespace qu
