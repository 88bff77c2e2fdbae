// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/verb_file.h"

#include "console/accent.h"

namespace qu {
namespace {

// Turns lines of a verb data file into words, tense forms and whole verbs. read_verb_entry parses
// the header with parse_data_line and each tense with read_tense_row, which uses the same parser.
// Their word counts steer the reading: 0 or less ends a block. The TextFile holds the position, so
// a line that ends a block is consumed too.
constexpr int lowest_level = 1;

}  // namespace

int header_level(const DataLine& header, int count) {
    const std::string& last = header.last_word;
    // With one word, the last word is the infinitive itself, so its second character must not be
    // taken for a level. "L3" gives 3, "L5" gives 1.
    if (count < 2 || last.size() < 2 || last[1] < '1' || last[1] > '4') return lowest_level;
    return last[1] - '0';
}

int parse_data_line(TextFile& file, DataLine& line) {
    for (auto& word : line.words) word.clear();
    line.last_word.clear();
    line.cut_word.clear();
    line.line = 0;
    line.length = 0;
    if (file.at_end()) return -1;
    line.line = file.line_number();
    const auto read = file.read_line();
    line.length = file.last_line_length();
    if (!read || read->empty()) return -1;

    // Positions run from 1 to the line length. Every word up to the end of the line is
    // taken, the last one too ("a,b" is two words); blanks and tabs with nothing after
    // them are not a word, so a line ending in ", " has no empty last form.
    const std::string& text = *read;
    const std::size_t length = text.size();
    auto at = [&text](std::size_t p) { return text[p - 1]; };
    auto is_blank_or_tab = [&](std::size_t p) { return at(p) == ' ' || at(p) == '\t'; };

    std::size_t p = 1;
    while (p < length && at(p) == ' ') ++p;
    if (at(p) == '(') {
        while (p < length && at(p) != ')') ++p;
        ++p;
    }
    int count = 0;
    while (p <= length) {
        while (p <= length && is_blank_or_tab(p)) ++p;
        if (p > length) break;
        std::string word;
        while (p <= length && !is_word_break(at(p)) && word.size() < data_word_capacity) {
            word.push_back(at(p));
            ++p;
        }
        if (word.size() == data_word_capacity) {
            // Must run before the skip below, while p still stands on the first character that did
            // not fit. A word of exactly 35 characters is followed by a break or the line end and
            // is not reported as cut.
            if (line.cut_word.empty() && p <= length && !is_word_break(at(p))) line.cut_word = accent_to_display(word);
            while (p < length && !is_word_break(at(p))) ++p;
        }
        ++p;  // past the break
        // An empty word between two commas counts too, so "a,,b" gives 3 and later forms keep
        // their person.
        ++count;
        line.last_word = accent_to_display(word);
        if (count <= static_cast<int>(max_kept_words)) line.words[static_cast<std::size_t>(count - 1)] = line.last_word;
    }
    return count;
}

int read_tense_row(TextFile& file, TenseForms& forms, DataLine* read) {
    DataLine own;
    DataLine& line = read ? *read : own;
    const int found = parse_data_line(file, line);
    const DataLineWords& words = line.words;
    for (auto& form : forms) form.clear();
    if (found < 5) return found;
    for (std::size_t person = 0; person < 4; ++person) forms[person] = words[person];
    if (found == 6) {
        forms[4] = words[4];
        forms[5] = words[5];
    } else {
        forms[5] = words[4];  // a list without the vosotros form
    }
    return found;
}

int read_verb_entry(TextFile& file, VerbEntry& verb, int& level, VerbBlockRead* report) {
    VerbBlockRead own;
    VerbBlockRead& read = report ? *report : own;
    read = VerbBlockRead{};
    int r1 = -1;
    // Stays -1 when the first tense line ends the block. After six forms there, an empty second
    // line gives 6 - 1 = 5, still above 0, so the shortened verb counts as read.
    int r2 = -1;
    DataLine& header = read.header;
    r1 = parse_data_line(file, header);
    while (r1 == 0 && !file.at_end()) {
        ++read.passed_over;
        r1 = parse_data_line(file, header);
    }
    read.header_words = r1;
    if (r1 < 1) return r1 + r2;

    // Reset only once a header is found, so a failed read leaves the caller's verb and level
    // untouched.
    verb = VerbEntry{};
    verb.infinitive = header.words[0];
    level = header_level(header, r1);
    auto tense_row = [&](std::size_t tense) {
        const int found = read_tense_row(file, verb.forms[tense], &read.tenses[tense]);
        read.tense_words[tense] = found;
        read.tense_lines = static_cast<int>(tense) + 1;
        return found;
    };
    r1 = tense_row(0);
    if (r1 > 0) {
        r2 = tense_row(1);
        for (std::size_t tense = 2; tense < tense_count && r2 > 0; ++tense) r2 = tense_row(tense);
    }
    return r1 + r2;
}

}  // namespace qu
