// SPDX-License-Identifier: GPL-3.0-or-later
// Whole programs and single routines on the virtual platform, in a temporary folder of
// their own, and screen comparisons that print the screen with a ruler when they fail.
#pragma once

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "platform/platform.h"
#include "platform/screen_text.h"
#include "platform/virtual/virtual_backend.h"
#include "testing/temp_folder.h"

namespace qu::testing {

// Wednesday 23 December 2026, 10:59:59.50: a minute before an hour change.
LocalTime wednesday_morning();

class VirtualRun {
public:
    explicit VirtualRun(LocalTime start = wednesday_morning());

    VirtualBackend backend;
    TempFolder folder;
    Platform platform;

    // Runs `program` to its end; a script that runs dry fails the test, and so does one
    // that still holds a check when the program ends. Returns the exit code, or -1 when
    // the script ran dry.
    int run(const std::function<void(Platform&)>& program);
    // Runs a single routine, failing as `run` does; a ProgramEnd escaping it is a failure
    // of the test too.
    void call(const std::function<void(Platform&)>& routine);
};

// Columns of a row as UTF-8 with trailing blanks removed.
std::string row(const TextScreen& screen, int row_number, int first = 1, int last = 0);

::testing::AssertionResult row_matches(const char*, const char*, const char*, const TextScreen& screen, int row_number,
                                       const std::string& expected);

}  // namespace qu::testing

// The row as UTF-8, trailing blanks ignored, against `expected`.
#define EXPECT_ROW(screen, row_number, expected) \
    EXPECT_PRED_FORMAT3(::qu::testing::row_matches, screen, row_number, expected)
