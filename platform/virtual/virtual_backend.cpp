// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/virtual/virtual_backend.h"

#include <algorithm>
#include <chrono>
#include <sys/stat.h>
#include <utility>

#include "platform/cp437.h"
#include "platform/screen_text.h"

namespace qu {

// Plays a scripted session against the program under test: `type`, `press_extended` and the check
// functions queue steps in `steps_`, `type_at` fills `timed_`, and `wait` consumes both. Time is
// `now_`, in hundredths counted from `start_`; `wait` alone moves it, and never backwards. A key
// wait that finds no key runs the checks at the head of the queue, then hands over one scripted
// key, and lets time jump only when no step is left. `local_time` derives the calendar from the
// same clock.
VirtualBackend::VirtualBackend(LocalTime start) : start_(start) {
    child_handler = [](const ChildCall& call, TextScreen&) {
        struct stat st {};
        return ::stat(call.path.c_str(), &st) == 0 ? ChildResult{0, 0} : ChildResult{2, 0};
    };
}

namespace {

// A key as a test writes it in a string literal.
std::string escaped_key(std::string_view bytes) {
    std::string out;
    for (char c : bytes) {
        // Where char is signed, a byte from 0x80 up would be negative and give a negative index
        // into `hex` below.
        auto code = static_cast<unsigned char>(c);
        if (c == '\r')
            out += "\\r";
        else if (c == '\\' || c == '"')
            out += std::string("\\") + c;
        else if (code >= 32 && code < 127)
            out += c;
        else {
            static constexpr char hex[] = "0123456789abcdef";
            out += "\\x";
            out += hex[code >> 4];
            out += hex[code & 15];
        }
    }
    return out;
}

}  // namespace

VirtualBackend& VirtualBackend::type(std::string_view keys) {
    // One step per byte, so each key wait takes a single key; the empty check is what marks the
    // step as a key.
    for (char c : keys) steps_.push_back({std::string(1, c), {}, false, {}});
    keys_since_check_ += escaped_key(keys);
    return *this;
}

VirtualBackend& VirtualBackend::type_utf8(std::string_view text) { return type(utf8_to_cp437(text)); }

VirtualBackend& VirtualBackend::press_extended(std::uint8_t scan_code) {
    // The braces build a two-byte string that keeps its leading 0; both bytes share one step and
    // so arrive in the same wait.
    std::string key{'\0', static_cast<char>(scan_code)};
    steps_.push_back({key, {}, false, {}});
    keys_since_check_ += escaped_key(key);
    return *this;
}

void VirtualBackend::add_check(std::function<void(const TextScreen&)> check, bool during_pause) {
    ++checks_scripted_;
    std::string description = (during_pause ? "the check during a pause" : "the check") +
                              std::string(" scripted as number ") + std::to_string(checks_scripted_);
    // After type("ab") the first check reads: the check scripted as number 1, after the keys "ab".
    // Keys from `type_at` are not mentioned.
    if (!keys_since_check_.empty())
        description += ", after the keys \"" + keys_since_check_ + "\"";
    else
        description += checks_scripted_ == 1 ? ", before any key" : ", right after the check before it";
    keys_since_check_.clear();
    steps_.push_back({{}, std::move(check), during_pause, std::move(description)});
}

VirtualBackend& VirtualBackend::check(std::function<void(const TextScreen&)> at_next_key_wait) {
    add_check(std::move(at_next_key_wait), false);
    return *this;
}

VirtualBackend& VirtualBackend::check_during_pause(std::function<void(const TextScreen&)> during_next_pause) {
    add_check(std::move(during_next_pause), true);
    return *this;
}

std::string VirtualBackend::first_unrun_check() const {
    // Steps leave the queue as they are used, so the first check still here is the first one not
    // reached.
    for (const Step& step : steps_)
        if (step.check) return step.description;
    return {};
}

VirtualBackend& VirtualBackend::type_at(Centis after, std::string_view keys) {
    for (char c : keys) timed_.push_back({after, static_cast<std::uint8_t>(c)});
    // `deliver_timed` looks only at the front, so the earliest key must stand there; stability
    // keeps keys of the same moment in the order typed.
    std::stable_sort(timed_.begin(), timed_.end(), [](const TimedKey& a, const TimedKey& b) { return a.at < b.at; });
    return *this;
}

void VirtualBackend::deliver_timed(KeyBuffer& keys, bool one_key) {
    while (!timed_.empty() && timed_.front().at <= now_) {
        keys.add({timed_.front().code});
        if (keys.take_bell()) ++overflow_bells_;
        timed_.pop_front();
        if (one_key) return;
    }
}

void VirtualBackend::wait(const TextScreen& screen, KeyBuffer& keys, std::optional<Centis> deadline, bool until_key) {
    // Like the terminal: a wait for a key takes one key that has arrived, any other
    // wait takes all of them into the buffer.
    if (!until_key || keys.empty()) deliver_timed(keys, until_key);
    if (!until_key) {
        if (deadline) {
            // One pause runs at most one check, before the clock moves and before keys due during
            // the pause arrive.
            if (!steps_.empty() && steps_.front().during_pause) {
                auto check = std::move(steps_.front().check);
                steps_.pop_front();
                check(screen);
            }
            now_ = std::max(now_, *deadline);
            deliver_timed(keys, false);
            // Only a timed pause resets this count; key waits leave it as it is.
            idle_polls_ = 0;
        } else if (++idle_polls_ > 10'000'000) {
            throw ScriptExhausted{"the program polls the keyboard without end\n" + screen_dump(screen)};
        }
        return;
    }
    // A buffered or just delivered timed key ends the wait here, so scripted checks and keys stay
    // queued and `key_waits_` does not count it.
    if (!keys.empty()) return;
    ++key_waits_;
    while (!steps_.empty() && steps_.front().check) {
        if (steps_.front().during_pause)
            throw ScriptExhausted{"the script expects a pause, but the program waits for a key\n" +
                                  screen_dump(screen)};
        auto check = std::move(steps_.front().check);
        steps_.pop_front();
        check(screen);
    }
    if (!steps_.empty()) {
        // `bytes` refers into the front step, so it must be copied out before the pop destroys it.
        const std::string& bytes = steps_.front().bytes;
        keys.add(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
        steps_.pop_front();
        return;
    }
    // Nothing scripted for this wait: let time run to the next timed key or the deadline.
    std::optional<Centis> next;
    if (!timed_.empty()) next = timed_.front().at;
    // The earlier moment wins: with a key at 300 and a deadline at 200 the clock stops at 200 and
    // the wait ends without a key.
    if (deadline && (!next || *deadline < *next)) next = deadline;
    if (!next) throw ScriptExhausted{"the program waits for a key and the script has no more\n" + screen_dump(screen)};
    now_ = std::max(now_, *next);
    deliver_timed(keys, true);
}

LocalTime VirtualBackend::local_time() {
    using namespace std::chrono;
    auto day = sys_days{year{start_.year} / start_.month / start_.day};
    Centis total = (((start_.hour * 60LL + start_.minute) * 60 + start_.second) * 100 + start_.hundredth) + now_;
    // Whole days carry into the date: a start at 23:59:59.50 plus 100 hundredths gives 8640050,
    // one day and 50 left, so 00:00:00.50 on the next day.
    day += days{total / (24LL * 60 * 60 * 100)};
    total %= 24LL * 60 * 60 * 100;
    year_month_day ymd{day};
    LocalTime t;
    t.year = static_cast<int>(ymd.year());
    t.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    t.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    t.weekday = static_cast<int>(weekday{day}.c_encoding());
    t.hundredth = static_cast<int>(total % 100);
    t.second = static_cast<int>(total / 100 % 60);
    t.minute = static_cast<int>(total / 6000 % 60);
    t.hour = static_cast<int>(total / 360000);
    return t;
}

ChildResult VirtualBackend::run_child(const TextScreen& screen, const std::string& path, const std::string& directory) {
    children.push_back({path, directory, screen.attribute()});
    // The child draws on its own screen, which starts with the caller's attribute and is dropped
    // on return.
    TextScreen child_screen(screen.attribute());
    return child_handler(children.back(), child_screen);
}

}  // namespace qu
