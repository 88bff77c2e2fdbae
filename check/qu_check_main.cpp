// SPDX-License-Identifier: GPL-3.0-or-later
// qu_check [FILE|FOLDER]...: checks data and configuration files as the drills read them
// and prints each fault as FILE:LINE: what is wrong, then what the files give the drills.
// Exit code 0 when all is clean, 1 when something was found, 2 when something could not
// be read. With no argument it checks the current folder.
#include <iostream>
#include <string>
#include <vector>

#include "check/check_run.h"
#include "check/null_backend.h"
#include "platform/start_folder.h"
#include "platform/version.h"

int main(int argc, char** argv) {
    std::vector<std::string> paths(argv + 1, argv + argc);
    if (paths.empty()) paths.push_back(".");
    for (const auto& path : paths) {
        if (path == "-v" || path == "--version") {
            std::cout << "quintaro " << qu::quintaro_version << "\n";
            return 0;
        }
        if (path == "-h" || path == "--help") {
            std::cout << "Usage: qu_check [FILE|FOLDER]...\n"
                         "       qu_check --version\n"
                         "Checks Quintaro's data and configuration files (a folder: the ones it holds)\n"
                         "and prints each fault as FILE:LINE: what is wrong, then a summary.\n"
                         "Exit code 0 when all is clean, 1 when faults were found, 2 when a file could\n"
                         "not be read.\n";
            return 0;
        }
    }
    const qu::StartFolder start = qu::find_start_folder();
    if (!start.path) {
        std::cerr << "qu_check: " << start.problem << "\n";
        return 2;
    }
    qu::check::NullBackend backend;
    qu::Platform platform(backend, *start.path, 0x07);
    const auto report = qu::check::check_paths(platform, paths);
    qu::check::print_report(std::cout, report);
    std::cout.flush();
    qu::check::print_errors(std::cerr, report);
    return qu::check::exit_code(report);
}
