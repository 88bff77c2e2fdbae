// SPDX-License-Identifier: GPL-3.0-or-later
// QU_LANZA in a real terminal with the real QU_SEMAN: handing the terminal to a drill and
// taking it back, the colours a drill inherits, and what the terminal is left with.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "testing/temp_folder.h"
#include "testing/tmux_session.h"

namespace qu::testing {
namespace {

// The launcher's menu with QU_SEMAN the only drill present.
const char* const menu_text = "<2>  Change screen colors";

// The text and background colour in force at `position` of a pane captured with its
// colour sequences: the last SGR numbers for each, 39 and 49 being the terminal's own.
struct Colours {
    int text = 39, background = 49;
    bool operator==(const Colours&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Colours& c) { return out << c.text << "/" << c.background; }

Colours colours_at(const std::string& pane, std::size_t position) {
    Colours c;
    for (std::size_t at = pane.find("\033["); at < position; at = pane.find("\033[", at + 1)) {
        std::size_t end = pane.find('m', at);
        if (end == std::string::npos || end > position) break;
        std::stringstream numbers(pane.substr(at + 2, end - at - 2));
        for (std::string item; std::getline(numbers, item, ';');) {
            int n = item.empty() ? 0 : std::stoi(item);
            if (n == 0)
                c = {};
            else if ((n >= 30 && n <= 39) || (n >= 90 && n <= 97))
                c.text = n;
            else if ((n >= 40 && n <= 49) || (n >= 100 && n <= 107))
                c.background = n;
        }
    }
    return c;
}

Colours colours_of(const std::string& pane, const std::string& text) {
    std::size_t at = pane.find(text);
    EXPECT_NE(at, std::string::npos) << text << " not in\n" << pane;
    return colours_at(pane, at);
}

const Colours green_on_blue{32, 44};

// A folder with the launcher and QU_SEMAN from the build's suite, and nothing else.
struct LauncherInTmux : ::testing::Test {
    TempFolder folder;
    std::unique_ptr<TmuxSession> tmux;

    void SetUp() override {
        for (const char* name : {"qu_lanza", "qu_seman"}) ASSERT_TRUE(copy_program(name, folder.path()));
    }
    // A shell script in the folder.
    std::string script(const std::string& name, const std::string& body) {
        std::string path = folder.write_file(name, "#!/bin/sh\n" + body);
        ::chmod(path.c_str(), 0755);
        return path;
    }
    // QU_SEMAN replaced by a script that runs the real drill between `before` and `after`.
    void drill_inside(const std::string& before, const std::string& after) {
        ::unlink((folder.path() + "/qu_seman").c_str());
        script("qu_seman", before + "\n" + suite_folder() + "/qu_seman\n" + after + "\n");
    }
    void start(const std::string& program = "qu_lanza") {
        tmux = std::make_unique<TmuxSession>(folder.path() + "/" + program, folder.path());
        ASSERT_TRUE(tmux->wait_for_text(menu_text)) << tmux->capture();
    }
    // An interactive shell in the folder, `command` typed at its prompt.
    void type_in_shell(const std::string& command) {
        script("shell", "PS1='shell> ' exec bash --norc --noprofile -i\n");
        tmux = std::make_unique<TmuxSession>(folder.path() + "/shell", folder.path());
        ASSERT_TRUE(tmux->wait_for_text("shell>"));
        tmux->send_text(command);
        tmux->send_keys({"Enter"});
    }
    void start_drill() {
        tmux->send_keys({"Enter"});
        ASSERT_TRUE(tmux->wait_for_text("SPANISH DAYS")) << tmux->capture();
    }
    // The launcher has taken the terminal back and repainted all of it.
    void expect_menu_back() {
        ASSERT_TRUE(tmux->wait_for_text(menu_text)) << tmux->capture();
        std::string screen = tmux->capture();
        EXPECT_EQ(screen.find("SPANISH DAYS"), std::string::npos) << screen;
        EXPECT_EQ(screen.find("Start Quiz"), std::string::npos) << screen;
    }
    // Quits the launcher from its menu, past the credits, and asks the shell for its exit code.
    void quit_to_shell_with_exit_code_zero() {
        tmux->send_text("3");
        ASSERT_TRUE(tmux->wait_for_text("Thank you for practising.")) << tmux->capture();
        ASSERT_TRUE(tmux->wait_until_gone("Thank you for practising.")) << tmux->capture();
        tmux->send_text("echo launcher ended with $?");
        tmux->send_keys({"Enter"});
        EXPECT_TRUE(tmux->wait_for_text("launcher ended with 0")) << tmux->capture();
    }
    // Waits for `wanted` and fails when `unwanted` shows on any screen before it.
    void expect_before(const std::string& wanted, const std::string& unwanted, double timeout_seconds = 10) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeout_seconds);
        for (;;) {
            std::string screen = tmux->capture();
            ASSERT_EQ(screen.find(unwanted), std::string::npos) << screen;
            if (screen.find(wanted) != std::string::npos) break;
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "no " << wanted << " in\n" << screen;
            // Short enough to see a screen that shows for a moment, long enough not to
            // keep a core busy with tmux clients.
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ASSERT_TRUE(tmux->wait_for_text(wanted));
    }
    // The launcher's menu works: the colour dialog opens and closes, and Quit ends it.
    void expect_launcher_ends_normally() {
        tmux->send_text("2");
        ASSERT_TRUE(tmux->wait_for_text("Color of letters:")) << tmux->capture();
        tmux->send_keys({"Enter"});
        ASSERT_TRUE(tmux->wait_for_text("Selected White text")) << tmux->capture();
        tmux->send_keys({"Enter"});
        ASSERT_TRUE(tmux->wait_for_text(menu_text)) << tmux->capture();
        tmux->send_text("3");
        ASSERT_TRUE(tmux->wait_for_text("Thank you for practising.")) << tmux->capture();
        EXPECT_EQ(tmux->wait_for_exit(10), 0);
    }
};

TEST_F(LauncherInTmux, TheDrillRunsAndQuitsWithoutCreditsAndTheMenuComesBack) {
    start();
    EXPECT_NE(tmux->capture().find("<1>  [ Days of the week ]"), std::string::npos);
    start_drill();
    tmux->send_text("3");  // the drill's Quit
    // The launcher is beside the drill, so the credits are left to the launcher.
    expect_before(menu_text, "Thank you for practising.");
    expect_menu_back();
    expect_launcher_ends_normally();
}

TEST_F(LauncherInTmux, ColoursChosenInTheLauncherShowInTheDrill) {
    start();
    tmux->send_text("2");
    ASSERT_TRUE(tmux->wait_for_text("Color of letters:"));
    tmux->send_text("3");  // green letters
    ASSERT_TRUE(tmux->wait_for_text("Selected Green text"));
    tmux->send_text("2");  // on blue
    ASSERT_TRUE(tmux->wait_for_text(menu_text));
    EXPECT_EQ(colours_of(tmux->capture(true), "QUINTARO"), green_on_blue);

    start_drill();
    EXPECT_EQ(colours_of(tmux->capture(true), "SPANISH DAYS"), green_on_blue);
    EXPECT_EQ(colours_of(tmux->capture(true), "Read instructions"), green_on_blue);
}

// A drill started with colours the launcher could not have handed it (the same colour
// for letters and background among them) starts in the terminal's own.
TEST_F(LauncherInTmux, ADrillIgnoresStartColoursTheLauncherWouldNotWrite) {
    const struct {
        const char* value;
        Colours expected;
    } cases[] = {{"12", green_on_blue}, {"77", Colours{}}, {"00", Colours{}}, {"1E", Colours{}}, {"92", Colours{}}};
    for (const auto& c : cases) {
        TmuxSession drill(folder.path() + "/qu_seman", folder.path(), 80, 25, {{"QUINTARO_COLOURS", c.value}});
        ASSERT_TRUE(drill.wait_for_text("SPANISH DAYS")) << drill.capture();
        EXPECT_EQ(colours_of(drill.capture(true), "SPANISH DAYS"), c.expected) << c.value;
    }
}

// A start folder the system cannot name is never swapped for another: the program says
// so in one line and ends with exit code 1. The launcher starts in a folder removed under
// it, the drill in one whose path is too long for the names of its files.
TEST_F(LauncherInTmux, AStartFolderWithoutAUsableNameEndsWithOneLine) {
    const struct {
        const char* program;
        std::string into_folder;  // shell commands that make the folder current
        const char* problem;
    } cases[] = {
        {"qu_lanza", "mkdir gone && cd gone && rmdir ../gone", "The current folder has no name to use (No such file"},
        {"qu_seman", "d=$(printf d%.0s $(seq 200)); for i in $(seq 21); do mkdir $d && cd -P $d || exit 9; done",
         "bytes) is too long to open its files."},
    };
    for (const auto& c : cases) {
        // bash, whose "cd -P" goes on below 4,096 bytes of path; the pane, and what it shows,
        // stays until Return.
        script("in_folder", "exec bash -c '" + c.into_folder + "\n" + folder.path() + "/" + c.program +
                                "\ncode=$?\ncd " + folder.path() +
                                " && rm -rf d*\necho ended with $code\nread line'\n");
        TmuxSession session(folder.path() + "/in_folder", folder.path());
        ASSERT_TRUE(session.wait_for_text("ended with 1")) << c.program << "\n" << session.capture();
        std::string screen = session.capture();
        std::erase(screen, '\n');  // a line may wrap at the pane's edge
        EXPECT_NE(screen.find(c.problem), std::string::npos) << session.capture();
        EXPECT_EQ(screen.find("QUINTARO"), std::string::npos) << screen;
    }
}

TEST_F(LauncherInTmux, LeavingShowsTheCreditsAndLeavesTheTerminalInItsOwnColoursAndSane) {
    // A shell around the launcher compares the terminal's settings before and after.
    std::string wrapper =
        folder.write_file("around_launcher",
                          "#!/bin/sh\n"
                          "settings=$(stty -g)\n"
                          "./qu_lanza\n"
                          "code=$?\n"
                          "if [ \"$(stty -g)\" = \"$settings\" ]; then state=same; else state=changed; fi\n"
                          "echo \"launcher ended with $code, terminal settings $state\"\n"
                          "read line\n");  // keeps the pane, and what it shows, until Return
    ::chmod(wrapper.c_str(), 0755);
    start("around_launcher");
    tmux->send_text("2");
    ASSERT_TRUE(tmux->wait_for_text("Color of letters:"));
    tmux->send_text("3");  // green letters on blue, so that leaving has something to undo
    ASSERT_TRUE(tmux->wait_for_text("Selected Green text"));
    tmux->send_text("2");
    ASSERT_TRUE(tmux->wait_for_text(menu_text));
    tmux->send_text("3");
    ASSERT_TRUE(tmux->wait_for_text("Thank you for practising.")) << tmux->capture();
    ASSERT_TRUE(tmux->wait_for_text("launcher ended with 0, terminal settings same")) << tmux->capture();
    std::string after = tmux->capture(true);
    EXPECT_EQ(after.find("QUINTARO"), std::string::npos) << after;  // the program's own screen is gone
    EXPECT_EQ(colours_of(after, "launcher ended"), Colours{}) << after;
    tmux->send_keys({"Enter"});  // the shell reads it in its own line mode
    EXPECT_EQ(tmux->wait_for_exit(10), 0);
}

TEST_F(LauncherInTmux, NoDrillPresentLeavesTheMessageReadableAfterTheEnd) {
    ::unlink((folder.path() + "/qu_seman").c_str());
    // The shell keeps the pane, and what it shows, after the launcher's quick end.
    std::string wrapper = folder.write_file("around_launcher",
                                            "#!/bin/sh\n"
                                            "./qu_lanza\n"
                                            "echo \"launcher ended with $?\"\n"
                                            "read line\n");
    ::chmod(wrapper.c_str(), 0755);
    tmux = std::make_unique<TmuxSession>(wrapper, folder.path());
    ASSERT_TRUE(tmux->wait_for_text("launcher ended with 0")) << tmux->capture();
    std::string screen = tmux->capture();
    auto message = screen.find(
        "There are no program files in this directory.\n"
        "Please re-start with the program files in the default\n"
        "drive and directory.\n");
    EXPECT_NE(message, std::string::npos) << screen;
    EXPECT_LT(message, screen.find("launcher ended with 0"));
    EXPECT_EQ(screen.find("Thank you for practising."), std::string::npos);
    tmux->send_keys({"Enter"});
    EXPECT_EQ(tmux->wait_for_exit(10), 0);
}

// Ctrl-C and Ctrl-\ end the drill, which restores the terminal itself, and not the launcher.
TEST_F(LauncherInTmux, CtrlCAndCtrlBackslashEndOnlyTheDrill) {
    drill_inside("trap : INT QUIT\nsettings=$(stty -g)",
                 "code=$?\n"
                 "if [ \"$(stty -g)\" = \"$settings\" ]; then state=same; else state=changed; fi\n"
                 "echo \"$code $state\" >> drill_endings");
    for (const char* key : {"C-c", "C-\\"}) {
        SCOPED_TRACE(key);
        start();
        start_drill();
        tmux->send_keys({key});
        expect_menu_back();
        expect_launcher_ends_normally();
    }
    std::ifstream endings(folder.path() + "/drill_endings");
    std::stringstream text;
    text << endings.rdbuf();
    EXPECT_EQ(text.str(), "130 same\n131 same\n");
}

// From the loading line to the drill's first screen, and from its last screen to the
// menu, the learner never sees the shell's screen, however slowly the drill starts and ends.
TEST_F(LauncherInTmux, TheHandOverKeepsTheLearnersScreen) {
    drill_inside("sleep 1", "sleep 1");
    script("around_launcher", "echo 'a line of the shell'\nexec ./qu_lanza\n");
    start("around_launcher");
    tmux->send_keys({"Enter"});
    expect_before("Loading program QU_SEMAN.EXE", "a line of the shell");
    expect_before("SPANISH DAYS", "a line of the shell");
    tmux->send_text("3");
    expect_before(menu_text, "a line of the shell");
    expect_launcher_ends_normally();
}

// SIGTERM and SIGHUP reach the drill, and the launcher ends right after it.
TEST_F(LauncherInTmux, EndingTheLauncherEndsItsDrill) {
    for (int sig : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(strsignal(sig));
        start();
        start_drill();
        int launcher = tmux->pane_pid();
        int drill = child_of(launcher);
        ASSERT_GT(drill, 0);
        ASSERT_EQ(::kill(launcher, sig), 0);
        EXPECT_EQ(tmux->wait_for_exit(5), 128 + sig);
        EXPECT_TRUE(process_ended(drill));
    }
}

// Killed outright, the launcher can pass nothing on; its drill ends all the same and
// gives the terminal back.
TEST_F(LauncherInTmux, ADrillEndsWhenItsLauncherIsKilled) {
    script("around_launcher", "./qu_lanza\necho 'the launcher has gone'\nexec sleep 60\n");
    start("around_launcher");
    start_drill();
    int launcher = child_of(tmux->pane_pid());
    int drill = child_of(launcher);
    ASSERT_GT(drill, 0);
    ASSERT_EQ(::kill(launcher, SIGKILL), 0);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!process_ended(drill) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(process_ended(drill));
    EXPECT_TRUE(tmux->wait_until_gone("SPANISH DAYS", 5)) << tmux->capture();
}

// A drill stopped on its own stops the launcher too, so the shell has the terminal;
// fg continues both.
TEST_F(LauncherInTmux, ADrillStoppedOnItsOwnGivesTheShellTheTerminal) {
    type_in_shell("./qu_lanza");
    ASSERT_TRUE(tmux->wait_for_text(menu_text)) << tmux->capture();
    start_drill();
    int launcher = child_of(tmux->pane_pid());
    int drill = child_of(launcher);
    ASSERT_GT(drill, 0);
    ASSERT_EQ(::kill(drill, SIGTSTP), 0);
    ASSERT_TRUE(tmux->wait_for_text("Stopped", 5)) << tmux->capture();
    tmux->send_text("fg");
    tmux->send_keys({"Enter"});
    ASSERT_TRUE(tmux->wait_for_text("SPANISH DAYS")) << tmux->capture();
    tmux->send_text("3");
    ASSERT_TRUE(tmux->wait_for_text(menu_text)) << tmux->capture();
    quit_to_shell_with_exit_code_zero();
}

// Ctrl-Z reaches the launcher and its drill at once. The launcher stops only after the
// drill has stopped, so the shell does not take the terminal while the drill still puts
// it in order (the stand-in drill takes a second for that); fg continues both.
TEST_F(LauncherInTmux, CtrlZStopsTheLauncherOnlyOnceItsDrillHasStopped) {
    ::unlink((folder.path() + "/qu_seman").c_str());
    std::string drill = folder.write_file("qu_seman",
                                          "#!/bin/bash\n"
                                          "trap 'sleep 1; : > drill_stopped; trap - TSTP; kill -TSTP $$' TSTP\n"
                                          "echo 'SPANISH DAYS'\n"
                                          "while :; do read -r -t 0.1 line; [ \"$line\" = q ] && exit 0; done\n");
    ::chmod(drill.c_str(), 0755);
    type_in_shell("./qu_lanza");
    ASSERT_TRUE(tmux->wait_for_text(menu_text)) << tmux->capture();
    start_drill();
    tmux->send_keys({"C-z"});
    ASSERT_TRUE(tmux->wait_for_text("Stopped", 5)) << tmux->capture();
    EXPECT_TRUE(std::ifstream(folder.path() + "/drill_stopped").good()) << "the shell took the terminal first";
    tmux->send_text("fg");
    tmux->send_keys({"Enter"});
    tmux->send_text("q");
    tmux->send_keys({"Enter"});
    expect_menu_back();
    quit_to_shell_with_exit_code_zero();
}

// `kill %1` of a stopped job sends it SIGTERM and SIGCONT in the background: a drill, or
// the launcher with its drill, ends there instead of stopping again to set the terminal.
TEST_F(LauncherInTmux, AStoppedJobKilledFromTheShellEnds) {
    for (const char* program : {"./qu_seman", "./qu_lanza"}) {
        SCOPED_TRACE(program);
        type_in_shell(program);
        if (std::string(program) == "./qu_lanza") {
            ASSERT_TRUE(tmux->wait_for_text(menu_text)) << tmux->capture();
            start_drill();
        }
        ASSERT_TRUE(tmux->wait_for_text("SPANISH DAYS")) << tmux->capture();
        tmux->send_keys({"C-z"});
        ASSERT_TRUE(tmux->wait_for_text("Stopped", 5)) << tmux->capture();
        tmux->send_text("kill %1; sleep 1; jobs");
        tmux->send_keys({"Enter"});
        EXPECT_TRUE(tmux->wait_for_text("Exit 143", 5)) << tmux->capture();
    }
}

// `make run` of the source tree, on a suite folder of our own (-o programs: nothing is built).
TEST_F(LauncherInTmux, CtrlCInADrillUnderMakeRunIsNoInterruptOfMake) {
    std::string build = folder.make_folder("build");
    std::string suite = folder.make_folder("build/suite");
    for (const char* name : {"qu_lanza", "qu_seman"}) ASSERT_TRUE(copy_program(name, suite));
    script("make_run", "trap : INT\nmake -s -C '" QUINTARO_SOURCE_FOLDER "' -o programs run BUILD='" + build +
                           "'\necho \"make ended with $?\"\nread line\n");
    start("make_run");
    start_drill();
    tmux->send_keys({"C-c"});
    expect_menu_back();
    tmux->send_text("3");
    ASSERT_TRUE(tmux->wait_for_text("make ended with 0")) << tmux->capture();
    EXPECT_EQ(tmux->capture().find("Interrupt"), std::string::npos) << tmux->capture();
}

TEST_F(LauncherInTmux, ADrillKilledOutrightLeavesTheLauncherWorking) {
    start();
    start_drill();
    int drill = child_of(tmux->pane_pid());
    ASSERT_GT(drill, 0);
    ASSERT_EQ(::kill(drill, SIGKILL), 0);
    expect_menu_back();
    expect_launcher_ends_normally();
}

}  // namespace
}  // namespace qu::testing
