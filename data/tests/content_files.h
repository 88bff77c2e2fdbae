// The shipped data files as the content tests see them: their raw lines, for checks that
// must look at what is written, and the programs' platform, for reading them with the
// programs' own readers.
#pragma once

#include <string>
#include <vector>

#include "platform/files.h"
#include "testing/program_run.h"

namespace qu::content {

// The names of the files of the source data folder that begin with `prefix` and end in
// ".DAT", in order of name.
std::vector<std::string> shipped_files(const std::string& prefix);

bool shipped_file_exists(const std::string& name);

struct RawLine {
    int number;  // from 1
    std::string text;
};

// The lines of a shipped file, split at CR LF. What would trouble a program is added to
// `problems`: a bare CR or LF, a last line without its line end, a Ctrl-Z, a character
// outside ASCII, a line longer than 255 characters.
std::vector<RawLine> raw_lines(const std::string& name, std::vector<std::string>& problems);

// "NAME:line: " for a failure message.
std::string where(const std::string& name, int line);

// Splits at every comma.
std::vector<std::string> split_at_commas(const std::string& text);

bool is_blank_or_tab(char ch);
// True when `text` holds nothing but blanks and tabs.
bool is_blank(const std::string& text);
std::string without_leading_blanks(const std::string& text);

// A virtual platform whose current folder is the source data folder.
struct DataFolderRun {
    DataFolderRun();
    testing::VirtualRun run;
    TextFile open(const std::string& name);
};

// The problems as one failure message, one per line.
std::string report(const std::vector<std::string>& problems);

}  // namespace qu::content
