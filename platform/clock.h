// SPDX-License-Identifier: GPL-3.0-or-later
// Time as the programs see it: elapsed hundredths of a second from a monotonic source
// for every pause and countdown, and the local date and time of day for seeding and for
// the calendar drills.
#pragma once

#include <cstdint>

namespace qu {

using Centis = std::int64_t;  // hundredths of a second

struct LocalTime {
    int year = 2026;
    int month = 1;    // 1..12
    int day = 1;      // 1..31
    int weekday = 0;  // 0 Sunday .. 6 Saturday
    int hour = 0;
    int minute = 0;
    int second = 0;
    int hundredth = 0;
};

}  // namespace qu
