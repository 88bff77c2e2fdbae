// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/data_directory.h"

#include <algorithm>
#include <optional>
#include <string>

#include "console/choice_list.h"
#include "console/drill_kit.h"
#include "console/line_input.h"
#include "console/screen_kit.h"
#include "platform/keys.h"

namespace qu {
namespace {

constexpr int most_drives_offered = 4;
constexpr char quit_answer = '\0';  // the drive menu's answer for "Quit"

void wait_for_any_key(Platform& p) {
    if (p.read_key() == key::extended) p.read_key();
}

// What the drive menu's answer asks for: a drive letter or quit_answer; nothing when the
// answer is refused and the menu comes up again.
std::optional<char> drive_answer(const MenuChoice& choice, int offered, char entry_drive) {
    if (choice.empty() || choice == "6") return entry_drive;
    if (choice.size() != 1) return std::nullopt;
    char c = choice.front();
    int quit_digit = '0' + offered + 1;
    if (is_quit_key(c) || c == '5' || c == quit_digit) return quit_answer;
    for (int i = 0; i < offered; ++i) {
        char letter = static_cast<char>('A' + i);
        if (c == '1' + i || c == letter || c == letter - 'A' + 'a') return letter;
    }
    return std::nullopt;
}

// The chosen drive's letter, or nothing when the learner quits.
std::optional<char> drive_menu(Platform& p, char entry_drive) {
    int offered = std::min(count_drives(p), most_drives_offered);
    ItemList items;
    for (int i = 0; i < offered; ++i) {
        std::string letter(1, static_cast<char>('A' + i));
        items.push_back(letter.front() == entry_drive ? "[ " + letter + " ]" : letter);
    }
    items.push_back("Quit");
    std::string title = std::string("Enter drive with data files [Return for ") + entry_drive + "]:";
    for (;;) {
        draw_screen_frame(p);
        MenuChoice choice = option_menu(p, title, items);
        if (auto answer = drive_answer(choice, offered, entry_drive)) {
            if (*answer == quit_answer) return std::nullopt;
            return answer;
        }
    }
}

// "~", "~\..." or "~/...": the home folder, wherever it lies, and what follows it.
std::optional<std::string> home_path(Platform& p, const std::string& answer) {
    if (answer.empty() || answer.front() != '~') return std::nullopt;
    if (answer.size() > 1 && answer[1] != '\\' && answer[1] != '/') return std::nullopt;
    auto home = p.files.home_directory();
    if (!home) return std::nullopt;
    std::string rest = answer.substr(1);
    if (!rest.empty() && home->back() == '\\') rest.erase(0, 1);
    return *home + rest;
}

// The subdirectory typed on the chosen drive; from the drive's root, or from the home
// folder for "~".
std::string subdirectory_path(Platform& p, char drive) {
    open_split_screen(p);
    center_line(p, "Enter subdirectory of data files:", 8);
    center_line(p, "(Press Return for root subdirectory)", 10);
    std::string answer = read_answer_line(p, static_cast<int>(data_file_field_capacity));
    if (auto home = home_path(p, answer)) return *home;
    std::string path = std::string(1, drive) + ":";
    return !answer.empty() && answer.front() == '\\' ? path + answer : path + "\\" + answer;
}

}  // namespace

int count_drives(Platform& p) {
    for (int drive = drive_count - 1; drive > 0; --drive)
        if (p.files.drive_exists(drive)) return drive + 1;
    return 1;
}

void choose_data_directory(Platform& p, DirectoryStack& stack) {
    const std::string entry_directory = p.files.dos_directory();
    const char entry_drive = entry_directory.front();
    std::string last_read = entry_directory;
    for (;;) {
        auto drive = drive_menu(p, entry_drive);
        if (!drive) {
            p.screen.clear();
            return;
        }
        if (*drive != last_read.front()) {
            auto directory = p.files.drive_directory(*drive);
            if (!directory || !p.files.change_directory(*directory)) {
                // Back where the dialog opened, so the entry directory is again the one
                // last read: choosing the failed drive once more tries it again.
                p.files.change_directory(entry_directory);
                last_read = entry_directory;
                center_line(p, std::string("Drive ") + *drive + " is not available. ", 19);
                center_line(p, "Either correct this, try another drive, or quit ", 21);
                center_line(p, "Press a key to continue ", 23);
                wait_for_any_key(p);
                continue;
            }
            last_read = *directory;
            stack.push_back(*directory);
        }
        std::string path = subdirectory_path(p, *drive);
        if (path.front() != last_read.front()) {
            // "~" led to another drive: its directory too is restored at the end.
            if (auto directory = p.files.drive_directory(path.front())) {
                last_read = *directory;
                stack.push_back(*directory);
            }
        }
        if (p.files.change_directory(path)) {
            p.screen.clear();
            return;
        }
        center_line(p, "Unable to locate this directory: " + path + " ", 19);
        center_line(p, "Press a key to continue ", 21);
        wait_for_any_key(p);
    }
}

bool no_data_files_dialog(Platform& p, DataFileList& list, DirectoryStack& stack, const DataFileFamily& family) {
    const PanelChoice change_or_quit{
        "There are no data files here.  Do you want to:", {"[ Change drive or directory ]", "Quit"}, '1', 0, 1, true};
    for (;;) {
        if (choose_in_panel(p, change_or_quit) != 1) return false;
        choose_data_directory(p, stack);
        // The listing is sorted here in both families.
        if (read_config_file(p, family.config_file, list) == 0) {
            list_data_files(p, list, family.prefix);
            sort_data_files(list);
        }
        if (list.count() > 0) return true;
    }
}

}  // namespace qu
