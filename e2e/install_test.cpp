// The suite installed into a staging folder as `make install` lays it out, the quintaro
// command run from there, and the Debian package's files against the install's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "launcher/program_list.h"
#include "platform/version.h"
#include "testing/skip.h"
#include "testing/temp_folder.h"
#include "testing/tmux_session.h"

extern char** environ;

namespace qu::testing {
namespace {

namespace fs = std::filesystem;

struct Outcome {
    int exit_code = -1;
    std::string output;  // standard output and error together
};

// Runs `argv` with no input and waits for it.
Outcome run(const std::vector<std::string>& argv, const std::vector<std::string>& environment = {}) {
    TempFolder scratch;
    std::string log = scratch.path() + "/output";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    std::vector<std::string> env_strings(environment);
    for (char** e = environ; *e; ++e) env_strings.emplace_back(*e);
    std::vector<char*> env;
    for (std::string& e : env_strings) env.push_back(e.data());
    env.push_back(nullptr);
    pid_t pid = 0;
    Outcome outcome;
    if (::posix_spawn(&pid, args[0], &actions, nullptr, args.data(), env.data()) == 0) {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        if (WIFEXITED(status)) outcome.exit_code = WEXITSTATUS(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    std::ostringstream text;
    text << std::ifstream(log).rdbuf();
    outcome.output = text.str();
    return outcome;
}

std::string program_on_path(const std::string& name) {
    std::stringstream path(std::getenv("PATH") ? std::getenv("PATH") : "");
    for (std::string folder; std::getline(path, folder, ':');)
        if (::access((folder + "/" + name).c_str(), X_OK) == 0) return folder + "/" + name;
    return "";
}

// The native name of a launcher table entry: "QU_SEMAN.EXE" is qu_seman.
std::string native_name(const std::string& dos_name) {
    std::string name = dos_name.substr(0, dos_name.find('.'));
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name;
}

bool built(const std::string& program) { return fs::exists(suite_folder() + "/" + program); }

// Every entry below `root`, as an absolute path of the installed system, folders ending
// in "/", programs marked with " (x)".
std::set<std::string> tree_of(const std::string& root) {
    std::set<std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        std::string path = entry.path().string().substr(root.size());
        if (entry.is_directory())
            path += "/";
        else if ((entry.status().permissions() & fs::perms::owner_exec) != fs::perms::none)
            path += " (x)";
        entries.insert(path);
    }
    return entries;
}

// The suite installed under /usr in a staging folder, once for all the tests here.
class InstalledSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        staging = std::make_unique<TempFolder>();
        installed = run({QUINTARO_CMAKE_COMMAND, "--install", QUINTARO_BINARY_DIR, "--prefix", "/usr"},
                        {"DESTDIR=" + staging->path()});
    }
    static void TearDownTestSuite() { staging.reset(); }
    void SetUp() override { ASSERT_EQ(installed.exit_code, 0) << installed.output; }

    static std::string quintaro() { return staging->path() + "/usr/bin/quintaro"; }
    static std::string suite() { return staging->path() + "/usr/lib/quintaro"; }

    static std::unique_ptr<TempFolder> staging;
    static Outcome installed;
    TempFolder elsewhere;  // the folder quintaro is started from
};

std::unique_ptr<TempFolder> InstalledSuite::staging;
Outcome InstalledSuite::installed;

TEST_F(InstalledSuite, LaysOutTheSuiteFolderTheCommandAndItsManualPage) {
    for (const char* name :
         {"qu_lanza", "qu_tiemp", "qu_conju", "qu_gener", "qu_palab", "qu_numer", "qu_seman", "qu_calen"})
        EXPECT_EQ(fs::exists(suite() + "/" + name), built(name)) << name;
    for (const std::string data : {"Qu_Conju.CFG", "Qu_PALAB.CFG", "QCJ01.DAT", "VOC01.DAT"})
        EXPECT_TRUE(fs::exists(suite() + "/" + data)) << data;
    EXPECT_TRUE(fs::exists(staging->path() + "/usr/share/man/man6/quintaro.6.gz"));
    EXPECT_EQ(fs::exists(staging->path() + "/usr/bin/qu_check"), built("qu_check"));
}

TEST_F(InstalledSuite, QuintaroStartsTheLauncherWithTheDrillsInstalled) {
    TmuxSession tmux(quintaro(), elsewhere.path());
    ASSERT_TRUE(tmux.wait_for_text("QUINTARO")) << tmux.capture();
    std::string menu = tmux.wait_stable();
    int present = 0;
    for (const ProgramEntry& entry : program_table) {
        bool listed = menu.find(entry.description) != std::string::npos;
        EXPECT_EQ(listed, built(native_name(entry.file))) << entry.description << " in\n" << menu;
        present += listed;
    }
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
        {"tiempos", "qu_tiemp", ""},         {"conjugar", "qu_conju", ""},
        {"generos", "qu_gener", ""},         {"palabras", "qu_palab", ""},
        {"numeros", "qu_numer", "SPANISH NUMBERS"}, {"semana", "qu_seman", "SPANISH DAYS"},
        {"QU_CALEN", "qu_calen", "SPANISH MONTHS"},
    };
    for (const auto& drill : drills) {
        SCOPED_TRACE(drill.argument);
        if (!built(drill.program)) continue;
        std::string starter =
            elsewhere.write_file("start", "#!/bin/sh\nexec '" + quintaro() + "' " + drill.argument + "\n");
        ::chmod(starter.c_str(), 0755);
        TmuxSession tmux(starter, elsewhere.path());
        if (!drill.heading.empty()) {
            ASSERT_TRUE(tmux.wait_for_text(drill.heading)) << tmux.capture();
        }
        ASSERT_TRUE(tmux.wait_for_text("Quit")) << tmux.capture();
        EXPECT_EQ(tmux.capture().find("There are no data files here."), std::string::npos) << tmux.capture();
        tmux.send_text("q");
        EXPECT_EQ(tmux.wait_for_exit(10), 0) << tmux.capture();
    }
}

// The argument only picks a known drill: nothing else is run or looked for.
TEST_F(InstalledSuite, UnknownDrillNamesAreRefusedWithExitCode2) {
    const std::vector<std::vector<std::string>> refused = {
        {"bogus"}, {""}, {"../lib/quintaro/qu_seman"}, {"qu_seman;sh"}, {"qu_seman/"}, {"*"},
        {"semana", "extra"},
    };
    for (const auto& arguments : refused) {
        std::vector<std::string> argv = {quintaro()};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        Outcome outcome = run(argv);
        EXPECT_EQ(outcome.exit_code, 2) << arguments[0];
        EXPECT_NE(outcome.output.find("Usage: quintaro [DRILL]"), std::string::npos) << outcome.output;
        if (arguments.size() == 1) {
            std::string message = "quintaro: no drill is called \"" + arguments[0] + "\".";
            EXPECT_NE(outcome.output.find(message), std::string::npos) << outcome.output;
        }
    }
    Outcome help = run({quintaro(), "--help"});
    EXPECT_EQ(help.exit_code, 0);
    EXPECT_NE(help.output.find("calendario"), std::string::npos) << help.output;
}

// One version, the CMake project's, from both commands.
TEST_F(InstalledSuite, TheCommandsNameTheirVersion) {
    std::vector<std::string> commands = {quintaro()};
    if (built("qu_check")) commands.push_back(staging->path() + "/usr/bin/qu_check");
    for (const std::string& command : commands) {
        Outcome outcome = run({command, "--version"});
        EXPECT_EQ(outcome.exit_code, 0) << command;
        EXPECT_EQ(outcome.output, std::string("quintaro ") + quintaro_version + "\n") << command;
    }
}

TEST_F(InstalledSuite, ADrillMissingFromTheSuiteFolderIsNamed) {
    fs::create_directories(elsewhere.path() + "/bin");
    fs::create_directories(elsewhere.path() + "/lib/quintaro");
    fs::copy_file(quintaro(), elsewhere.path() + "/bin/quintaro");
    Outcome outcome = run({elsewhere.path() + "/bin/quintaro", "semana"});
    EXPECT_EQ(outcome.exit_code, 1);
    EXPECT_NE(outcome.output.find("quintaro: qu_seman is not installed in"), std::string::npos)
        << outcome.output;
}

TEST_F(InstalledSuite, ThePackageHoldsTheFilesTheInstallLaysOut) {
    for (const char* tool : {"dpkg-deb", "dpkg-shlibdeps"}) {
        if (program_on_path(tool).empty()) QU_SKIP_UNLESS_CI("no " << tool << " to build the package with");
    }
    TempFolder package;
    Outcome packed = run({QUINTARO_CPACK_COMMAND, "-G", "DEB", "--config",
                          std::string(QUINTARO_BINARY_DIR) + "/CPackConfig.cmake", "-B", package.path()});
    ASSERT_EQ(packed.exit_code, 0) << packed.output;
    std::string deb;
    for (const auto& entry : fs::directory_iterator(package.path()))
        if (entry.path().extension() == ".deb") deb = entry.path().string();
    ASSERT_FALSE(deb.empty()) << packed.output;
    TempFolder unpacked;
    Outcome extracted = run({program_on_path("dpkg-deb"), "--extract", deb, unpacked.path()});
    ASSERT_EQ(extracted.exit_code, 0) << extracted.output;
    EXPECT_EQ(tree_of(unpacked.path()), tree_of(staging->path()));
}

}  // namespace
}  // namespace qu::testing
