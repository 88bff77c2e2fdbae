// SPDX-License-Identifier: GPL-3.0-or-later
// QU_LANZA, the suite's front door: a menu of the drills present in the current folder,
// each started as a child program and waited for, and the colour dialog.
#pragma once

#include <cstdint>

#include "launcher/program_list.h"
#include "platform/platform.h"

namespace qu {

struct Launcher {
    ProgramList programs;                           // read once, at start
    std::uint8_t start_colours = normal_attribute;  // set back when the launcher ends
};

// The menu; returns the digit of a program ("1" to the number of programs), 'C' for the
// colour dialog or 'Q', 'q' or '\' to end. Other keys bring the menu back.
char launcher_menu(Platform& p, const Launcher& launcher);

// Starts the drill of `entry` and waits for its end; a start that fails is reported with
// its DOS error number. Called straight after launcher_menu, whose cursor row it uses.
// (Not run_program: that is the platform's routine that runs a whole program.)
void start_drill(Platform& p, const ProgramEntry& entry);

// The whole program.
void run_qu_lanza(Platform& p);

}  // namespace qu
