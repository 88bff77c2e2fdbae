// SPDX-License-Identifier: GPL-3.0-or-later
#include "launcher/launcher.h"

#include <string>

#include "console/drill_kit.h"
#include "launcher/screen_colours.h"

namespace qu {
namespace {

// Lists the drills in a menu and starts the chosen one, coming back to the menu after each until
// the user quits. Leaving shows the credits and restores the colours found at the start. Without
// any program the menu is never reached: the launcher ends by throwing ProgramEnd with a message.
constexpr const char* no_programs_lines[] = {
    "There are no program files in this directory.",
    "Please re-start with the program files in the default",
    "drive and directory.",
};

// Ends the program with the message on the screen and, since the terminal's own screen
// comes back when the program ends, once more in the terminal after it.
[[noreturn]] void end_without_programs(Platform& p) {
    p.screen.clear();
    std::string message;
    int row = 10;
    for (const char* line : no_programs_lines) {
        center_line(p, line, row);
        // The three lines land on rows 10, 12 and 14, above the cursor's row 16.
        row += 2;
        message += message.empty() ? line : std::string("\n") + line;
    }
    p.screen.go_to(1, 16);
    throw ProgramEnd{0, message};
}

// Holds for 0 to 9 only.
char digit(std::size_t n) { return static_cast<char>('0' + n); }

}  // namespace

char launcher_menu(Platform& p, const Launcher& launcher) {
    std::size_t count = launcher.programs.size();
    ItemList items;
    for (const ProgramEntry& entry : launcher.programs) items.push_back(entry.description.substr(0, 35));
    if (!items.empty()) items.front() = "[ " + items.front() + " ]";
    items.push_back("Change screen colors");
    items.push_back("Quit");

    char key = main_menu(p, "QUINTARO", items, "C");
    // The two extra items follow the programs: with three programs, 4 gives 'C' and 5 gives 'Q'.
    // Other keys pass through unchanged.
    if (key == digit(count + 1)) return 'C';
    if (key == digit(count + 2)) return 'Q';
    return key;
}

void start_drill(Platform& p, const ProgramEntry& entry) {
    // The line ends where the drill starts writing, in the launcher's current colours.
    center_line(p, "Loading program " + entry.file, p.screen.cursor_row() - 1);
    ChildResult result = p.run_child(p.files.program_path(entry.file));
    if (result.dos_error == 0) return;
    center_line(p, "DOS error #" + right_aligned(result.dos_error, 3), 18);
    if (result.dos_error == 2) center_line(p, "Program file not available.", 19);
    center_line(p, "PRESS RETURN ", 20);
    // Waits, so that the error can be read before the menu is drawn again.
    p.read_line();
}

void run_qu_lanza(Platform& p) {
    Launcher launcher;
    // Saved before the menu can change the colours.
    launcher.start_colours = p.screen.attribute();
    launcher.programs = build_program_list(p);
    if (launcher.programs.empty()) end_without_programs(p);

    for (;;) {
        char key = launcher_menu(p, launcher);
        if (key == 'C') {
            change_colours(p);
        } else if (key >= '1' && key <= '9') {
            // Key '1' is entry 0. The numbers of the two extra items are already letters by now.
            start_drill(p, launcher.programs[key - '1']);
        } else {
            break;
        }
    }
    p.screen.clear();
    show_credits(p);
    p.screen.set_attribute(launcher.start_colours);
    // Cleared again so that the blank screen takes the restored colours.
    p.screen.clear();
    p.end_program(0);
}

}  // namespace qu
