// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/written_check.h"

#include <filesystem>

#include "check/check_run.h"
#include "check/null_backend.h"

namespace qu::import {

// Runs the checker on a Platform over a NullBackend and turns its report into plain strings and
// counts, so callers need none of the checker's types.
WrittenCheck check_written_list(const std::string& path) {
    std::error_code error;
    check::NullBackend backend;
    // With `error` given, current_path does not throw; it returns an empty path on failure.
    Platform platform(backend, std::filesystem::current_path(error).string(), 0x07);
    const check::CheckReport report = check::check_vocabulary_file(platform, path);
    WrittenCheck result;
    for (const check::Finding& finding : report.findings.list())
        result.findings.push_back(check::format_finding(finding));
    result.problems = report.findings.total();
    result.errors = report.errors;
    return result;
}

}  // namespace qu::import
