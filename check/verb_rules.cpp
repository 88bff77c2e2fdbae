// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/verb_rules.h"

#include "check/findings.h"

namespace qu::check {

std::optional<std::string> level_marker_fault(std::string_view last_word, int word_count) {
    while (!last_word.empty() && (last_word.back() == ' ' || last_word.back() == '\t')) last_word.remove_suffix(1);
    // At least two words are needed, so a header of just "L2" is a fault: that word has to be the
    // verb. After trimming, "L2 " and "l2" pass, while "L5" and "L12" do not.
    const bool marker = word_count >= 2 && last_word.size() == 2 && (last_word[0] == 'L' || last_word[0] == 'l') &&
                        last_word[1] >= '1' && last_word[1] <= '4';
    if (marker) return std::nullopt;
    return "the header does not end with a level marker L1 to L4";
}

// Six words and one word give no fault, and neither does zero or less, which the block check
// handles before it calls this.
std::optional<std::string> tense_line_fault(int word_count) {
    const std::string forms = std::to_string(word_count) + " forms instead of 6";
    if (word_count >= 2 && word_count <= 4) return forms + ": fewer than five leave the whole tense empty";
    if (word_count == 5 || word_count > 6)
        return forms + ": vosotros is left out and the fifth form is taken for ellos";
    return std::nullopt;
}

std::optional<std::string> form_fault(std::string_view form) {
    // Blanks are tested first, so a form with both faults is reported for its blank alone. An
    // empty form passes both tests.
    if (!form.empty() && (form.back() == ' ' || form.back() == '\t'))
        return "the form " + quoted(form) + " ends with a blank, which no typed answer can match";
    if (form.find('\'') != std::string_view::npos)
        return "the form " + quoted(form) +
               " has an apostrophe after a consonant (or a capital other than E), which makes no accented letter";
    return std::nullopt;
}

}  // namespace qu::check
