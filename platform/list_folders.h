// SPDX-License-Identifier: GPL-3.0-or-later
// Where the word lists live outside the folder a drill starts in: the learner's own
// (drive A:) and the ones that ship with the suite (drive B:). The pure forms take the
// environment and the executable's folder as arguments, so tests can give their own.
#pragma once

#include <string>

namespace qu {

// `xdg_data_home`/quintaro when XDG_DATA_HOME is set to an absolute folder, else
// `home`/.local/share/quintaro; empty when neither is known. Either argument may be null.
// The folder may not exist: the programs never create it.
std::string own_lists_folder(const char* xdg_data_home, const char* home);
// The same from the process's environment.
std::string own_lists_folder();

// The shipped lists seen from a program in `program_folder`: ../../share/quintaro when
// that folder exists (the installed layout, programs in lib/quintaro), else the program's
// own folder (the build's suite folder).
std::string shipped_lists_folder(const std::string& program_folder);

// The home folder from HOME; empty when unset or not absolute.
std::string home_folder();

}  // namespace qu
