// SPDX-License-Identifier: GPL-3.0-or-later
// The drills the launcher can start: the built-in table of the suite's seven, and the
// list of those whose program files lie beside the launcher's own.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace qu {

struct ProgramEntry {
    std::string file;         // DOS program name, in the programs folder
    std::string description;  // the menu item; the menu shows its first 35 characters
};

// The suite's drills in menu order.
extern const std::array<ProgramEntry, 7> program_table;

constexpr std::size_t max_programs = 10;
// The entries of program_table that are present, in table order; at most max_programs.
using ProgramList = std::vector<ProgramEntry>;

// Looks for every entry's program file in the programs folder, once, at start. Anything
// of that name counts, a folder included: starting it then fails with its DOS error.
ProgramList build_program_list(Platform& p);

}  // namespace qu
