// SPDX-License-Identifier: GPL-3.0-or-later
// The data checker's run: the files and folders named, each read with the drills' own
// readers, their faults, and what they give the drills.
#pragma once

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "check/findings.h"
#include "check/verb_file_check.h"
#include "check/vocab_file_check.h"
#include "platform/platform.h"

namespace qu::check {

struct CheckReport {
    Findings findings;
    std::vector<std::string> errors;  // "PATH: why" for each file or folder that could not be read
    bool unreadable = false;
    int config_files = 0;
    std::vector<std::pair<std::string, VerbQuestions>> verb_files;
    std::vector<std::pair<std::string, VocabQuestions>> vocab_files;
};

// Checks each path: a folder's configuration files and the data files they list or that
// carry a family's prefix; a configuration file and the data files it lists; a data
// file. Only reads. The platform's files are moved to each file's folder in turn.
CheckReport check_paths(Platform& p, const std::vector<std::string>& paths);

// Checks one file as a vocabulary file, whatever its name: what a tool that writes such a
// file runs on it to check what it wrote.
CheckReport check_vocabulary_file(Platform& p, const std::string& path);

// The findings, one a line, then the summary.
void print_report(std::ostream& out, const CheckReport& report);
// The files and folders that could not be read, one a line, for standard error.
void print_errors(std::ostream& err, const CheckReport& report);

// 2 when something could not be read, 1 when there are findings, 0 when all is clean.
int exit_code(const CheckReport& report);

}  // namespace qu::check
