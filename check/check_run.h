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
    bool unreadable = false;  // a file or folder named could not be read
    int config_files = 0;
    std::vector<std::pair<std::string, VerbQuestions>> verb_files;
    std::vector<std::pair<std::string, VocabQuestions>> vocab_files;
};

// Checks each path: a folder's configuration files and the data files they list or that
// carry a family's prefix; a configuration file and the data files it lists; a data
// file. Only reads. The platform's files are moved to each file's folder in turn.
CheckReport check_paths(Platform& p, const std::vector<std::string>& paths);

// The findings, one a line, then the summary.
void print_report(std::ostream& out, const CheckReport& report);

// 2 when something could not be read, 1 when there are findings, 0 when all is clean.
int exit_code(const CheckReport& report);

}  // namespace qu::check
