// What the data checker found: one finding per fault, with the file and line it is on.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace qu::check {

struct Finding {
    std::string file;  // as the checker names it to the user (native text)
    int line = 0;      // from 1; 0 for the file as a whole
    std::string what;  // code page 437, like the data it quotes
};

struct Findings {
    std::vector<Finding> list;
    void add(const std::string& file, int line, std::string what) { list.push_back({file, line, std::move(what)}); }
};

// "FILE:LINE: what" (or "FILE: what" for the file as a whole), in UTF-8.
std::string format_finding(const Finding& finding);

}  // namespace qu::check
