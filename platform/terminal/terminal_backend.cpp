#include "platform/terminal/terminal_backend.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <curses.h>
#include <langinfo.h>
#include <map>
#include <optional>
#include <poll.h>
#include <sstream>
#include <string>
#include <termios.h>
#include <unistd.h>
#include <vector>

#include "platform/cp437.h"
#include "platform/platform.h"
#include "platform/terminal/child_process.h"
#include "platform/terminal/colours.h"
#include "platform/terminal/key_translation.h"
#include "platform/terminal/signals.h"
#include "platform/terminal/start_colours.h"
#include "platform/terminal/terminfo.h"
#include "platform/terminal/utf8_decoder.h"

namespace qu {
namespace {

constexpr const char* hung_up_message = "Quintaro: the terminal has hung up.";

std::string error_text(int err) {
    return std::string(std::strerror(err)) + " (error " + std::to_string(err) + ")";
}

bool utf8_codeset() { return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0; }

// The learner's locale when it is UTF-8, else a UTF-8 one for the characters alone:
// without it the box lines and accented letters cannot be shown.
bool use_utf8_locale() {
    std::setlocale(LC_ALL, "");
    if (utf8_codeset()) return true;
    for (const char* name : {"C.UTF-8", "C.utf8", "en_US.UTF-8"})
        if (std::setlocale(LC_CTYPE, name) && utf8_codeset()) return true;
    return false;
}

// Both forms of the cursor keys and a few keypad keys, whatever the terminfo entry says.
void define_alternate_keys() {
    struct Alternate {
        const char* sequence;
        int code;
    };
    static const Alternate alternates[] = {
        {"\033[A", KEY_UP},  {"\033OA", KEY_UP},   {"\033[B", KEY_DOWN}, {"\033OB", KEY_DOWN},
        {"\033[C", KEY_RIGHT}, {"\033OC", KEY_RIGHT}, {"\033[D", KEY_LEFT}, {"\033OD", KEY_LEFT},
        {"\033[H", KEY_HOME}, {"\033OH", KEY_HOME}, {"\033[F", KEY_END},  {"\033OF", KEY_END},
        {"\033[1~", KEY_HOME}, {"\033[4~", KEY_END}, {"\033[3~", KEY_DC}, {"\033[2~", KEY_IC},
        {"\033[5~", KEY_PPAGE}, {"\033[6~", KEY_NPAGE}, {"\033OM", KEY_ENTER},
        {"\033OP", KEY_F(1)}, {"\033OQ", KEY_F(2)}, {"\033OR", KEY_F(3)}, {"\033OS", KEY_F(4)},
        {"\033[11~", KEY_F(1)}, {"\033[12~", KEY_F(2)}, {"\033[13~", KEY_F(3)}, {"\033[14~", KEY_F(4)},
    };
    for (const auto& a : alternates) define_key(a.sequence, a.code);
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
    bool too_small = false;
    bool repaint = true;
    int bells_seen = 0;
    int empty_reads = 0;
    bool hung_up = false;
    // Where the terminal is while the program does not hold it: back with the shell
    // while stopped by Ctrl-Z, or with a child, the program's screen still showing.
    enum class HandedOver { no, stopped, to_child } handed_over = HandedOver::no;
    std::map<std::uint8_t, short> pairs;
    short next_pair = 1;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    // The program's clock stands still while the size notice hides its screen or the
    // program is stopped, so a countdown or a pause never runs out unseen: the time
    // hidden so far, and since when the notice shows.
    std::chrono::steady_clock::duration hidden{};
    std::chrono::steady_clock::time_point hidden_since;

    // Milliseconds of the program's clock.
    long long elapsed_ms() const {
        auto now = std::chrono::steady_clock::now();
        auto visible = now - start - hidden;
        if (too_small) visible -= now - hidden_since;
        return std::chrono::duration_cast<std::chrono::milliseconds>(visible).count();
    }
    termios shell_modes{};
    SignalActions signals;
    Utf8Decoder decoder;
    // Started by the launcher: the pipe that closes when it ends, and the screen it
    // holds for us, which stays on the terminal when we end.
    int launcher_pipe = -1;
    bool launcher_gone = false;
    // The cells last handed to ncurses, row by row, so that a wait during a countdown
    // rebuilds only the row that changed instead of all 2,000 cells.
    std::array<std::array<Cell, max_screen_columns>, screen_rows> shown{};
    bool shown_valid = false;
};

TerminalBackend::TerminalBackend() : state_(std::make_unique<State>()) {
    if (!::isatty(STDIN_FILENO)) throw ProgramEnd{1, "Quintaro needs a terminal: standard input is not one."};
    if (!::isatty(STDOUT_FILENO)) throw ProgramEnd{1, "Quintaro needs a terminal: standard output is not one."};
    if (!use_utf8_locale()) throw ProgramEnd{1, "Quintaro needs a UTF-8 locale, and this system has none."};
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
        throw ProgramEnd{1, std::string("Quintaro cannot use this terminal (TERM=") +
                                (term ? term : "not set") + ")."};
    }
    if (!std::getenv("ESCDELAY")) set_escdelay(25);
    if (cbreak() == ERR || noecho() == ERR) {
        endwin();
        throw ProgramEnd{1, "Quintaro needs an interactive terminal on standard input."};
    }
    nonl();
    keypad(stdscr, TRUE);
    intrflush(stdscr, FALSE);
    meta(stdscr, TRUE);
    if (has_colors()) {
        start_color();
        use_default_colors();
    }
    define_alternate_keys();
    flow_control_off();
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
    } else if (state_->handed_over == State::HandedOver::to_child &&
               ::tcgetpgrp(STDOUT_FILENO) == ::getpgrp()) {
        std::string leave = leave_sequence(keep_screen);
        std::fwrite(leave.data(), 1, leave.size(), stdout);
        std::fflush(stdout);
    }
    disarm_crash_restore();
    state_->signals.restore();
}

short TerminalBackend::colour_pair(std::uint8_t attribute) {
    auto found = state_->pairs.find(attribute);
    if (found != state_->pairs.end()) return found->second;
    TerminalColour c = terminal_colour(attribute, COLORS);
    short pair = 0;
    if (!c.terminal_default && has_colors() && state_->next_pair < COLOR_PAIRS) {
        pair = state_->next_pair++;
        init_pair(pair, c.foreground, c.background);
    }
    state_->pairs[attribute] = pair;
    return pair;
}

void TerminalBackend::show_size_notice(int rows, int columns) {
    erase();
    // Each sentence wrapped between words, so that a narrow terminal still shows it whole.
    const std::string sentences[] = {
        "Quintaro needs a terminal of at least 80 columns and 25 rows.",
        "This one has " + std::to_string(columns) + " columns and " + std::to_string(rows) +
            " rows: please make it larger.",
    };
    int row = 0;
    for (const std::string& sentence : sentences) {
        std::string line;
        std::istringstream words(sentence);
        for (std::string word; words >> word;) {
            if (!line.empty() && static_cast<int>(line.size() + 1 + word.size()) > columns) {
                mvaddstr(row++, 0, line.c_str());
                line.clear();
            }
            line += (line.empty() ? "" : " ") + word;
        }
        mvaddstr(row++, 0, line.c_str());
    }
    move(row < rows ? row : rows - 1, 0);
    refresh();
}

void TerminalBackend::present(const TextScreen& screen) {
    int rows = 0, columns = 0;
    getmaxyx(stdscr, rows, columns);
    if (rows < screen_rows || columns < max_screen_columns) {
        if (!state_->too_small) state_->hidden_since = std::chrono::steady_clock::now();
        state_->too_small = true;
        show_size_notice(rows, columns);
        return;
    }
    if (state_->too_small || state_->repaint) {
        if (state_->too_small) state_->hidden += std::chrono::steady_clock::now() - state_->hidden_since;
        state_->too_small = false;
        state_->repaint = false;
        state_->shown_valid = false;
        erase();
        clearok(curscr, TRUE);
    }
    // A 40-column screen sits in the middle; the columns beside it are blanks in the
    // current colours, so with the normal colours they take the terminal's own background.
    int offset = screen.width() == 40 ? 20 : 0;
    cchar_t line[max_screen_columns];
    for (int r = 1; r <= screen_rows; ++r) {
        std::array<Cell, max_screen_columns> cells;
        for (int c = 0; c < max_screen_columns; ++c) {
            int logical = c - offset + 1;
            cells[c] = (logical >= 1 && logical <= screen.width()) ? screen.cell(logical, r)
                                                                   : Cell{' ', screen.attribute()};
        }
        auto& shown = state_->shown[r - 1];
        if (state_->shown_valid && cells == shown) continue;
        shown = cells;
        for (int c = 0; c < max_screen_columns; ++c) {
            TerminalColour colour = terminal_colour(cells[c].attribute, COLORS);
            wchar_t text[2] = {static_cast<wchar_t>(cp437_to_unicode(cells[c].code)), 0};
            setcchar(&line[c], text, colour.bold ? A_BOLD : A_NORMAL, colour_pair(cells[c].attribute),
                     nullptr);
        }
        mvadd_wchnstr(r - 1, 0, line, max_screen_columns);
    }
    state_->shown_valid = true;
    move(screen.cursor_row() - 1, screen.cursor_column() - 1 + offset);
    if (screen.bells_rung() != state_->bells_seen) {
        state_->bells_seen = screen.bells_rung();
        beep();
    }
    if (refresh() == ERR) throw ProgramEnd{1, "Quintaro could not write to the terminal: " + error_text(errno)};
    // ncurses does not report a write that failed; a terminal that can no longer be
    // written to says so on its descriptor.
    pollfd out{STDOUT_FILENO, POLLOUT, 0};
    if (::poll(&out, 1, 0) > 0 && (out.revents & (POLLERR | POLLHUP | POLLNVAL))) throw ProgramEnd{1, hung_up_message};
}

void TerminalBackend::check_signals() {
    if (int sig = pending_ending_signal()) throw ProgramEnd{128 + sig, {}};
}

void TerminalBackend::stop_if_asked(const TextScreen& screen) {
    if (!take_stop_request()) return;
    auto stopped_at = std::chrono::steady_clock::now();
    // The shell gets its own screen and modes back while we are stopped.
    def_prog_mode();
    end_curses(false);
    state_->handed_over = State::HandedOver::stopped;
    stop_until_continued();
    check_signals();
    state_->handed_over = State::HandedOver::no;
    reset_prog_mode();
    if (!state_->too_small) state_->hidden += std::chrono::steady_clock::now() - stopped_at;
    state_->repaint = true;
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
    if (hung_up) throw ProgramEnd{1, hung_up_message};
    return false;
}

bool TerminalBackend::read_one(const TextScreen& screen, KeyBuffer& keys, int timeout_ms) {
    // What ncurses holds already comes first; only then is the terminal waited for.
    timeout(0);
    int ch = getch();
    bool readable = false;
    if (ch == ERR && timeout_ms > 0 && (readable = wait_for_input(timeout_ms))) ch = getch();
    check_signals();
    stop_if_asked(screen);
    if (ch == ERR) {
        // Readable, yet nothing to read: the terminal has hung up, or, again and again,
        // standard input is at its end.
        if (readable && state_->hung_up) throw ProgramEnd{1, hung_up_message};
        if (readable && ++state_->empty_reads >= 3) throw ProgramEnd{1, "Quintaro: standard input has ended."};
        return false;
    }
    state_->empty_reads = 0;
    if (ch == KEY_RESIZE) {
        state_->repaint = true;
        present(screen);
        return false;
    }
    std::vector<std::uint8_t> key;
    if (ch >= KEY_MIN) {
        state_->decoder.reset();
        key = translate_key(true, static_cast<unsigned>(ch));
    } else if (auto character = state_->decoder.feed(static_cast<std::uint8_t>(ch))) {
        key = translate_key(false, static_cast<unsigned>(*character));
    }
    // Keys typed while the size notice hides the screen would act unseen.
    if (!state_->too_small) {
        keys.add(key);
        if (keys.take_bell()) beep();
    }
    return true;
}

void TerminalBackend::wait(const TextScreen& screen, KeyBuffer& keys, std::optional<Centis> deadline,
                           bool until_key) {
    check_signals();
    // Taking the keys already typed is no wait: the screen is shown when the program
    // really waits, so a half-drawn screen never goes out.
    if (!deadline && !until_key) {
        while (read_one(screen, keys, 0)) {}
        return;
    }
    present(screen);
    for (;;) {
        if (until_key && !keys.empty()) return;
        int timeout_ms = 1000;  // waking once a second costs nothing and bounds any surprise
        if (deadline) {
            // While the size notice shows, the clock stands still and so does the deadline.
            auto left = *deadline * 10 - state_->elapsed_ms();
            if (left <= 0) return;
            if (left < timeout_ms) timeout_ms = static_cast<int>(left);
        }
        read_one(screen, keys, timeout_ms);
    }
}

Centis TerminalBackend::monotonic_now() { return state_->elapsed_ms() / 10; }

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
    state_->repaint = true;
    return result;
}

}  // namespace qu
