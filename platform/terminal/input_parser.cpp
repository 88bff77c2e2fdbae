// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/terminal/input_parser.h"

#include <utility>

namespace qu {
namespace {

constexpr char32_t escape = 0x1B;
constexpr std::size_t longest_sequence = 64;  // longer ones are dropped like unknown ones

bool parameter(char32_t ch) { return ch >= 0x20 && ch <= 0x3F; }  // parameters and intermediates
bool final_byte(char32_t ch) { return ch >= 0x40 && ch <= 0x7E; }

// Esc and a character that opens a string ended by BEL or ST: OSC, DCS, APC, PM, SOS.
bool opens_string(char32_t ch) { return ch == ']' || ch == 'P' || ch == '_' || ch == '^' || ch == 'X'; }
// The same introducers as single C1 characters, which an 8-bit terminal may send.
bool c1_opens_string(char32_t ch) { return ch == 0x90 || ch == 0x98 || ch == 0x9D || ch == 0x9E || ch == 0x9F; }

}  // namespace

InputParser::InputParser(std::vector<KeySequence> keys, EscapeTiming timing)
    : keys_(std::move(keys)), timing_(timing) {}

void InputParser::open(State state, const char* introducer) {
    state_ = state;
    sequence_ = introducer;
}

void InputParser::start(char32_t ch, long long now_ms, std::vector<TerminalKey>& keys) {
    // An Esc already taken as a key may have been the first byte of an arrow key whose
    // next byte came late: the rest is that key, not typing.
    bool late = lone_escape_at_ && now_ms - *lone_escape_at_ <= timing_.within_sequence_ms;
    lone_escape_at_.reset();
    if (ch == escape) {
        state_ = State::escape;
    } else if (ch == 0x9B || (late && ch == '[')) {
        open(State::csi, "\033[");
    } else if (ch == 0x8F || (late && ch == 'O')) {
        open(State::ss3, "\033O");
    } else if (c1_opens_string(ch)) {
        state_ = State::string;
    } else {
        keys.push_back({false, static_cast<unsigned>(ch)});
    }
}

void InputParser::feed(char32_t ch, long long now_ms, std::vector<TerminalKey>& keys) {
    expire(now_ms, keys);  // what timed out before this character came is settled first
    last_ms_ = now_ms;
    auto broken_off = [&] {
        state_ = State::text;
        start(ch, now_ms, keys);
    };
    auto append = [&] {
        if (sequence_.size() < longest_sequence) sequence_ += static_cast<char>(ch);
    };
    switch (state_) {
        case State::text: start(ch, now_ms, keys); return;
        case State::escape:
            if (ch == '[') return open(State::csi, "\033[");
            if (ch == 'O') return open(State::ss3, "\033O");
            if (opens_string(ch)) {
                state_ = State::string;
                return;
            }
            // Alt and a key, or Esc typed before another key: both count.
            keys.push_back({false, escape});
            return broken_off();
        case State::csi:
            if (sequence_ == "\033[" && ch == '[') return open(State::linux_function, "\033[[");
            if (sequence_ == "\033[" && ch == 'M') {
                // An old-style mouse report: three bytes of any value follow.
                state_ = State::mouse;
                mouse_bytes_left_ = 3;
                return;
            }
            [[fallthrough]];
        case State::ss3:
            if (parameter(ch)) return append();
            if (!final_byte(ch)) return broken_off();
            append();
            return finish(keys);
        case State::linux_function:  // the Linux console's F1-F5: Esc [ [ A to Esc [ [ E
            if (!final_byte(ch)) return broken_off();
            append();
            return finish(keys);
        case State::mouse:
            if (--mouse_bytes_left_ == 0) state_ = State::text;
            return;
        case State::string:
            if (ch == 0x07 || ch == 0x9C)
                state_ = State::text;
            else if (ch == escape)
                state_ = State::string_escape;
            else if (ch < 0x20)
                broken_off();  // Return, Backspace ...: typing, not a string
            return;
        case State::string_escape:
            if (ch == '\\')
                state_ = State::text;
            else
                broken_off();
            return;
    }
}

void InputParser::finish(std::vector<TerminalKey>& keys) {
    for (const auto& key : keys_)
        if (key.bytes == sequence_) {
            keys.push_back({true, static_cast<unsigned>(key.code)});
            break;
        }
    state_ = State::text;
    sequence_.clear();
}

void InputParser::expire(long long now_ms, std::vector<TerminalKey>& keys) {
    auto at = expiry();
    if (!at || now_ms < *at) return;
    if (state_ == State::escape) {
        keys.push_back({false, escape});
        lone_escape_at_ = last_ms_;
    }
    state_ = State::text;
    sequence_.clear();
}

std::optional<long long> InputParser::expiry() const {
    if (state_ == State::text) return std::nullopt;
    long long wait = state_ == State::escape ? timing_.lone_escape_ms : timing_.within_sequence_ms;
    return last_ms_ + wait + 1;
}

}  // namespace qu
