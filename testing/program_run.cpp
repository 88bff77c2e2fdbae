// SPDX-License-Identifier: GPL-3.0-or-later
#include "testing/program_run.h"

#include <string>

namespace qu::testing {

// Runs a program or a single routine against a scripted backend and turns a run that goes wrong
// into a gtest failure. VirtualRun ties the backend, a temporary folder and the Platform together;
// run and call pass that Platform on, then ask the backend for checks left over. The row helpers
// read the same screen back as text for comparison.
LocalTime wednesday_morning() { return LocalTime{2026, 12, 23, 3, 10, 59, 59, 50}; }

// The platform takes the backend and the folder's path, so both must stay declared before it in
// the class: members are built in declaration order.
VirtualRun::VirtualRun(LocalTime start) : backend(start), platform(backend, folder.path(), normal_attribute) {}

namespace {

// A check the program never reached claims nothing: the run fails and names it.
void fail_on_unrun_check(const VirtualBackend& backend, const TextScreen& screen) {
    std::string unrun = backend.first_unrun_check();
    if (!unrun.empty()) ADD_FAILURE() << "the run ended before " << unrun << " could run\n" << screen_dump(screen);
}

}  // namespace

int VirtualRun::run(const std::function<void(Platform&)>& program) {
    try {
        int exit_code = run_program(platform, program);
        // Reached only when the program ends normally; a dry script jumps to the handler and
        // reports that failure alone.
        fail_on_unrun_check(backend, platform.screen);
        return exit_code;
    } catch (const ScriptExhausted& e) {
        ADD_FAILURE() << e.message;
        return -1;
    }
}

void VirtualRun::call(const std::function<void(Platform&)>& routine) {
    try {
        routine(platform);
        fail_on_unrun_check(backend, platform.screen);
    } catch (const ScriptExhausted& e) {
        ADD_FAILURE() << e.message;
    } catch (const ProgramEnd& e) {
        // A ProgramEnd also skips the check for unrun checks, so this is the one failure added
        // here.
        ADD_FAILURE() << "the routine ended the program with code " << e.exit_code << " " << e.message;
    }
}

std::string row(const TextScreen& screen, int row_number, int first, int last) {
    std::string text = row_text(screen, row_number, first, last);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

::testing::AssertionResult row_matches(const char*, const char*, const char*, const TextScreen& screen, int row_number,
                                       const std::string& expected) {
    // Both sides lose their trailing blanks, so an expected "AB  " matches a row holding "AB".
    std::string want = expected;
    while (!want.empty() && want.back() == ' ') want.pop_back();
    std::string got = row(screen, row_number);
    if (got == want) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "row " << row_number << "\n  expected: |" << want << "|\n  actual:   |"
                                         << got << "|\n"
                                         << screen_dump(screen);
}

}  // namespace qu::testing
