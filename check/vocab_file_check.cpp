#include "check/vocab_file_check.h"

#include <string_view>
#include <utility>
#include <vector>

#include "check/vocab_rules.h"
#include "console/accent.h"
#include "vocab/noun_gender.h"
#include "vocab/vocab_file.h"

namespace qu::check {
namespace {

// QU_GENER's pool takes at most this many nouns.
constexpr int gender_pool_limit = 500;

bool is_mark(char ch) { return ch == '-' || ch == '*' || ch == '/'; }

// The fields of a line as the reader finds them: a run of commas separates like one,
// and blanks are part of a field.
std::vector<std::string_view> fields_of(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && is_word_break(line[at])) ++at;
        const std::size_t start = at;
        while (at < line.size() && !is_word_break(line[at])) ++at;
        if (at > start) fields.push_back(line.substr(start, at - start));
    }
    return fields;
}

// A field without its mark; a mark sets `mark`.
std::string_view unmarked(std::string_view field, char& mark) {
    if (field.empty() || !is_mark(field.front())) return field;
    mark = field.front();
    return field.substr(1);
}

void check_pair(std::string_view english, std::string_view spanish, char mark, const std::string& name, int line,
                AskedOnce& asked, Findings& findings) {
    bool usable = true;
    for (const auto& [field, what] : {std::pair{english, "English"}, std::pair{spanish, "Spanish"}})
        if (auto fault = field_fault(field, what)) {
            findings.add(name, line, *fault);
            usable = usable && !field.empty();
        }
    if (!usable) return;
    const std::string kept_english(english.substr(0, vocab_field_capacity));
    const std::string kept_spanish(spanish.substr(0, vocab_field_capacity));
    if (auto fault = english_typing_fault(kept_english)) findings.add(name, line, *fault);
    if (mark == '-')
        if (auto fault = noun_fault(kept_spanish)) findings.add(name, line, *fault);
    for (auto& fault : asked.add(kept_english, kept_spanish, name, line)) findings.add(name, line, std::move(fault));
}

}  // namespace

VocabQuestions check_vocab_file(TextFile& lines, TextFile& pairs, const std::string& name, Findings& findings) {
    AskedOnce asked;
    int number = 0;
    while (auto line = lines.read_line()) {
        ++number;
        const auto fields = fields_of(*line);
        if (fields.empty()) continue;
        if (fields.size() != 2) {
            findings.add(name, number,
                         std::to_string(fields.size()) + (fields.size() == 1 ? " field" : " fields") +
                             " instead of 2; every later pair would shift: " + *line);
            continue;
        }
        char mark = 0;
        const std::string_view english = unmarked(fields[0], mark);
        const std::string_view spanish = unmarked(fields[1], mark);
        check_pair(english, spanish, mark, name, number, asked, findings);
    }

    VocabQuestions questions;
    while (!pairs.at_end()) {
        const auto pair = read_vocab_pair(pairs);
        if (!pair) continue;
        ++questions.pairs;
        if (pair->word_class == WordClass::noun && begins_with_article(pair->spanish)) ++questions.nouns;
    }
    if (questions.nouns > gender_pool_limit)
        findings.add(name, 0,
                     "QU_GENER reads the first 500 nouns of a file; the other " +
                         std::to_string(questions.nouns - gender_pool_limit) + " are never asked");
    return questions;
}

}  // namespace qu::check
