// SPDX-License-Identifier: GPL-3.0-or-later
// What the terminal sends, one character at a time, to keys. The escape sequence of a
// known key becomes that key's curses code, even when its bytes come slowly (a serial
// line, ssh over a poor link); a lone Esc becomes Esc after a moment in which nothing
// followed it; every other sequence (a terminal's answers to queries, focus reports,
// bracketed-paste markers, mouse reports, strings) is dropped whole, so none of it ever
// reaches an answer. A pure routine: the caller gives the time each character came.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qu {

// What `translate_key` takes: a curses key code, or a character.
struct TerminalKey {
    bool function_key = false;
    unsigned code = 0;
    bool operator==(const TerminalKey&) const = default;
};

struct KeySequence {
    std::string bytes;  // starting with Esc
    int code;           // the curses key code
};

struct EscapeTiming {
    // How long an Esc waits for the rest of a sequence before it counts as the Esc key.
    long long lone_escape_ms = 100;
    // How long a sequence begun waits for each further byte before it is dropped; an
    // Esc that came as a key within this time may still turn out to open an arrow key.
    long long within_sequence_ms = 300;
};

class InputParser {
public:
    InputParser(std::vector<KeySequence> keys, EscapeTiming timing);

    // `ch` read at `now_ms`; appends the keys it completes.
    void feed(char32_t ch, long long now_ms, std::vector<TerminalKey>& keys);
    // Settles what has waited long enough by `now_ms`: a lone Esc, a sequence broken off.
    void expire(long long now_ms, std::vector<TerminalKey>& keys);
    // When `expire` will next have something to settle; nothing while no sequence is open.
    std::optional<long long> expiry() const;
    // An Esc has come with nothing after it yet: it may still become the Esc key.
    bool escape_waiting() const { return state_ == State::escape; }

private:
    enum class State { text, escape, csi, ss3, linux_function, mouse, string, string_escape };

    void start(char32_t ch, long long now_ms, std::vector<TerminalKey>& keys);
    void open(State state, const char* introducer);
    void finish(std::vector<TerminalKey>& keys);

    std::vector<KeySequence> keys_;
    EscapeTiming timing_;
    State state_ = State::text;
    std::string sequence_;
    long long last_ms_ = 0;
    int mouse_bytes_left_ = 0;
    std::optional<long long> lone_escape_at_;  // when the last Esc key was read
};

}  // namespace qu
