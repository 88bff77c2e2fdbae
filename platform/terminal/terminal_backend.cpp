// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/terminal/terminal_backend.h"

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <curses.h>
#include <optional>
#include <poll.h>
#include <string>
#include <termios.h>
#include <unistd.h>
#include <vector>

#include "platform/platform.h"
#include "platform/terminal/child_process.h"
#include "platform/terminal/input_parser.h"
#include "platform/terminal/key_sequences.h"
#include "platform/terminal/key_translation.h"
#include "platform/terminal/program_clock.h"
#include "platform/terminal/screen_painter.h"
#include "platform/terminal/signals.h"
#include "platform/terminal/start_colours.h"
#include "platform/terminal/terminal_locale.h"
#include "platform/terminal/terminfo.h"
#include "platform/terminal/utf8_decoder.h"

namespace qu {
namespace {

constexpr unsigned ctrl_l = 12;

long long steady_ms() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// ESCDELAY, as ncurses reads it, sets how long an Esc and the bytes after it wait.
EscapeTiming escape_timing() {
    EscapeTiming timing;
    if (const char* delay = std::getenv("ESCDELAY"); delay && *delay) {
        char* end = nullptr;
        long ms = std::strtol(delay, &end, 10);
        if (*end == '\0' && ms >= 0) timing.lone_escape_ms = timing.within_sequence_ms = ms;
    }
    return timing;
}

// Ctrl-S and Ctrl-Q are keys while the program runs, not flow control that freezes
// the screen; ncurses keeps the modes as the program's own.
void flow_control_off() {
    termios modes{};
    if (::tcgetattr(STDIN_FILENO, &modes) != 0) return;
    modes.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF);
    ::tcsetattr(STDIN_FILENO, TCSANOW, &modes);
    def_prog_mode();
}

}  // namespace

struct TerminalBackend::State {
    SCREEN* screen = nullptr;
    bool ended = false;
    int empty_reads = 0;
    bool hung_up = false;
    // Where the terminal is while the program does not hold it: back with the shell
    // while stopped by Ctrl-Z, or with a child, the program's screen still showing.
    enum class HandedOver { no, stopped, to_child } handed_over = HandedOver::no;
    ProgramClock clock{steady_ms};
    TerminalLocale locale;
    Utf8Decoder utf8;
    std::optional<InputParser> input;
    std::vector<TerminalKey> typed;         // keys the parser completed, not yet delivered
    std::optional<long long> last_byte_ms;  // when the byte last given to the parser came
    std::optional<ScreenPainter> painter;
    termios shell_modes{};
    SignalActions signals;
    // Started by the launcher: the pipe that closes when it ends, and the screen it
    // holds for us, which stays on the terminal when we end.
    int launcher_pipe = -1;
    bool launcher_gone = false;
};

TerminalBackend::TerminalBackend() : state_(std::make_unique<State>()) {
    if (!::isatty(STDIN_FILENO)) throw ProgramEnd{1, "Quintaro needs a terminal: standard input is not one."};
    if (!::isatty(STDOUT_FILENO)) throw ProgramEnd{1, "Quintaro needs a terminal: standard output is not one."};
    state_->locale = set_terminal_locale();
    if (!state_->locale.usable) throw ProgramEnd{1, "Quintaro needs a UTF-8 locale, and this system has none."};
    if (auto refusal = terminal_unusable()) throw ProgramEnd{1, *refusal};
    take_terminal();
}

void TerminalBackend::take_terminal() {
    ::tcgetattr(STDIN_FILENO, &state_->shell_modes);
    state_->launcher_pipe = launcher_pipe_from_environment();
    // Before ncurses starts, so that it leaves SIGINT, SIGTERM and SIGTSTP to us.
    install_ending_handlers(state_->signals);
    install_stop_handler(state_->signals);
    state_->screen = newterm(nullptr, stdout, stdin);
    if (!state_->screen) {
        const char* term = std::getenv("TERM");
        throw ProgramEnd{1, std::string("Quintaro cannot use this terminal (TERM=") + (term ? term : "not set") + ")."};
    }
    if (cbreak() == ERR || noecho() == ERR) {
        endwin();
        throw ProgramEnd{1, "Quintaro needs an interactive terminal on standard input."};
    }
    nonl();
    // The escape sequences are read by our own parser, which waits for slow ones and
    // drops the ones that are no key; ncurses hands over the bytes as they come.
    keypad(stdscr, FALSE);
    intrflush(stdscr, FALSE);
    meta(stdscr, TRUE);
    if (has_colors()) {
        start_color();
        use_default_colors();
    }
    flow_control_off();
    state_->input.emplace(terminal_key_sequences(), escape_timing());
    state_->painter.emplace(state_->locale.charset ? &*state_->locale.charset : nullptr);
    arm_crash_restore(state_->shell_modes, leave_sequence(state_->launcher_pipe >= 0));
}

TerminalBackend::~TerminalBackend() {
    shut_down(0, {});
    if (state_->screen) delscreen(state_->screen);
}

void TerminalBackend::shut_down(int, const std::string& message) {
    if (state_->ended) return;
    state_->ended = true;
    // Under the launcher the last screen stays until the launcher draws its menu, unless
    // a message must stay readable on the terminal's own screen or the launcher is gone.
    bool keep_screen = state_->launcher_pipe >= 0 && !state_->launcher_gone && message.empty();
    // Ended while the terminal is handed over: its modes are the shell's already, and a
    // process in the background (`kill %1` of a stopped job sends SIGTERM and SIGCONT)
    // that set them would stop again. Only a screen kept for a child is left, and only
    // from the foreground: in the background the child has left it when it stopped.
    if (state_->handed_over == State::HandedOver::no) {
        end_curses(keep_screen);
    } else if (state_->handed_over == State::HandedOver::to_child && ::tcgetpgrp(STDOUT_FILENO) == ::getpgrp()) {
        std::string leave = leave_sequence(keep_screen);
        std::fwrite(leave.data(), 1, leave.size(), stdout);
        std::fflush(stdout);
    }
    disarm_crash_restore();
    state_->signals.restore();
}

void TerminalBackend::present(const TextScreen& screen) {
    bool shown = state_->painter->present(screen);
    state_->clock.set_hidden(ProgramClock::size_notice, !shown);
}

void TerminalBackend::check_signals() {
    if (int sig = pending_ending_signal()) throw ProgramEnd{128 + sig, {}};
}

void TerminalBackend::stop_if_asked(const TextScreen& screen) {
    if (!take_stop_request()) return;
    state_->clock.set_hidden(ProgramClock::stopped, true);
    // The shell gets its own screen and modes back while we are stopped.
    def_prog_mode();
    end_curses(false);
    state_->handed_over = State::HandedOver::stopped;
    stop_until_continued();
    check_signals();
    state_->handed_over = State::HandedOver::no;
    reset_prog_mode();
    state_->clock.set_hidden(ProgramClock::stopped, false);
    state_->painter->repaint();
    present(screen);
}

bool TerminalBackend::wait_for_input(int timeout_ms) {
    pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {state_->launcher_pipe, POLLIN, 0}};
    nfds_t count = state_->launcher_pipe >= 0 ? 2 : 1;
    if (::poll(fds, count, timeout_ms) <= 0) return false;  // time out, or a signal to look at
    if (count == 2 && fds[1].revents) {
        // The launcher has ended: nobody is there to take the terminal back but us.
        state_->launcher_gone = true;
        throw ProgramEnd{128 + SIGHUP, {}};
    }
    bool hung_up = fds[0].revents & (POLLHUP | POLLERR | POLLNVAL);
    if (fds[0].revents & POLLIN) {
        state_->hung_up = hung_up;  // what is left is read first
        return true;
    }
    if (hung_up) throw ProgramEnd{1, terminal_hung_up_message};
    return false;
}

void TerminalBackend::deliver(KeyBuffer& keys) {
    for (const TerminalKey& typed : state_->typed) {
        // Ctrl-L is the terminal's own key: it repaints, whatever the program waits for.
        if (!typed.function_key && typed.code == ctrl_l) {
            state_->painter->repaint();
            continue;
        }
        // Keys typed while the size notice hides the screen would act unseen.
        if (state_->clock.hidden(ProgramClock::size_notice)) continue;
        keys.add(translate_key(typed.function_key, typed.code));
        if (keys.take_bell()) beep();
    }
    state_->typed.clear();
}

bool TerminalBackend::read_input(const TextScreen& screen, KeyBuffer& keys, int timeout_ms) {
    // What ncurses holds already comes first; only then is the terminal waited for.
    timeout(0);
    int ch = getch();
    // A byte already waiting came with the bytes before it, however long the program
    // took to read them: the bytes of one key are never torn apart by a short ESCDELAY.
    const bool was_waiting = ch != ERR;
    bool readable = false;
    if (ch == ERR && timeout_ms > 0 && (readable = wait_for_input(timeout_ms))) ch = getch();
    check_signals();
    stop_if_asked(screen);
    long long now = steady_ms();
    if (ch == ERR) {
        // Readable, yet nothing to read: the terminal has hung up, or, again and again,
        // standard input is at its end.
        if (readable && state_->hung_up) throw ProgramEnd{1, terminal_hung_up_message};
        if (readable && ++state_->empty_reads >= 3) throw ProgramEnd{1, "Quintaro: standard input has ended."};
        state_->input->expire(now, state_->typed);
        deliver(keys);
        return false;
    }
    state_->empty_reads = 0;
    long long settled_at = now;
    if (ch == KEY_RESIZE) {
        state_->painter->repaint();
        present(screen);
    } else if (ch >= 0 && ch < 256) {
        auto byte = static_cast<std::uint8_t>(ch);
        const long long came = was_waiting && state_->last_byte_ms ? *state_->last_byte_ms : now;
        state_->last_byte_ms = settled_at = came;
        std::optional<char32_t> character =
            state_->locale.charset ? state_->locale.charset->character(byte) : state_->utf8.feed(byte);
        if (character) state_->input->feed(*character, came, state_->typed);
    }
    state_->input->expire(settled_at, state_->typed);
    deliver(keys);
    return true;
}

void TerminalBackend::wait(const TextScreen& screen, KeyBuffer& keys, std::optional<Centis> deadline, bool until_key) {
    check_signals();
    // Taking the keys already typed is no wait: the screen is shown when the program
    // really waits, so a half-drawn screen never goes out.
    if (!deadline && !until_key) {
        while (read_input(screen, keys, 0)) {}
        return;
    }
    present(screen);
    for (;;) {
        if (until_key && !keys.empty()) return;
        int timeout_ms = 1000;  // waking once a second costs nothing and bounds any surprise
        if (deadline) {
            // While the size notice shows, the clock stands still and so does the deadline.
            auto left = *deadline * 10 - state_->clock.elapsed_ms();
            // An Esc typed in time still counts as the key it is, once the moment that
            // tells it from an arrow key's first byte has passed.
            if (left <= 0 && !(until_key && state_->input->escape_waiting())) return;
            if (left > 0 && left < timeout_ms) timeout_ms = static_cast<int>(left);
        }
        if (auto expiry = state_->input->expiry()) {
            long long until = *expiry - steady_ms();
            if (until < timeout_ms) timeout_ms = static_cast<int>(until < 1 ? 1 : until);
        }
        read_input(screen, keys, timeout_ms);
        // The screen has not changed while the program waits; only a repaint asked for on
        // the way (Ctrl-L, back from a stop) has to go out now.
        if (state_->painter->repaint_pending()) present(screen);
    }
}

Centis TerminalBackend::monotonic_now() { return state_->clock.elapsed_ms() / 10; }

bool TerminalBackend::shows_colours() { return has_colors(); }

LocalTime TerminalBackend::local_time() {
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm tm{};
    localtime_r(&seconds, &tm);
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_wday,
            tm.tm_hour,        tm.tm_min,     tm.tm_sec,  static_cast<int>(ms / 10)};
}

ChildResult TerminalBackend::run_child(const TextScreen& screen, const std::string& path,
                                       const std::string& directory) {
    // The learner sees the screen as it stands (the loading line) until the drill draws:
    // the terminal gets its own modes back, but the picture stays.
    present(screen);
    std::uint8_t attribute = screen.attribute();
    def_prog_mode();
    end_curses(true);
    state_->handed_over = State::HandedOver::to_child;
    ChildResult result;
    {
        // While the child runs it owns the terminal: Ctrl-C, Ctrl-\ and Ctrl-Z are its
        // business (we stop once it has stopped), and a SIGCONT tells us we were stopped.
        SignalActions while_child_runs;
        while_child_runs.set({SIGINT, SIGQUIT, SIGTSTP}, SIG_IGN);
        install_continue_handler(while_child_runs);
        // The drill starts in the launcher's current colours.
        std::string colours = std::string(start_colours_variable) + "=" + start_colours_text(attribute);
        result = run_child_process(path, directory, {colours});
    }
    // A SIGTERM or SIGHUP passed on to the drill ends us too, now that it has ended.
    check_signals();
    state_->handed_over = State::HandedOver::no;
    reset_prog_mode();
    state_->painter->repaint();
    return result;
}

}  // namespace qu
