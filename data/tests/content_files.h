// SPDX-License-Identifier: GPL-3.0-or-later
// Data files as the content tests see them: their raw lines, for checks that must look at
// what is written, and the programs' platform, for reading them with the programs' own
// readers. A folder is either the shipped data folder or a test's own folder of fixtures.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "testing/program_run.h"

namespace qu::content {

class DataFolder {
public:
    explicit DataFolder(std::string path) : path_(std::move(path)) {}

    // The names of the files that begin with `prefix` and end in ".DAT", in order of name.
    std::vector<std::string> files(const std::string& prefix) const;
    bool has_file(const std::string& name) const;
    // The bytes of a file; a file that cannot be read fails the test with an exception.
    std::string bytes(const std::string& name) const;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// The folder of the data files the suite ships.
DataFolder shipped_data();

struct RawLine {
    int number;  // from 1
    std::string text;
};

// The lines of a file, split at CR LF. What would trouble a program is added to
// `problems`: a bare CR or LF, a last line without its line end, a Ctrl-Z, a character
// outside ASCII. (What the readers cut, a line longer than they read among it, the
// checker reports from the readers.)
std::vector<RawLine> raw_lines(const DataFolder& folder, const std::string& name, std::vector<std::string>& problems);

// "NAME:line: " for a failure message.
std::string where(const std::string& name, int line);

// The words of a text, split at blanks.
std::vector<std::string> words_of(const std::string& text);
// The text with its ASCII capitals made small.
std::string lower_case(std::string text);

// A virtual platform whose current folder is a data folder.
struct DataFolderRun {
    explicit DataFolderRun(const DataFolder& folder);
    testing::VirtualRun run;
    TextFile open(const std::string& name);
};

// A text in display form written back in accent notation, for messages.
std::string in_notation(const std::string& display);

// The problems as one failure message, one per line.
std::string report(const std::vector<std::string>& problems);

// True when one of the problems begins with `at` and contains `words`: how the tests of the
// checks themselves find the fault they planted.
bool reports(const std::vector<std::string>& problems, const std::string& at, const std::string& words);

// The verdict on a planted fault: no problem at all when `words` is empty, else one that
// `reports`; a failure shows the planted text and every problem.
::testing::AssertionResult finds_planted(const std::vector<std::string>& problems, const std::string& at,
                                         const std::string& words, const std::string& planted);

}  // namespace qu::content
