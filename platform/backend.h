// SPDX-License-Identifier: GPL-3.0-or-later
// What differs between the real terminal and the test double: showing the screen,
// where keys and time come from, and starting other programs. Everything else of the
// platform is shared code on top of these few calls.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/clock.h"
#include "platform/key_buffer.h"
#include "platform/text_screen.h"

namespace qu {

// How a child program ended, or why it could not be started.
struct ChildResult {
    int dos_error = 0;  // 0 started; 2 file not found, 5 access denied, 8 no memory, 11 bad format
    int exit_code = 0;  // meaningful when dos_error is 0
};

class Backend {
public:
    virtual ~Backend() = default;

    // Shows the screen, then collects keys into `keys` until the monotonic clock passes
    // `deadline` or, when `until_key` is set, until the buffer holds a key: a wait for a
    // key takes one key at a time from the terminal, so keys read as they come are never
    // dropped. With neither a deadline nor `until_key` it only takes the keys already
    // typed, without showing.
    virtual void wait(const TextScreen& screen, KeyBuffer& keys, std::optional<Centis> deadline, bool until_key) = 0;
    // The program's clock; a backend may hold it still while the program cannot be seen.
    virtual Centis monotonic_now() = 0;
    virtual LocalTime local_time() = 0;

    // Shows the screen, then runs `path` (a native executable, already resolved) in
    // `directory` with no arguments and the screen's current colours, handing the
    // terminal over and taking it back; the screen is shown again afterwards.
    virtual ChildResult run_child(const TextScreen& screen, const std::string& path, const std::string& directory) = 0;

    // Whether the terminal shows colours at all; a screen in colours is shown in the
    // terminal's own where it does not.
    virtual bool shows_colours() { return true; }

    // Called once when the program ends with `exit_code`, before `message` (if any) goes
    // to standard error.
    virtual void shut_down(int exit_code, const std::string& message) = 0;
};

}  // namespace qu
