// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/terminal/terminfo.h"

#include <cstdlib>
#include <curses.h>
#include <term.h>
#include <unistd.h>

namespace qu {
namespace {

bool present(const char* capability) {
    return capability != nullptr && capability != reinterpret_cast<const char*>(-1);
}

// A capability without its padding ("$<5>"): the bytes are written without tputs.
std::string without_padding(const char* capability) {
    std::string bytes;
    for (const char* c = capability; *c; ++c) {
        if (c[0] == '$' && c[1] == '<') {
            while (*c && *c != '>') ++c;
            if (!*c) break;
        } else {
            bytes += *c;
        }
    }
    return bytes;
}

}  // namespace

std::optional<std::string> terminal_unusable() {
    const char* term = std::getenv("TERM");
    std::string name = std::string("TERM=") + (term && *term ? term : "not set");
    int error = 0;
    if (setupterm(nullptr, STDOUT_FILENO, &error) != OK) return "Quintaro cannot use this terminal (" + name + ").";
    bool addressable = present(tigetstr("cup")) && tigetflag("hc") <= 0;
    del_curterm(cur_term);
    if (!addressable) return "Quintaro cannot use this terminal (" + name + "): it cannot move its cursor.";
    return std::nullopt;
}

std::string leave_sequence(bool keep_screen) {
    std::string bytes;
    for (const char* name : {"sgr0", "op", "cnorm", "rmkx"})
        if (const char* capability = tigetstr(name); present(capability)) bytes += without_padding(capability);
    if (const char* leave = tigetstr("rmcup"); !keep_screen && present(leave)) bytes += without_padding(leave);
    return bytes;
}

void end_curses(bool keep_screen) {
    // ncurses has no switch for this: the capability that leaves the alternate screen is
    // emptied in place for the one endwin and then put back.
    char* leave = keep_screen ? tigetstr("rmcup") : nullptr;
    if (!present(leave) || !*leave) {
        endwin();
        return;
    }
    char first = leave[0];
    leave[0] = '\0';
    endwin();
    leave[0] = first;
}

}  // namespace qu
