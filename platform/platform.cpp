// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/platform.h"

#include <cstdint>
#include <cstdio>
#include <exception>
#include <new>
#include <utility>

#include "platform/keys.h"

namespace qu {

// Builds the keyboard, clock and delay routines on the backend's wait call, which is handed the
// same screen and key buffer each time, so keys that arrive during a delay are there for the next
// read. end_program and fail leave by throwing ProgramEnd, so they rely on the program being run
// inside run_program, which shuts the backend down and returns the exit code.
Platform::Platform(Backend& backend, std::string directory, std::uint8_t start_attribute)
    : screen(start_attribute), files(std::move(directory)), backend_(backend) {}

bool Platform::key_pressed() {
    if (keys_.empty()) backend_.wait(screen, keys_, std::nullopt, false);
    return !keys_.empty();
}

std::uint8_t Platform::read_key() {
    while (keys_.empty()) backend_.wait(screen, keys_, std::nullopt, true);
    return keys_.take();
}

void Platform::discard_keys() {
    // Polls once before clearing, so that keys sent but not yet buffered are dropped too.
    backend_.wait(screen, keys_, std::nullopt, false);
    keys_.clear();
}

std::string Platform::read_line() {
    std::string line;
    for (;;) {
        std::uint8_t k = read_key();
        if (k == key::extended) {
            // Takes the scan code as well; left in the buffer it would be read as a typed
            // character, Up's 72 as "H".
            read_key();
        } else if (k < ' ' && k != key::enter && k != key::backspace) {
            // Escape, Tab and Ctrl letters would show as PC glyphs: they are no part of a line.
        } else if (k == key::enter) {
            screen.write(13);
            screen.write(10);
            return line;
        } else if (k == key::backspace) {
            erase_last_character(screen, line);
        } else if (line.size() < 127 && screen.cursor_column() < screen.width()) {
            // The echo stops short of the row's last column, so it never wraps or scrolls
            // the page it is typed on.
            line.push_back(static_cast<char>(k));
            screen.write(k);
        }
    }
}

Centis Platform::now() { return backend_.monotonic_now(); }

LocalTime Platform::local_time() { return backend_.local_time(); }

// Asks the clock again after each wait, so a wait that ends early cannot cut the pause short. A
// deadline already past returns at once.
void Platform::wait_until(Centis deadline) {
    while (backend_.monotonic_now() < deadline) backend_.wait(screen, keys_, deadline, false);
}

void Platform::delay_ms(int milliseconds) {
    // Rounds up to whole hundredths of a second: 55 ms gives 64 / 10 = 6, and 1 ms gives 1 rather
    // than 0.
    Centis end = now() + (milliseconds + 9) / 10;
    while (backend_.monotonic_now() < end) backend_.wait(screen, keys_, end, false);
}

// The buffer is tested before the clock, so a key already waiting gives true even after the
// deadline.
bool Platform::wait_for_key_until(Centis deadline) {
    while (keys_.empty() && backend_.monotonic_now() < deadline) backend_.wait(screen, keys_, deadline, true);
    return !keys_.empty();
}

ChildResult Platform::run_child(const std::string& native_path) {
    return backend_.run_child(screen, native_path, files.current_directory());
}

void Platform::end_program(int exit_code) { throw ProgramEnd{exit_code, {}}; }

void Platform::fail(const std::string& message, int exit_code) { throw ProgramEnd{exit_code, message}; }

int run_program(Platform& platform, const std::function<void(Platform&)>& program) {
    // The defaults stand when the program simply returns: exit code 0 and no message.
    ProgramEnd end;
    try {
        program(platform);
    } catch (const ProgramEnd& e) {
        end = e;
    } catch (const std::bad_alloc&) {
        // bad_alloc derives from std::exception, so its handler has to come first for this text to
        // be used.
        end = {1, "out of memory"};
    } catch (const std::exception& e) {
        end = {1, e.what()};
    }
    platform.backend().shut_down(end.exit_code, end.message);
    if (!end.message.empty()) std::fprintf(stderr, "%s\n", end.message.c_str());
    return end.exit_code;
}

}  // namespace qu
