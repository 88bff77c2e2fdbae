#include "platform/terminal/terminal_backend.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <curses.h>
#include <langinfo.h>
#include <clocale>
#include <poll.h>
#include <string>
#include <unistd.h>

#include "platform/cp437.h"
#include "platform/platform.h"
#include "platform/terminal/child_process.h"
#include "platform/terminal/colours.h"
#include "platform/terminal/key_translation.h"
#include "platform/terminal/start_colours.h"

namespace qu {
namespace {

// The one piece of state a signal handler may touch: which ending signal arrived.
volatile std::sig_atomic_t pending_signal = 0;

extern "C" void note_signal(int sig) { pending_signal = sig; }

void install_ending_handlers() {
    struct sigaction sa{};
    sa.sa_handler = note_signal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = 0;  // no SA_RESTART: the wait returns at once
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) sigaction(sig, &sa, nullptr);
}

std::string error_text(int err) {
    return std::string(std::strerror(err)) + " (error " + std::to_string(err) + ")";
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

}  // namespace

struct TerminalBackend::State {
    SCREEN* screen = nullptr;
    bool ended = false;
    bool too_small = false;
    bool repaint = true;
    int bells_seen = 0;
    int early_errors = 0;
    std::map<std::uint8_t, short> pairs;
    short next_pair = 1;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

TerminalBackend::TerminalBackend() : state_(std::make_unique<State>()) {
    std::setlocale(LC_ALL, "");
    // Without a UTF-8 codeset the box lines and accented letters cannot be shown.
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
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
    install_ending_handlers();
}

TerminalBackend::~TerminalBackend() {
    shut_down();
    if (state_->screen) delscreen(state_->screen);
}

void TerminalBackend::shut_down() {
    if (state_->ended) return;
    state_->ended = true;
    endwin();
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
    mvaddstr(0, 0, "Quintaro needs a terminal of at least 80 columns and 25 rows.");
    mvaddstr(1, 0, ("This one has " + std::to_string(columns) + " columns and " +
                    std::to_string(rows) + " rows: please make it larger.")
                       .c_str());
    move(2, 0);
    refresh();
}

void TerminalBackend::present(const TextScreen& screen) {
    int rows = 0, columns = 0;
    getmaxyx(stdscr, rows, columns);
    if (rows < screen_rows || columns < max_screen_columns) {
        state_->too_small = true;
        show_size_notice(rows, columns);
        return;
    }
    if (state_->too_small || state_->repaint) {
        state_->too_small = false;
        state_->repaint = false;
        erase();
        clearok(curscr, TRUE);
    }
    // A 40-column screen sits in the middle; the columns beside it are blanks in the
    // current colours, so with the normal colours they take the terminal's own background.
    int offset = screen.width() == 40 ? 20 : 0;
    cchar_t line[max_screen_columns];
    for (int r = 1; r <= screen_rows; ++r) {
        for (int c = 0; c < max_screen_columns; ++c) {
            int logical = c - offset + 1;
            Cell cell = (logical >= 1 && logical <= screen.width())
                            ? screen.cell(logical, r)
                            : Cell{' ', screen.attribute()};
            TerminalColour colour = terminal_colour(cell.attribute, COLORS);
            wchar_t text[2] = {static_cast<wchar_t>(cp437_to_unicode(cell.code)), 0};
            setcchar(&line[c], text, colour.bold ? A_BOLD : A_NORMAL, colour_pair(cell.attribute),
                     nullptr);
        }
        mvadd_wchnstr(r - 1, 0, line, max_screen_columns);
    }
    move(screen.cursor_row() - 1, screen.cursor_column() - 1 + offset);
    if (screen.bells_rung() != state_->bells_seen) {
        state_->bells_seen = screen.bells_rung();
        beep();
    }
    if (refresh() == ERR) throw ProgramEnd{1, "Quintaro could not write to the terminal: " + error_text(errno)};
}

void TerminalBackend::check_signals() {
    if (int sig = pending_signal) throw ProgramEnd{128 + sig, {}};
}

void TerminalBackend::check_input_closed() {
    pollfd fd{STDIN_FILENO, POLLIN, 0};
    if (::poll(&fd, 1, 0) < 0) return;
    if (fd.revents & (POLLHUP | POLLERR | POLLNVAL))
        throw ProgramEnd{1, "Quintaro: the terminal has hung up."};
    // Readable, yet ncurses found nothing: standard input is at its end.
    if ((fd.revents & POLLIN) && ++state_->early_errors >= 3)
        throw ProgramEnd{1, "Quintaro: standard input has ended."};
}

bool TerminalBackend::read_one(const TextScreen& screen, KeyBuffer& keys, int timeout_ms) {
    timeout(timeout_ms);
    auto asked = std::chrono::steady_clock::now();
    wint_t ch = 0;
    int rc = get_wch(&ch);
    check_signals();
    if (rc == ERR) {
        auto waited = std::chrono::steady_clock::now() - asked;
        if (timeout_ms >= 50 && waited < std::chrono::milliseconds(timeout_ms / 2)) check_input_closed();
        return false;
    }
    state_->early_errors = 0;
    if (rc == KEY_CODE_YES && ch == KEY_RESIZE) {
        state_->repaint = true;
        present(screen);
        return false;
    }
    for (std::uint8_t b : translate_key(rc == KEY_CODE_YES, static_cast<unsigned>(ch))) keys.push_back(b);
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
            auto now_ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                              std::chrono::steady_clock::now() - state_->start)
                              .count();
            auto left = *deadline * 10 - now_ms;
            if (left <= 0) return;
            if (left < timeout_ms) timeout_ms = static_cast<int>(left);
        }
        read_one(screen, keys, timeout_ms);
    }
}

Centis TerminalBackend::monotonic_now() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 state_->start)
               .count() /
           10;
}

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
    // The learner sees the screen as it stands (the loading line) before the drill draws.
    present(screen);
    std::uint8_t attribute = screen.attribute();
    def_prog_mode();
    endwin();
    // While the child runs it owns the terminal: Ctrl-C and Ctrl-\ are its business, and
    // Ctrl-Z stops us with it.
    struct sigaction ignore{}, dflt{}, old_int{}, old_quit{}, old_tstp{};
    ignore.sa_handler = SIG_IGN;
    dflt.sa_handler = SIG_DFL;
    sigaction(SIGINT, &ignore, &old_int);
    sigaction(SIGQUIT, &ignore, &old_quit);
    sigaction(SIGTSTP, &dflt, &old_tstp);

    // The drill starts in the launcher's current colours.
    std::string colours = std::string(start_colours_variable) + "=" + start_colours_text(attribute);
    ChildResult result = run_child_process(path, directory, {colours});

    sigaction(SIGINT, &old_int, nullptr);
    sigaction(SIGQUIT, &old_quit, nullptr);
    sigaction(SIGTSTP, &old_tstp, nullptr);
    reset_prog_mode();
    state_->repaint = true;
    return result;
}

}  // namespace qu
