#include "platform/terminal/child_process.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace qu {
namespace {

std::string variable_name(const char* setting) {
    const char* equals = std::strchr(setting, '=');
    return equals ? std::string(setting, equals) : std::string(setting);
}

// This process's environment without the variables `settings` replace, then `settings`.
std::vector<char*> child_environment(const std::vector<std::string>& settings) {
    std::vector<std::string> replaced;
    for (const auto& s : settings) replaced.push_back(variable_name(s.c_str()));
    std::vector<char*> env;
    for (char** e = environ; *e; ++e) {
        bool kept = true;
        for (const auto& name : replaced)
            if (variable_name(*e) == name) kept = false;
        if (kept) env.push_back(*e);
    }
    for (const auto& s : settings) env.push_back(const_cast<char*>(s.c_str()));
    env.push_back(nullptr);
    return env;
}

}  // namespace

int dos_error_for_start(int err) {
    switch (err) {
    case ENOENT:
    case ENOTDIR: return 2;
    case ENOMEM:
    case E2BIG:
    case EAGAIN: return 8;
    case ENOEXEC: return 11;
    default: return 5;  // EACCES, EPERM, EISDIR, ETXTBSY, ELOOP ...
    }
}

ChildResult run_child_process(const std::string& path, const std::string& directory,
                              const std::vector<std::string>& settings) {
    std::vector<char*> env = child_environment(settings);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults, empty;
    sigemptyset(&defaults);
    for (int sig : {SIGINT, SIGQUIT, SIGTSTP, SIGTERM, SIGHUP, SIGPIPE}) sigaddset(&defaults, sig);
    sigemptyset(&empty);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setsigmask(&attributes, &empty);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    std::string program = path;
    char* argv[] = {program.data(), nullptr};
    pid_t pid = 0;
    // glibc reports a failing exec (missing file, no execute bit, bad format) here.
    int err = posix_spawn(&pid, path.c_str(), &actions, &attributes, argv, env.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);

    ChildResult result;
    if (err != 0) {
        result.dos_error = dos_error_for_start(err);
        return result;
    }
    int status = 0;
    pid_t waited = 0;
    while ((waited = waitpid(pid, &status, 0)) < 0 && errno == EINTR) {}
    if (waited < 0)
        result.exit_code = -1;  // not ours to wait for (SIGCHLD ignored): its end is unknown
    else
        result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

}  // namespace qu
