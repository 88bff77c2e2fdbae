// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/terminal/program_clock.h"

#include <utility>

namespace qu {

// Measures the time since construction less the hidden spells, the one still running included.
ProgramClock::ProgramClock(std::function<long long()> now) : now_(std::move(now)), start_(now_()) {}

long long ProgramClock::elapsed_ms() const {
    long long now = now_();
    long long still = hidden_total_ + (hidden_reasons_ ? now - hidden_since_ : 0);
    return now - start_ - still;
}

void ProgramClock::set_hidden(Reason reason, bool hidden) {
    unsigned reasons = hidden ? hidden_reasons_ | reason : hidden_reasons_ & ~static_cast<unsigned>(reason);
    // Only the first reason to begin and the last to end count: hidden 100 to 300 and stopped 150
    // to 200 add 200, not 250.
    if (reasons && !hidden_reasons_) hidden_since_ = now_();
    if (!reasons && hidden_reasons_) hidden_total_ += now_() - hidden_since_;
    hidden_reasons_ = reasons;
}

}  // namespace qu
