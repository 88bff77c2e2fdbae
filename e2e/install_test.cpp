// SPDX-License-Identifier: GPL-3.0-or-later
// The suite installed into a staging folder as `make install` lays it out (the
// installed_suite test fixture installs it), and the quintaro command run from there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "launcher/program_list.h"
#include "platform/version.h"
#include "testing/temp_folder.h"
#include "testing/tmux_session.h"

// Checks an installed copy of the suite from the outside: which files were laid out, what the
// quintaro command prints and returns, and which screens its programs show. Commands that print
// and end go through run(), which gives back the exit code and the combined output. Those that
// draw a screen run in a TmuxSession, where a test waits for text before it sends keys. What
// should be installed is judged against the build's own suite folder through built(), so a partial
// build is tested for what it has.
extern char** environ;

namespace qu::testing {
namespace {

namespace fs = std::filesystem;

// The exit code stays -1 when the process could not be started or was ended by a signal. A normal
// exit gives 0 to 255, so the two can't be confused.
struct Outcome {
    int exit_code = -1;
    std::string output;  // standard output and error together
};

// Runs `argv` with no input and waits for it.
Outcome run(const std::vector<std::string>& argv, const std::vector<std::string>& environment = {}) {
    // Declared first so that it outlives the child and the reading of the log at the end.
    TempFolder scratch;
    std::string log = scratch.path() + "/output";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The actions run in the order they were added, so descriptor 1 is already the log here.
    // Sharing that one open file gives both streams a single write position; opening the log twice
    // would let them overwrite each other.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    std::vector<char*> args;
    // posix_spawn wants non-const pointers but does not change the strings. `argv` needs at least
    // one element, and the first must be a path, since posix_spawn does not search PATH.
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    std::vector<std::string> env_strings(environment);
    for (char** e = environ; *e; ++e) env_strings.emplace_back(*e);
    // The pointers are taken only once `env_strings` is complete. Adding a string later could move
    // the others and leave these dangling.
    std::vector<char*> env;
    for (std::string& e : env_strings) env.push_back(e.data());
    env.push_back(nullptr);
    pid_t pid = 0;
    Outcome outcome;
    if (::posix_spawn(&pid, args[0], &actions, nullptr, args.data(), env.data()) == 0) {
        int status = 0;
        // A signal may interrupt the wait before the child has ended, so it is tried again; any
        // other error ends the loop.
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
        if (WIFEXITED(status)) outcome.exit_code = WEXITSTATUS(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    std::ostringstream text;
    text << std::ifstream(log).rdbuf();
    outcome.output = text.str();
    return outcome;
}

// The native name of a launcher table entry: "QU_SEMAN.EXE" is qu_seman.
std::string native_name(const std::string& dos_name) {
    // For "QU_SEMAN.EXE" the dot is at 8, so the first eight characters remain. Without a dot,
    // find gives npos and the whole name is kept.
    std::string name = dos_name.substr(0, dos_name.find('.'));
    // The parameter is unsigned char because tolower is undefined for negative values other than
    // EOF.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name;
}

// Looks in the build's suite folder, not the staging folder, so the two can be compared.
bool built(const std::string& program) { return fs::exists(suite_folder() + "/" + program); }

// The suite installed under /usr in the staging folder.
class InstalledSuite : public ::testing::Test {
protected:
    // The macro has to be a string literal, as it is joined to "/usr/" at compile time.
    static std::string installed(const std::string& path) { return QUINTARO_STAGING_DIR "/usr/" + path; }
    static std::string quintaro() { return installed("bin/quintaro"); }

    TempFolder elsewhere;  // the folder quintaro is started from
};

TEST_F(InstalledSuite, LaysOutProgramsListsCommandsPagesAndTheMenuEntry) {
    // Equality works both ways: a built program must be installed, and one that was not built must
    // not be.
    for (const char* name :
         {"qu_lanza", "qu_tiemp", "qu_conju", "qu_gener", "qu_palab", "qu_numer", "qu_seman", "qu_calen"})
        EXPECT_EQ(fs::exists(installed("lib/quintaro/") + name), built(name)) << name;
    for (const std::string data : {"Qu_Conju.CFG", "Qu_PALAB.CFG", "QCJ01.DAT", "VOC01.DAT"})
        EXPECT_TRUE(fs::exists(installed("share/quintaro/") + data)) << data;
    for (const std::string file :
         {"bin/qu_check", "bin/qu_import", "share/man/man1/quintaro.1.gz", "share/man/man1/qu_check.1.gz",
          "share/man/man1/qu_import.1.gz", "share/man/man5/quintaro-lists.5.gz", "share/doc/quintaro/README.md",
          "share/applications/org.quintaro.quintaro.desktop",
          "share/icons/hicolor/scalable/apps/org.quintaro.quintaro.svg",
          "share/metainfo/org.quintaro.quintaro.metainfo.xml"})
        EXPECT_TRUE(fs::exists(installed(file))) << file;
}

TEST_F(InstalledSuite, QuintaroStartsTheLauncherWithTheDrillsInstalled) {
    TmuxSession tmux(quintaro(), elsewhere.path());
    ASSERT_TRUE(tmux.wait_for_text("QUINTARO")) << tmux.capture();
    // The title may appear before the rest of the menu is drawn, so the search for entries waits
    // for a screen that no longer changes.
    std::string menu = tmux.wait_stable();
    int present = 0;
    for (const ProgramEntry& entry : program_table) {
        bool listed = menu.find(entry.description) != std::string::npos;
        EXPECT_EQ(listed, built(native_name(entry.file))) << entry.description << " in\n" << menu;
        present += listed;
    }
    // If nothing were built and nothing listed, each comparison above would hold as false ==
    // false; this makes such a run fail.
    EXPECT_GT(present, 0) << menu;
    tmux.send_text("q");
    ASSERT_TRUE(tmux.wait_for_text("Thank you for practising.")) << tmux.capture();
    EXPECT_EQ(tmux.wait_for_exit(10), 0);
}

// Each drill built starts alone in the suite folder, where the word-based ones find their
// data files, and quits from its menu.
TEST_F(InstalledSuite, QuintaroDrillStartsThatDrill) {
    const struct {
        std::string argument;
        std::string program;
        std::string heading;  // empty where any screen but the one without data will do
    } drills[] = {
        {"tiempos", "qu_tiemp", ""},
        {"conjugar", "qu_conju", ""},
        {"generos", "qu_gener", ""},
        {"palabras", "qu_palab", ""},
        {"numeros", "qu_numer", "SPANISH NUMBERS"},
        {"semana", "qu_seman", "SPANISH DAYS"},
        {"QU_CALEN", "qu_calen", "SPANISH MONTHS"},
    };
    for (const auto& drill : drills) {
        SCOPED_TRACE(drill.argument);
        if (!built(drill.program)) continue;
        // The script carries the argument to quintaro. With exec the shell is replaced, so the
        // exit code seen below is not the shell's.
        std::string starter =
            elsewhere.write_file("start", "#!/bin/sh\nexec '" + quintaro() + "' " + drill.argument + "\n");
        ::chmod(starter.c_str(), 0755);
        TmuxSession tmux(starter, elsewhere.path());
        if (!drill.heading.empty()) {
            ASSERT_TRUE(tmux.wait_for_text(drill.heading)) << tmux.capture();
        }
        // The screen without data offers Quit too, so this wait alone proves little; the check
        // after it tells the two apart.
        ASSERT_TRUE(tmux.wait_for_text("Quit")) << tmux.capture();
        EXPECT_EQ(tmux.capture().find("There are no data files here."), std::string::npos) << tmux.capture();
        tmux.send_text("q");
        EXPECT_EQ(tmux.wait_for_exit(10), 0) << tmux.capture();
    }
}

// The argument only picks a known drill: nothing else is run or looked for.
TEST_F(InstalledSuite, UnknownDrillNamesAreRefusedWithExitCode2) {
    // run() uses no shell, so "*" and ";" reach quintaro as typed. The last case begins with a
    // valid drill and is refused for its extra argument.
    const std::vector<std::vector<std::string>> refused = {
        {"bogus"}, {""}, {"../lib/quintaro/qu_seman"}, {"qu_seman;sh"}, {"qu_seman/"}, {"*"}, {"semana", "extra"},
    };
    for (const auto& arguments : refused) {
        std::vector<std::string> argv = {quintaro()};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        Outcome outcome = run(argv);
        EXPECT_EQ(outcome.exit_code, 2) << arguments[0];
        EXPECT_NE(outcome.output.find("Usage: quintaro [--lists DIR] [DRILL]"), std::string::npos) << outcome.output;
        if (arguments.size() == 1) {
            std::string message = "quintaro: no drill is called \"" + arguments[0] + "\".";
            EXPECT_NE(outcome.output.find(message), std::string::npos) << outcome.output;
        }
    }
    Outcome help = run({quintaro(), "--help"});
    EXPECT_EQ(help.exit_code, 0);
    EXPECT_NE(help.output.find("calendario"), std::string::npos) << help.output;
}

// --lists DIR, relative to where quintaro is typed: the drill reads DIR's lists alone.
TEST_F(InstalledSuite, QuintaroListsStartsTheDrillInThatFolder) {
    if (!built("qu_palab")) GTEST_SKIP() << "qu_palab is not built";
    elsewhere.make_folder("empty");
    elsewhere.make_folder("spanish");
    elsewhere.write_file("spanish/VOC01.DAT", "-water,el agua\r\n");
    // The folder names are relative and resolve against `elsewhere`, where the session starts.
    for (const std::string folder : {"empty", "spanish"}) {
        SCOPED_TRACE(folder);
        std::string starter = elsewhere.write_file(
            "start-" + folder, "#!/bin/sh\nexec '" + quintaro() + "' --lists " + folder + " palabras\n");
        ::chmod(starter.c_str(), 0755);
        TmuxSession tmux(starter, elsewhere.path());
        ASSERT_TRUE(tmux.wait_for_text("Quit")) << tmux.capture();
        bool no_data = tmux.wait_stable().find("There are no data files here.") != std::string::npos;
        // The empty folder must give the message even though lists are installed: there is no
        // falling back to them.
        EXPECT_EQ(no_data, folder == "empty") << tmux.capture();
        // The keys follow the screen actually shown, so the session can still be quit after the
        // expectation above has failed.
        tmux.send_text(no_data ? "2\r" : "q");
        EXPECT_EQ(tmux.wait_for_exit(10), 0) << tmux.capture();
    }
}

TEST_F(InstalledSuite, QuintaroListsRefusesAFolderItCannotUse) {
    std::string file = elsewhere.write_file("VOC01.DAT", "-water,el agua\r\n");
    // Each message about a path starts at its closing quote, so the table need not repeat the
    // path.
    const struct {
        std::vector<std::string> arguments;
        std::string message;
    } refused[] = {
        {{"--lists", elsewhere.path() + "/missing"}, "\" does not exist."},
        {{"--lists", file, "palabras"}, "\" is not a folder."},
        {{"--lists=" + file}, "\" is not a folder."},
        {{"--lists", ""}, "\" does not exist."},
        {{"--lists"}, "--lists needs a folder."},
    };
    for (const auto& r : refused) {
        std::vector<std::string> argv = {quintaro()};
        argv.insert(argv.end(), r.arguments.begin(), r.arguments.end());
        Outcome outcome = run(argv);
        EXPECT_EQ(outcome.exit_code, 2) << r.arguments.back();
        EXPECT_NE(outcome.output.find(r.message), std::string::npos) << outcome.output;
        // Exactly one newline means a one-line message, without the usage text that an unknown
        // drill gets.
        EXPECT_EQ(std::count(outcome.output.begin(), outcome.output.end(), '\n'), 1) << outcome.output;
    }
    Outcome help = run({quintaro(), "--help"});
    EXPECT_NE(help.output.find("--lists DIR"), std::string::npos) << help.output;
}

// One version, the CMake project's, from both commands.
TEST_F(InstalledSuite, TheCommandsNameTheirVersion) {
    std::vector<std::string> commands = {quintaro()};
    if (built("qu_check")) commands.push_back(installed("bin/qu_check"));
    if (built("qu_import")) commands.push_back(installed("bin/qu_import"));
    for (const std::string& command : commands) {
        Outcome outcome = run({command, "--version"});
        EXPECT_EQ(outcome.exit_code, 0) << command;
        // The whole output is compared, standard error included, so a stray warning fails too. The
        // other commands also print "quintaro" as the name.
        EXPECT_EQ(outcome.output, std::string("quintaro ") + quintaro_version + "\n") << command;
    }
}

// Builds a partial installation step by step. With the command alone, the drill is reported
// missing; once the drill is copied in, the word lists are. Both end with 1, while refused
// arguments end with 2.
TEST_F(InstalledSuite, AMissingDrillOrListsFolderIsNamed) {
    fs::create_directories(elsewhere.path() + "/bin");
    fs::create_directories(elsewhere.path() + "/lib/quintaro");
    fs::copy_file(quintaro(), elsewhere.path() + "/bin/quintaro");
    Outcome outcome = run({elsewhere.path() + "/bin/quintaro", "semana"});
    EXPECT_EQ(outcome.exit_code, 1);
    EXPECT_NE(outcome.output.find("quintaro: qu_seman is not installed in"), std::string::npos) << outcome.output;

    fs::copy_file(installed("lib/quintaro/qu_seman"), elsewhere.path() + "/lib/quintaro/qu_seman");
    outcome = run({elsewhere.path() + "/bin/quintaro", "semana"});
    EXPECT_EQ(outcome.exit_code, 1);
    EXPECT_NE(outcome.output.find("quintaro: the word lists are not installed in"), std::string::npos)
        << outcome.output;
}

}  // namespace
}  // namespace qu::testing
