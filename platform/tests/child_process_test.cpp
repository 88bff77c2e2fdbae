// SPDX-License-Identifier: GPL-3.0-or-later
// Starting real programs in a temporary folder: the DOS error of each way a start can
// fail, and what a started program sees and how its end is reported.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/terminal/child_process.h"
#include "testing/temp_folder.h"

namespace qu {
namespace {

using testing::TempFolder;

// Each test writes small scripts or plain files into its own TempFolder, starts one through
// run_child_process and checks the dos_error and exit_code that come back. script() puts the #!
// line in front of a body and sets the execute bit, so a test supplies only shell commands;
// contents() reads back what a child left in its working folder. The last test changes the signal
// state of the test process itself, so it saves that state and restores it before its checks.
std::string script(const TempFolder& folder, const std::string& name, const std::string& body) {
    std::string path = folder.write_file(name, "#!/bin/sh\n" + body);
    std::filesystem::permissions(path, std::filesystem::perms(0755));
    return path;
}

// A file that cannot be opened gives an empty string, so a child that never wrote its file shows
// up as a failed comparison.
std::string contents(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ChildProcess, AFailedStartGivesItsDosError) {
    TempFolder folder;
    std::string not_executable = folder.write_file("plain", "#!/bin/sh\nexit 0\n");
    std::filesystem::permissions(not_executable, std::filesystem::perms(0644));
    // No #! line: the system cannot run it, and we never hand it to a shell.
    std::string not_a_program = folder.write_file("junk", "echo started\n");
    // With the execute bit set, only the content can stop the start; without it this case would
    // give 5, like the one above, and not 11.
    std::filesystem::permissions(not_a_program, std::filesystem::perms(0755));
    folder.make_folder("folder");
    struct Case {
        const char* what;
        std::string path;
        int dos_error;
        // Empty stands for the test's own folder. Only the "working folder gone" case sets it,
        // with a program that exists, so that its error 2 comes from the folder.
        std::string directory = "";
    } cases[] = {
        {"missing file", folder.path() + "/qu_palab", 2},
        {"missing folder on the way", folder.path() + "/nowhere/qu_palab", 2},
        {"working folder gone", "/bin/true", 2, folder.path() + "/gone"},
        {"file without the execute bit", not_executable, 5},
        {"folder of that name", folder.path() + "/folder", 5},
        {"executable that is no program", not_a_program, 11},
    };
    for (const auto& c : cases) {
        ChildResult result = run_child_process(c.path, c.directory.empty() ? folder.path() : c.directory);
        EXPECT_EQ(result.dos_error, c.dos_error) << c.what;
    }
}

TEST(ChildProcess, RunsWithoutArgumentsInTheFolderAndReportsTheExitCode) {
    TempFolder folder;
    std::string work = folder.make_folder("work");
    // The relative name "seen" lands in the working folder, which shows where the child ran. The
    // grep counts the environment's entries for the colours variable: a value added beside the
    // inherited one, not in its place, would make the count 2.
    std::string program = script(folder, "drill",
                                 "echo \"$# $(pwd) $QUINTARO_COLOURS $QUINTARO_KEPT\" > seen\n"
                                 "env | grep -c '^QUINTARO_COLOURS=' >> seen\n"
                                 "exit 3\n");
    ::setenv("QUINTARO_COLOURS", "99", 1);
    ::setenv("QUINTARO_KEPT", "kept", 1);
    // The parent holds 99 for this variable, so reading 1E proves that the passed value wins,
    // while QUINTARO_KEPT must come through untouched.
    ChildResult result = run_child_process(program, work, {"QUINTARO_COLOURS=1E"});
    ::unsetenv("QUINTARO_COLOURS");
    ::unsetenv("QUINTARO_KEPT");
    EXPECT_EQ(result.dos_error, 0);
    EXPECT_EQ(result.exit_code, 3);
    EXPECT_EQ(contents(work + "/seen"), "0 " + work + " 1E kept\n1\n");
}

TEST(ChildProcess, AChildEndedBySignalGives128PlusTheSignal) {
    TempFolder folder;
    for (int sig : {SIGKILL, SIGSEGV}) {
        // $$ is the shell's own process number, so the script kills itself and reaches "exit 0"
        // only if the signal did not end it. SIGKILL is 9, which makes the expected code 137.
        std::string program = script(folder, "crash", "kill -" + std::to_string(sig) + " $$\nexit 0\n");
        ChildResult result = run_child_process(program, folder.path());
        EXPECT_EQ(result.dos_error, 0);
        EXPECT_EQ(result.exit_code, 128 + sig) << "signal " << sig;
    }
}

// While a drill runs the launcher ignores Ctrl-C and Ctrl-\; the drill must not inherit that.
TEST(ChildProcess, TheChildTakesTerminalSignalsAtTheirDefaultsEvenWhenWeIgnoreOrBlockThem) {
    TempFolder folder;
    struct sigaction ignore {
    }, old_int{};
    ignore.sa_handler = SIG_IGN;
    // An ignored signal and a blocked one are separate states, and both survive fork and exec, so
    // the test sets up one of each: SIGINT ignored, SIGTERM blocked.
    sigaction(SIGINT, &ignore, &old_int);
    sigset_t blocked, old_mask;
    sigemptyset(&blocked);
    sigaddset(&blocked, SIGTERM);
    sigprocmask(SIG_BLOCK, &blocked, &old_mask);

    // If the child kept either state, its script would run on to "exit 0" and report 0 instead of
    // 130 for SIGINT or 143 for SIGTERM.
    ChildResult interrupted = run_child_process(script(folder, "int", "kill -INT $$\nexit 0\n"), folder.path());
    ChildResult terminated = run_child_process(script(folder, "term", "kill -TERM $$\nexit 0\n"), folder.path());

    sigprocmask(SIG_SETMASK, &old_mask, nullptr);
    sigaction(SIGINT, &old_int, nullptr);
    EXPECT_EQ(interrupted.exit_code, 128 + SIGINT);
    EXPECT_EQ(terminated.exit_code, 128 + SIGTERM);
}

}  // namespace
}  // namespace qu
