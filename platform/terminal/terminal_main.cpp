// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/terminal/terminal_main.h"

#include <cstdio>
#include <memory>

#include "platform/list_folders.h"
#include "platform/start_folder.h"
#include "platform/terminal/program_folder.h"
#include "platform/terminal/start_colours.h"
#include "platform/terminal/terminal_backend.h"

namespace qu {
namespace {

// A: the learner's own lists, B: the lists shipped with the suite whose programs lie in
// `program_folder` (none when it is empty), C: the whole file system; and the home
// folder that "~" stands for.
void map_list_drives(FileSystem& files, const std::string& program_folder) {
    // A: and B: are mapped whether or not their folders exist: a drive whose folder is
    // missing when the learner picks it is reported as not available, and one made while
    // the drill runs can be entered.
    if (std::string own = own_lists_folder(); !own.empty()) files.map_drive('A', own);
    if (!program_folder.empty()) files.map_drive('B', shipped_lists_folder(program_folder));
    files.set_home_folder(home_folder());
}

}  // namespace

int run_on_terminal(const std::function<void(Platform&)>& program) {
    // Before the terminal is taken: a program that cannot begin leaves it as it was.
    const StartFolder start = find_start_folder();
    if (!start.path) {
        std::fprintf(stderr, "%s\n", start.problem.c_str());
        return 1;
    }
    std::unique_ptr<TerminalBackend> backend;
    try {
        backend = std::make_unique<TerminalBackend>();
    } catch (const ProgramEnd& e) {
        std::fprintf(stderr, "%s\n", e.message.c_str());
        return e.exit_code;
    }
    Platform platform(*backend, *start.path, start_colours_from_environment());
    const auto programs = running_program_folder();
    if (programs) platform.files.set_programs_folder(*programs);
    map_list_drives(platform.files, programs ? *programs : std::string());
    return run_program(platform, program);
}

}  // namespace qu
