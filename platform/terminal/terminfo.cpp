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
    if (setupterm(nullptr, STDOUT_FILENO, &error) != OK)
        return "Quintaro cannot use this terminal (" + name + ").";
    bool addressable = present(cursor_address) && !hard_copy;
    del_curterm(cur_term);
    if (!addressable) return "Quintaro cannot use this terminal (" + name + "): it cannot move its cursor.";
    return std::nullopt;
}

std::string leave_sequence(bool keep_screen) {
    std::string bytes;
    for (const char* capability : {exit_attribute_mode, orig_pair, cursor_normal, keypad_local})
        if (present(capability)) bytes += without_padding(capability);
    if (!keep_screen && present(exit_ca_mode)) bytes += without_padding(exit_ca_mode);
    return bytes;
}

void end_curses(bool keep_screen) {
    char* leave_screen = exit_ca_mode;
    if (keep_screen) exit_ca_mode = nullptr;
    endwin();
    exit_ca_mode = leave_screen;
}

}  // namespace qu
