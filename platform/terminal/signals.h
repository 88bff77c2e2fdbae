// SPDX-License-Identifier: GPL-3.0-or-later
// Signals in the real terminal: the ending signals a program notices at its next wait,
// the ones passed on to a child, the last-resort restore of the terminal on a crash, and
// a guard that sets signal actions for a while and puts the old ones back.
#pragma once

#include <csignal>
#include <initializer_list>
#include <string_view>
#include <sys/types.h>
#include <termios.h>
#include <utility>
#include <vector>

namespace qu {

// Sets signal actions and restores the ones it replaced, in reverse order, when it goes.
class SignalActions {
public:
    SignalActions() = default;
    ~SignalActions() { restore(); }
    SignalActions(const SignalActions&) = delete;
    SignalActions& operator=(const SignalActions&) = delete;

    // `handler` may be SIG_IGN or SIG_DFL; `flags` are sigaction's (never SA_RESTART
    // here, so a wait returns at once).
    void set(std::initializer_list<int> signals, void (*handler)(int), int flags = 0);
    void restore();

private:
    std::vector<std::pair<int, struct sigaction>> saved_;
};

// SIGINT, SIGQUIT, SIGTERM and SIGHUP note themselves for pending_ending_signal; SIGSEGV,
// SIGABRT, SIGFPE, SIGBUS and SIGILL restore the terminal (see arm_crash_restore) and
// then end the program by the same signal, so its exit status tells what happened.
void install_ending_handlers(SignalActions& actions);
// The ending signal that has arrived, or 0.
int pending_ending_signal();

// While a child runs, SIGTERM and SIGHUP are passed on to it as they arrive (0: none).
void forward_endings_to(pid_t child);

// Ctrl-Z (SIGTSTP) notes itself for take_stop_request instead of stopping the program at
// once, so that the program can give the terminal back first.
void install_stop_handler(SignalActions& actions);
// True once after a SIGTSTP.
bool take_stop_request();
// Stops this process as Ctrl-Z would (a shell reports it "Stopped") until it is continued.
void stop_until_continued();

// Notes SIGCONT, so a wait for a child knows that this process was stopped and continued.
void install_continue_handler(SignalActions& actions);
// True once after a SIGCONT.
bool take_continued();

// What a crash puts back: the terminal's modes from before the program took it and the
// bytes that leave the program's screen (at most 255). Until armed a crash restores
// nothing; disarm once the terminal is given back the ordinary way.
void arm_crash_restore(const termios& modes, std::string_view leave_sequence);
void disarm_crash_restore();

}  // namespace qu
