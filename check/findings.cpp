// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/findings.h"

#include "platform/cp437.h"
#include "platform/files.h"

namespace qu::check {

// Counts findings by file and kind, keeps the first ten of each kind in full, and turns findings
// and numbers into text. A repeat of the last file and kind goes straight to its count through a
// stored pointer, which stays valid because inserting into a map moves no other element. Closing a
// file writes a line for each kind beyond ten and erases its counts, so the pointer is dropped
// with them.
void Findings::add(const std::string& file, int line, std::string what, std::string_view kind) {
    ++total_;
    if (last_count_ && kind == last_kind_ && file == last_file_) {
        if (++*last_count_ <= shown_per_kind) list_.push_back({file, line, std::move(what)});
        return;
    }
    auto of_file = per_kind_.find(file);
    if (of_file == per_kind_.end()) of_file = per_kind_.emplace(file, Counts{}).first;
    auto count = of_file->second.find(kind);
    if (count == of_file->second.end()) count = of_file->second.emplace(std::string(kind), 0).first;
    last_file_ = file;
    last_kind_ = kind;
    last_count_ = &count->second;
    if (++count->second <= shown_per_kind) list_.push_back({file, line, std::move(what)});
}

void Findings::close_file(const std::string& file) {
    const auto of_file = per_kind_.find(file);
    if (of_file == per_kind_.end()) return;
    // 599 findings of one kind give "589 more". The line goes into the list directly, so `total_`
    // does not count it as another finding.
    for (const auto& [kind, count] : of_file->second)
        if (count > shown_per_kind)
            list_.push_back({file, 0, "\u2026 and " + with_thousands(count - shown_per_kind) + " more " + kind, true});
    per_kind_.erase(of_file);
    last_count_ = nullptr;
}

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string with_thousands(long count) {
    std::string digits = std::to_string(count);
    // The position is signed because it falls below zero for one or two digits. 13104511 gets
    // commas at 5 and then at 2: working from the right keeps the positions still to come valid.
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return digits;
}

void add_long_line(Findings& findings, const std::string& file, int line, std::size_t length) {
    const std::string limit = std::to_string(max_line_length);
    findings.add(file, line, "a line of " + std::to_string(length) + " characters: the drills read the first " + limit,
                 "lines longer than " + limit + " characters");
}

std::string count_of(std::size_t count, const std::string& thing) {
    return with_thousands(static_cast<long>(count)) + " " + thing + (count == 1 ? "" : "s");
}

std::string format_finding(const Finding& finding) {
    std::string text = finding.file + ":";
    if (finding.line > 0) text += std::to_string(finding.line) + ":";
    return text + " " + (finding.what_is_utf8 ? finding.what : cp437_to_utf8(finding.what));
}

}  // namespace qu::check
