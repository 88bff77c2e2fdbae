#include "platform/terminal/terminal_main.h"

#include <cstdio>
#include <memory>

#include "platform/start_folder.h"
#include "platform/terminal/program_folder.h"
#include "platform/terminal/start_colours.h"
#include "platform/terminal/terminal_backend.h"

namespace qu {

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
    if (auto programs = running_program_folder()) platform.files.set_programs_folder(*programs);
    return run_program(platform, program);
}

}  // namespace qu
