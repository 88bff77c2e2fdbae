// SPDX-License-Identifier: GPL-3.0-or-later
// Starting another program and waiting for it, the POSIX part alone: no terminal is
// involved, so it can be tried against real files. Never goes through a shell.
#pragma once

#include <string>
#include <vector>

#include "platform/backend.h"

namespace qu {

// The DOS error number for the errno of a failed start: 2 file not found, 5 access
// denied, 8 not enough memory, 11 bad format.
int dos_error_for_start(int err);

// Starts the executable `path` in `directory` with no arguments and waits for its end.
// The child gets this process's environment with `settings` ("NAME=value") added or
// replacing the variable of that name, an empty signal mask, and the default action for
// the signals a terminal sends, whatever this process does with them. A child that
// crashes or is killed ends with exit code 128 + the signal.
//
// The child also gets the read end of a pipe whose other end only this process holds,
// named in launcher_pipe_variable: when this process ends, however it ends, the child
// sees the pipe close (launcher_pipe_from_environment). While it runs, SIGTERM and
// SIGHUP sent to this process are passed on to it, and when it stops this process
// stops too (so a shell takes the terminal back) and continues it when it is continued
// itself. Expects SIGTSTP ignored (a Ctrl-Z must not stop this process before the child
// has put the terminal in order) and SIGCONT noted (install_continue_handler).
ChildResult run_child_process(const std::string& path, const std::string& directory,
                              const std::vector<std::string>& settings = {});

constexpr const char* launcher_pipe_variable = "QUINTARO_LAUNCHER_PIPE";

// In a program started by run_child_process: the descriptor of the pipe from the
// program that started it, or -1 when it was not started that way.
int launcher_pipe_from_environment();

}  // namespace qu
