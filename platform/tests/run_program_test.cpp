// SPDX-License-Identifier: GPL-3.0-or-later
// Every way a program can end reaches the backend's shut-down once, with the exit code
// and the message that go out after it.
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>

#include "testing/program_run.h"

namespace qu {
namespace {

// Runs a table of small programs, one for each kind of ending, through a VirtualRun. For each it
// compares the exit code handed back, the code and message the virtual backend recorded at
// shut-down, and the text printed on standard error. Each case builds its own run, so what one
// ending recorded cannot satisfy the checks of the next.
TEST(RunProgram, EveryEndingShutsTheBackendDownWithItsCodeAndMessage) {
    struct Case {
        const char* what;
        std::function<void(Platform&)> program;
        int exit_code;
        std::string message;
    } cases[] = {
        {"normal end", [](Platform&) {}, 0, ""},
        {"end_program", [](Platform& p) { p.end_program(0); }, 0, ""},
        {"fail", [](Platform& p) { p.fail("Quintaro: read error 5", 3); }, 3, "Quintaro: read error 5"},
        {"std::exception", [](Platform&) { throw std::runtime_error("broken table"); }, 1, "broken table"},
        {"std::bad_alloc", [](Platform&) { throw std::bad_alloc(); }, 1, "out of memory"},
    };
    for (const auto& c : cases) {
        testing::VirtualRun run;
        ::testing::internal::CaptureStderr();
        int code = run.run(c.program);
        // Collecting the text also ends the capture, which must happen before the next case starts
        // its own.
        std::string printed = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(code, c.exit_code) << c.what;
        EXPECT_TRUE(run.backend.was_shut_down()) << c.what;
        EXPECT_EQ(run.backend.shut_down_code(), c.exit_code) << c.what;
        EXPECT_EQ(run.backend.shut_down_message(), c.message) << c.what;
        // An ending without a message prints nothing at all, not an empty line.
        EXPECT_EQ(printed, c.message.empty() ? "" : c.message + "\n") << c.what;
    }
}

}  // namespace
}  // namespace qu
