// The shipped verb files: every block well formed, every verb with all 36 forms and an
// explicit level, as the drills' reader takes them.
#include <gtest/gtest.h>

#include <iostream>
#include <map>

#include "console/accent.h"
#include "content_files.h"
#include "verbs/verb_file.h"

namespace qu::content {
namespace {

const char* const tense_names[tense_count] = {"presente", "preterito", "imperfecto",
                                              "futuro",   "condicional", "subjuntivo"};
const char* const person_names[person_count] = {"yo", "tu", "el", "nosotros", "vosotros", "ellos"};

// A verb block as written.
struct WrittenVerb {
    int header_line;
    std::string infinitive;
    int level;  // 0 when the header has no valid marker
};

// A word as the reader keeps it: problems with its length or its blanks.
void check_word(const std::string& at, const std::string& word, const std::string& what,
                std::vector<std::string>& problems) {
    if (word.empty())
        problems.push_back(at + "an empty " + what);
    else if (word.size() > data_word_capacity)
        problems.push_back(at + what + " \"" + word + "\" is longer than 35 characters and would be cut");
    else if (is_blank_or_tab(word.back()))
        problems.push_back(at + what + " \"" + word + "\" ends with a blank, which an answer would have to carry");
}

void check_tense_line(const std::string& name, const RawLine& line, std::vector<std::string>& problems) {
    const std::string at = where(name, line.number);
    std::string forms = line.text;
    if (forms.starts_with("(")) {
        const auto close = forms.find(')');
        if (close == std::string::npos) {
            problems.push_back(at + "a label without its closing bracket");
            return;
        }
        forms.erase(0, close + 1);
    }
    const auto fields = split_at_commas(forms);
    if (fields.size() != person_count) {
        problems.push_back(at + std::to_string(fields.size()) + " forms instead of 6: " + line.text);
        return;
    }
    for (const auto& field : fields) check_word(at, without_leading_blanks(field), "form", problems);
}

// Checks the lines of a verb file as written and returns its blocks in order.
std::vector<WrittenVerb> written_verbs(const std::string& name, std::vector<std::string>& problems) {
    const auto lines = raw_lines(name, problems);
    std::vector<WrittenVerb> verbs;
    std::size_t i = 0;
    while (i < lines.size()) {
        if (is_blank(lines[i].text)) {
            ++i;
            continue;
        }
        const RawLine& header = lines[i++];
        const std::string at = where(name, header.number);
        const auto fields = split_at_commas(header.text);
        WrittenVerb verb{header.number, without_leading_blanks(fields.front()), 0};
        check_word(at, verb.infinitive, "infinitive", problems);
        const std::string marker = without_leading_blanks(fields.back());
        if (fields.size() >= 2 && marker.size() == 2 && marker[0] == 'L' && marker[1] >= '1' && marker[1] <= '4')
            verb.level = marker[1] - '0';
        else
            problems.push_back(at + "the header does not end with a level marker L1 to L4: " + header.text);
        verbs.push_back(verb);
        for (int tense = 0; tense < tense_count; ++tense, ++i) {
            if (i >= lines.size() || is_blank(lines[i].text)) {
                problems.push_back(at + "the block of " + verb.infinitive + " has " + std::to_string(tense) +
                                   " tense lines instead of 6");
                break;
            }
            check_tense_line(name, lines[i], problems);
        }
    }
    return verbs;
}

struct ReadVerb {
    VerbEntry verb;
    int level;
    int result;
};

// The verbs the drills' reader stores from a file.
std::vector<ReadVerb> read_verbs(const std::string& name) {
    DataFolderRun data;
    TextFile file = data.open(name);
    std::vector<ReadVerb> verbs;
    while (!file.at_end()) {
        ReadVerb read{};
        read.result = read_verb_entry(file, read.verb, read.level);
        if (read.result > 0) verbs.push_back(read);
    }
    return verbs;
}

bool has_all_forms(const VerbEntry& verb) {
    for (int tense = 0; tense < tense_count; ++tense)
        for (int person = 0; person < person_count; ++person)
            if (verb_form(verb, tense, person).empty()) return false;
    return true;
}

TEST(ShippedVerbFiles, GiveEveryVerbAllItsFormsAndAnExplicitLevel) {
    const auto files = shipped_files("QCJ");
    ASSERT_FALSE(files.empty()) << "no verb files in " << QUINTARO_DATA_SOURCE_DIR;
    for (const auto& name : files) {
        std::vector<std::string> problems;
        const auto written = written_verbs(name, problems);
        const auto read = read_verbs(name);
        if (read.size() != written.size())
            problems.push_back(name + ": the reader stores " + std::to_string(read.size()) + " verbs, the file has " +
                               std::to_string(written.size()) + " blocks");
        for (std::size_t i = 0; i < std::min(read.size(), written.size()); ++i) {
            const auto& [verb, level, result] = read[i];
            const std::string at = where(name, written[i].header_line);
            if (verb.infinitive != accent_to_display(written[i].infinitive)) {
                problems.push_back(at + "the reader took \"" + verb.infinitive + "\" for the block of " +
                                   written[i].infinitive);
                break;  // the blocks no longer line up
            }
            if (result != 12)
                problems.push_back(at + "the block of " + written[i].infinitive + " reads as incomplete (" +
                                   std::to_string(result) + " instead of 12)");
            if (written[i].level != 0 && level != written[i].level)
                problems.push_back(at + written[i].infinitive + " reads as level " + std::to_string(level));
            for (int tense = 0; tense < tense_count; ++tense)
                for (int person = 0; person < person_count; ++person)
                    if (verb_form(verb, tense, person).empty())
                        problems.push_back(at + written[i].infinitive + " has no form for " + tense_names[tense] +
                                           ", " + person_names[person]);
        }
        EXPECT_TRUE(problems.empty()) << report(problems);
    }
}

TEST(ShippedVerbFiles, ListEachInfinitiveOnce) {
    std::map<std::string, std::string> first_seen;
    std::vector<std::string> problems;
    for (const auto& name : shipped_files("QCJ")) {
        std::vector<std::string> ignored;
        for (const auto& verb : written_verbs(name, ignored)) {
            const std::string at = where(name, verb.header_line);
            auto [seen, is_new] = first_seen.emplace(verb.infinitive, at);
            if (!is_new) problems.push_back(at + verb.infinitive + " is already listed at " + seen->second);
        }
    }
    EXPECT_TRUE(problems.empty()) << report(problems);
}

TEST(ShippedVerbFiles, OfferEnoughCompleteVerbsAtEachLevel) {
    int per_level[5] = {};
    std::vector<std::string> problems;
    for (const auto& name : shipped_files("QCJ")) {
        std::map<int, int> in_file;
        for (const auto& [verb, level, result] : read_verbs(name)) {
            if (!has_all_forms(verb)) continue;
            ++per_level[level];
            ++in_file[level];
            const std::string& infinitive = verb.infinitive;
            if (level == 1 && !infinitive.ends_with("ar"))
                problems.push_back(name + ": " + infinitive + " is level 1, which holds the regular -ar verbs");
            if (level == 2 && !infinitive.ends_with("er") && !infinitive.ends_with("ir"))
                problems.push_back(name + ": " + infinitive + " is level 2, which holds the regular -er and -ir verbs");
        }
        std::cout << name << ":";
        for (const auto& [level, count] : in_file) std::cout << " " << count << " verbs of level " << level;
        std::cout << "\n";
    }
    const int total = per_level[1] + per_level[2] + per_level[3] + per_level[4];
    std::cout << "complete verbs: " << total << " (L1 " << per_level[1] << ", L2 " << per_level[2] << ", L3 "
              << per_level[3] << ", L4 " << per_level[4] << ")\n";
    EXPECT_GE(total, 200);
    EXPECT_GE(per_level[1], 50);
    EXPECT_GE(per_level[2], 40);
    EXPECT_GE(per_level[3], 70);
    EXPECT_GE(per_level[4], 40);
    EXPECT_TRUE(problems.empty()) << report(problems);
}

}  // namespace
}  // namespace qu::content
