// SPDX-License-Identifier: GPL-3.0-or-later
// What the data checker found: one finding per fault, with the file and line it is on.
// A file can hold the same fault millions of times: the first few of each kind are kept
// in full and the rest only counted, so the report stays readable and its memory bounded.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qu::check {

struct Finding {
    std::string file;  // as the checker names it to the user (UTF-8)
    int line = 0;      // from 1; 0 for the file as a whole
    std::string what;  // code page 437, like the data it quotes
    bool what_is_utf8 = false;
};

class Findings {
public:
    // Findings of one kind kept in full for each file; the others are counted.
    static constexpr long shown_per_kind = 10;

    // Adds a finding of `kind`, a plural that names the others of its kind when they are
    // only counted ("pairs already seen").
    void add(const std::string& file, int line, std::string what, std::string_view kind);
    // Ends the findings of `file`: the count of each kind beyond those shown, as a
    // finding about the file as a whole ("… and 13,104,511 more pairs already seen").
    void close_file(const std::string& file);

    const std::vector<Finding>& list() const { return list_; }
    std::vector<Finding>& list() { return list_; }
    // Every finding, those only counted too.
    long total() const { return total_; }

private:
    std::vector<Finding> list_;
    using Counts = std::map<std::string, long, std::less<>>;  // by kind
    std::map<std::string, Counts, std::less<>> per_kind_;     // by file
    // The count the last finding went to: a long file repeats one fault many times.
    std::string last_file_;
    std::string last_kind_;
    long* last_count_ = nullptr;
    long total_ = 0;
};

// The text of a name or a field in a finding: in double quotes. (The overloads for
// std::string and char* win over std::quoted, which a call finds through its argument.)
std::string quoted(std::string_view text);
inline std::string quoted(const std::string& text) { return quoted(std::string_view(text)); }
inline std::string quoted(const char* text) { return quoted(std::string_view(text)); }

// 13104511 as "13,104,511".
std::string with_thousands(long count);
// A line longer than the drills read: they read its first `max_line_length` characters.
void add_long_line(Findings& findings, const std::string& file, int line, std::size_t length);
// "1 verb", "2 verbs", "1,200 pairs".
std::string count_of(std::size_t count, const std::string& thing);

// "FILE:LINE: what" (or "FILE: what" for the file as a whole), in UTF-8.
std::string format_finding(const Finding& finding);

}  // namespace qu::check
