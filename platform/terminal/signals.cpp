// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/terminal/signals.h"

#include <algorithm>
#include <cstring>
#include <unistd.h>

namespace qu {
namespace {

// The only state signal handlers touch; plain flags and bytes, set before they are needed.
volatile std::sig_atomic_t ending_signal = 0;
// Zero means no child. note_ending tests for above 0 because kill with pid 0 would signal this
// program's whole process group.
volatile std::sig_atomic_t forward_pid = 0;
volatile std::sig_atomic_t continued = 0;
volatile std::sig_atomic_t stop_requested = 0;

struct CrashRestore {
    volatile std::sig_atomic_t armed = 0;
    termios modes{};
    char leave[256] = {};
    std::size_t length = 0;
};
CrashRestore crash_restore;

// A stack of its own, so that even a stack overflow reaches the crash handler.
alignas(16) char crash_stack[64 * 1024];

extern "C" void note_ending(int sig) {
    ending_signal = sig;
    if ((sig == SIGTERM || sig == SIGHUP) && forward_pid > 0) ::kill(forward_pid, sig);
}

extern "C" void note_continue(int) { continued = 1; }

extern "C" void note_stop(int) { stop_requested = 1; }

// Async-signal-safe calls only: put the terminal back, then let the signal's default
// action end the program once the handler returns (SA_RESETHAND has reinstated it).
extern "C" void restore_after_crash(int sig) {
    if (crash_restore.armed) {
        // Cleared before anything is written, so a different crash signal raised during the
        // restore skips this block and goes straight to raise.
        crash_restore.armed = 0;
        ::tcsetattr(STDIN_FILENO, TCSANOW, &crash_restore.modes);
        std::size_t written = 0;
        // write may take only part of the bytes, so the loop goes on from where it stopped; an
        // error or 0 ends it, and the signal is still raised.
        while (written < crash_restore.length) {
            ssize_t n = ::write(STDOUT_FILENO, crash_restore.leave + written, crash_restore.length - written);
            if (n <= 0) break;
            written += static_cast<std::size_t>(n);
        }
    }
    ::raise(sig);
}

}  // namespace

void SignalActions::set(std::initializer_list<int> signals, void (*handler)(int), int flags) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = flags;
    for (int sig : signals) {
        struct sigaction old {};
        // Only a replaced action is saved, so restore never puts back an empty one for a signal
        // that sigaction refused.
        if (::sigaction(sig, &action, &old) == 0) saved_.emplace_back(sig, old);
    }
}

void SignalActions::restore() {
    // Going backwards matters when a signal was set twice: the oldest saved action is put back
    // last and stays. Emptying the list makes a second call, such as the destructor's, do nothing.
    while (!saved_.empty()) {
        ::sigaction(saved_.back().first, &saved_.back().second, nullptr);
        saved_.pop_back();
    }
}

void install_ending_handlers(SignalActions& actions) {
    stack_t stack{};
    stack.ss_sp = crash_stack;
    stack.ss_size = sizeof crash_stack;
    ::sigaltstack(&stack, nullptr);
    actions.set({SIGINT, SIGQUIT, SIGTERM, SIGHUP}, note_ending);
    actions.set({SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}, restore_after_crash, SA_RESETHAND | SA_ONSTACK);
}

// Nothing clears the number, so each later call reports it too; a SIGTERM after a SIGINT replaces
// 2 with 15.
int pending_ending_signal() { return ending_signal; }

void forward_endings_to(pid_t child) { forward_pid = child; }

void install_stop_handler(SignalActions& actions) { actions.set({SIGTSTP}, note_stop); }

bool take_stop_request() {
    bool was = stop_requested != 0;
    stop_requested = 0;
    return was;
}

void stop_until_continued() {
    // The default action is needed for raise to stop the process. Once it is continued, this guard
    // goes out of scope and puts the previous SIGTSTP handler back.
    SignalActions stop;
    stop.set({SIGTSTP}, SIG_DFL);
    ::raise(SIGTSTP);
}

void install_continue_handler(SignalActions& actions) { actions.set({SIGCONT}, note_continue); }

bool take_continued() {
    bool was = continued != 0;
    continued = 0;
    return was;
}

void arm_crash_restore(const termios& modes, std::string_view leave_sequence) {
    // Disarmed while the modes and bytes are replaced, so a crash in between does not write a
    // half-filled record.
    crash_restore.armed = 0;
    crash_restore.modes = modes;
    // A 300-byte sequence is cut to 255. The handler goes by this length, not by a terminating
    // zero.
    crash_restore.length = std::min(leave_sequence.size(), sizeof crash_restore.leave - 1);
    std::memcpy(crash_restore.leave, leave_sequence.data(), crash_restore.length);
    crash_restore.armed = 1;
}

void disarm_crash_restore() { crash_restore.armed = 0; }

}  // namespace qu
