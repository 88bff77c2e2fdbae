// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/terminal/child_process.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/terminal/signals.h"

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

// The descriptor the child finds the launcher's pipe on.
constexpr int child_pipe_fd = 3;

// Closes both ends of a pipe when it goes, whichever way the start ends.
struct Pipe {
    int read_end = -1;
    int write_end = -1;
    ~Pipe() {
        if (read_end >= 0) ::close(read_end);
        if (write_end >= 0) ::close(write_end);
    }
};

// A pipe whose ends are closed in every child but the one that gets the read end as
// child_pipe_fd; the read end is moved above it, so the dup2 that places it always
// makes a new descriptor. 0, or the errno.
int open_launcher_pipe(Pipe& pipe) {
    int ends[2];
    if (::pipe(ends) != 0) return errno;
    pipe.write_end = ends[1];
    pipe.read_end = ::fcntl(ends[0], F_DUPFD_CLOEXEC, child_pipe_fd + 1);
    int err = pipe.read_end < 0 ? errno : 0;
    ::close(ends[0]);
    if (err == 0 && ::fcntl(pipe.write_end, F_SETFD, FD_CLOEXEC) != 0) err = errno;
    return err;
}

// Waits for the child's end. A SIGCONT noted meanwhile means we were stopped and are
// going on: the child goes on too. When the child stops (Ctrl-Z reaches it as it reaches
// us, and it stops once it has given the terminal back) we stop as well, so the shell
// takes the terminal back only then.
int wait_for_end(pid_t pid) {
    int status = 0;
    for (;;) {
        pid_t waited = ::waitpid(pid, &status, WUNTRACED);
        if (waited < 0 && errno == EINTR) {
            if (take_continued()) ::kill(pid, SIGCONT);
            continue;
        }
        if (waited < 0) return -1;  // not ours to wait for (SIGCHLD ignored): its end is unknown
        if (!WIFSTOPPED(status)) break;
        if (!take_continued()) {
            stop_until_continued();
            take_continued();
        }
        ::kill(pid, SIGCONT);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

int launcher_pipe_from_environment() {
    const char* value = std::getenv(launcher_pipe_variable);
    if (!value || std::strtol(value, nullptr, 10) != child_pipe_fd) return -1;
    struct stat st {};
    if (::fstat(child_pipe_fd, &st) != 0 || !S_ISFIFO(st.st_mode)) return -1;
    ::fcntl(child_pipe_fd, F_SETFD, FD_CLOEXEC);  // ours alone, not our children's
    return child_pipe_fd;
}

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
    std::vector<std::string> all_settings = settings;
    all_settings.push_back(std::string(launcher_pipe_variable) + "=" + std::to_string(child_pipe_fd));
    std::vector<char*> env = child_environment(all_settings);

    ChildResult result;
    Pipe pipe;
    if (int err = open_launcher_pipe(pipe)) {
        result.dos_error = dos_error_for_start(err);
        return result;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    int err = posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
    if (err == 0) err = posix_spawn_file_actions_adddup2(&actions, pipe.read_end, child_pipe_fd);
    if (err != 0) {
        posix_spawn_file_actions_destroy(&actions);
        result.dos_error = dos_error_for_start(err);
        return result;
    }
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
    err = posix_spawn(&pid, path.c_str(), &actions, &attributes, argv, env.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (err != 0) {
        result.dos_error = dos_error_for_start(err);
        return result;
    }
    ::close(pipe.read_end);
    pipe.read_end = -1;

    forward_endings_to(pid);
    // An ending that came while the child was being started has not been passed on yet.
    if (int sig = pending_ending_signal(); sig == SIGTERM || sig == SIGHUP) ::kill(pid, sig);
    result.exit_code = wait_for_end(pid);
    forward_endings_to(0);
    return result;
}

}  // namespace qu
