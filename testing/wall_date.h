// SPDX-License-Identifier: GPL-3.0-or-later
// The real date, for the end-to-end tests of the programs that show it. A program reads
// the date once at start; a test that reads it before starting the program and again after
// the program shows it knows the program's reading lies between the two, so it stays
// right across midnight.
#pragma once

namespace qu::testing {

struct WallDate {
    int month = 1;    // 1-12
    int weekday = 0;  // 0 Sunday .. 6 Saturday
};

WallDate wall_date_now();

}  // namespace qu::testing
