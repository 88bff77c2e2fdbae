// SPDX-License-Identifier: GPL-3.0-or-later
// The program's clock: milliseconds since it started, standing still while the program
// cannot be seen (its screen hidden by the size notice, or the program stopped by
// Ctrl-Z), so a countdown or a pause never runs out unseen. The system's monotonic clock
// is handed in as `now`, so the rule is tested without waiting.
#pragma once

#include <functional>

namespace qu {

class ProgramClock {
public:
    // Why the program cannot be seen; both may hold at once.
    enum Reason : unsigned { size_notice = 1, stopped = 2 };

    // `now` gives milliseconds of a clock that never goes back.
    explicit ProgramClock(std::function<long long()> now);

    long long elapsed_ms() const;
    // Starts or ends one reason for standing still; the same reason twice changes nothing.
    void set_hidden(Reason reason, bool hidden);
    bool hidden(Reason reason) const { return (hidden_reasons_ & reason) != 0; }

private:
    std::function<long long()> now_;
    long long start_;
    long long hidden_total_ = 0;  // time stood still before the present spell
    long long hidden_since_ = 0;  // start of the present spell, while one lasts
    unsigned hidden_reasons_ = 0;
};

}  // namespace qu
