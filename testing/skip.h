// SPDX-License-Identifier: GPL-3.0-or-later
// A test that cannot run here (a tool missing, a path the system lacks) skips on a
// learner's or developer's machine; under CI=true, where everything is installed on
// purpose, it fails, so a green CI never hides a test that did not run.
#pragma once

#include <cstdlib>
#include <string_view>

#include <gtest/gtest.h>

namespace qu::testing {

inline bool in_ci() {
    const char* ci = std::getenv("CI");
    return ci && std::string_view(ci) == "true";
}

}  // namespace qu::testing

// Ends the test: skipped, or failed under CI=true. `message` may chain with <<.
#define QU_SKIP_UNLESS_CI(message)                                                             \
    do {                                                                                       \
        if (::qu::testing::in_ci()) GTEST_FAIL() << message << " (CI=true: no test may skip)"; \
        GTEST_SKIP() << message;                                                               \
    } while (false)
