// SPDX-License-Identifier: GPL-3.0-or-later
// The platform every routine draws on: the text screen, the keyboard with DOS semantics,
// the clock, the files and child programs. One Platform is made by a program's main (or
// by a test) and passed by reference; nothing of it lives in a global.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/files.h"
#include "platform/memory.h"
#include "platform/text_screen.h"

namespace qu {

// Thrown to end the program; caught by run_program, which turns it into the exit code.
struct ProgramEnd {
    int exit_code = 0;
    std::string message;  // shown on standard error after the terminal is restored
};

class Platform {
public:
    // `directory` is the native folder that is current at start.
    Platform(Backend& backend, std::string directory, std::uint8_t start_attribute);

    TextScreen screen;
    FileSystem files;
    MemoryBudget memory;

    // Keyboard. An extended key is read as 0, then its scan code. Keys typed while the
    // program does not read them wait in a buffer of 15 (see KeyBuffer).
    bool key_pressed();
    std::uint8_t read_key();
    void discard_keys();
    // Reads a line echoed at the cursor, Backspace editing, ended by Return (which moves
    // the cursor to the start of the next row). The echo ends one column before the end
    // of the row; keys typed beyond it, extended keys and control codes are ignored.
    std::string read_line();

    // Clock.
    Centis now();
    LocalTime local_time();
    // Sleeps until the clock reaches `deadline`; keys typed meanwhile stay buffered.
    void wait_until(Centis deadline);
    void delay_ms(int milliseconds);
    // Waits for a key or the deadline, whichever comes first; true when a key is waiting.
    bool wait_for_key_until(Centis deadline);

    ChildResult run_child(const std::string& native_path);

    [[noreturn]] void end_program(int exit_code);
    [[noreturn]] void fail(const std::string& message, int exit_code = 1);

    Backend& backend() { return backend_; }

private:
    Backend& backend_;
    KeyBuffer keys_;
};

// Runs a whole program: calls `program`, and when it ends (normally, through
// end_program or through a failure) restores the terminal, prints any message and
// returns the exit code.
int run_program(Platform& platform, const std::function<void(Platform&)>& program);

}  // namespace qu
