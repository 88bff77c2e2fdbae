// SPDX-License-Identifier: GPL-3.0-or-later
#include "testing/wall_date.h"

#include <ctime>

namespace qu::testing {

// Reads the local date, raising tm_mon from 0-11 to 1-12; the weekday counts from Sunday as 0.
WallDate wall_date_now() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    return WallDate{tm.tm_mon + 1, tm.tm_wday};
}

}  // namespace qu::testing
