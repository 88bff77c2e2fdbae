// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/list_folders.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace qu {
namespace {

// Works out the word-list folders and the home folder from environment values and the program's
// own folder. An environment path counts only when it starts with "/", so a null, empty or
// relative value falls through to the next choice, or to an empty string.
bool is_absolute(const char* path) { return path && path[0] == '/'; }

}  // namespace

std::string own_lists_folder(const char* xdg_data_home, const char* home) {
    // A relative XDG_DATA_HOME is invalid and is ignored, as the XDG base directory rules say.
    if (is_absolute(xdg_data_home)) return std::string(xdg_data_home) + "/quintaro";
    if (is_absolute(home)) return std::string(home) + "/.local/share/quintaro";
    return {};
}

std::string own_lists_folder() { return own_lists_folder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")); }

std::string shipped_lists_folder(const std::string& program_folder) {
    std::error_code error;
    // From /usr/lib/quintaro the two steps up lead to /usr/share/quintaro; the canonical form
    // returned below no longer holds the "..".
    const auto installed = std::filesystem::path(program_folder) / ".." / ".." / "share" / "quintaro";
    if (std::filesystem::is_directory(installed, error))
        return std::filesystem::weakly_canonical(installed, error).string();
    return program_folder;
}

std::string home_folder() {
    const char* home = std::getenv("HOME");
    return is_absolute(home) ? std::string(home) : std::string();
}

}  // namespace qu
