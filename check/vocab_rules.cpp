// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/vocab_rules.h"

#include "check/findings.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "console/accent.h"
#include "formats/noun_gender.h"
#include "formats/vocab_file.h"
#include "platform/cp437.h"

namespace qu::check {
namespace {

// Feminine nouns that take el in the singular (display form). The gender drill's rule must
// call every one of them feminine, and must call no other noun after el feminine.
const std::set<std::string, std::less<>> feminine_nouns_after_el = {
    "agua", "\xA0guila", "\xA0lgebra", "\xA0rea", "acta",      "ala",      "alba",   "alga",     "alma",
    "alza", "ama",       "anca",       "ancla",   "\xA0nfora", "\xA0nima", "ansia",  "arca",     "aria",
    "arma", "arpa",      "\xA0rnica",  "asa",     "asma",      "aspa",     "asta",   "\xA0gata", "aula",
    "aura", "ave",       "haba",       "habla",   "hacha",     "hada",     "hambre", "hampa",    "haya",
};

bool is_blank_or_tab(char ch) { return ch == ' ' || ch == '\t'; }

std::string lower_case(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char ch) { return std::tolower(ch); });
    return text;
}

// A marker anywhere counts, even one that converts nothing, as in "don't", so a true result only
// means that accent_to_display has to look.
bool holds_notation(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char ch) { return ch == '\'' || ch == '~'; });
}

// Most texts hold no accent notation, and need no conversion.
std::string display_form(std::string_view text) {
    // The cut matches the one in accent_to_display. Without it a long text would come out whole or
    // shortened depending on whether it held a marker.
    if (!holds_notation(text)) return std::string(text.substr(0, answer_capacity));
    return accent_to_display(text);
}

const char* gender_name(char gender) { return gender == feminine ? "feminine" : "masculine"; }

}  // namespace

// `length` can exceed text.size() when the caller kept only the start of the field, so both are
// compared: 35 characters kept of a field of 50 are shown whole with "..." after them.
std::string shown_field(std::string_view text, std::size_t length) {
    constexpr std::size_t shown_length = 60;
    if (length <= shown_length && length == text.size()) return std::string(text);
    return std::string(text.substr(0, shown_length)) + "...";
}

std::optional<std::string> field_fault(std::string_view text, std::size_t length, std::string_view what) {
    const std::string name(what);
    if (text.empty()) return std::nullopt;
    const std::string shown = shown_field(text, length);
    // Length is judged before the blanks because a longer field may reach here cut, and
    // text.back() would then not be its real last character.
    if (length > vocab_field_capacity)
        return "the " + name + " field " + quoted(shown) + " is longer than " + std::to_string(vocab_field_capacity) +
               " characters and is cut";
    if (is_blank_or_tab(text.front()) || is_blank_or_tab(text.back()))
        return "the " + name + " field " + quoted(shown) + " begins or ends with a blank";
    return std::nullopt;
}

std::optional<std::string> english_typing_fault(std::string_view english) {
    // display_form cuts its result too, so the comparison must start from a text already cut, or
    // length alone would look like a conversion. "he'll" is a fault because e' turns into one
    // letter; "don't" is not, as n' is no pair.
    const std::string_view kept = english.substr(0, vocab_field_capacity);
    if (display_form(kept) != kept || english.find('~') != std::string_view::npos)
        return "the English " + quoted(english) + " cannot be typed: a vowel and apostrophe, or a tilde";
    return std::nullopt;
}

char true_gender(std::string_view spanish) {
    // The noun is held in a named string because first_word is a view into it. When there is no
    // space, find gives npos and the whole noun is looked up.
    const std::string noun = noun_gender(spanish).noun;
    const std::string_view first_word = std::string_view(noun).substr(0, noun.find(' '));
    // This must precede the article test, which would call "el agua" masculine. Whatever lacks "la
    // " or "las " falls through to masculine, a missing article included, so noun_fault rules that
    // out first.
    if (spanish.starts_with("el ") && feminine_nouns_after_el.contains(first_word)) return feminine;
    return spanish.starts_with("la ") || spanish.starts_with("las ") ? feminine : masculine;
}

std::optional<std::string> noun_fault(std::string_view spanish) {
    if (!begins_with_article(spanish))
        return "the noun " + quoted(spanish) + " lacks its article (el, la, los, las); QU_GENER passes it over";
    // Both genders are judged on the display form, since the list of nouns holds its accented
    // letters that way; "el a'guila" as written would not be found there.
    const std::string display = display_form(spanish);
    const char rule = noun_gender(display).gender;
    const char truth = true_gender(display);
    if (rule == truth) return std::nullopt;
    return "the gender drill would call " + quoted(spanish) + " " + gender_name(rule) +
           (truth == feminine ? "; it is a feminine noun that takes el" : "; it is masculine");
}

std::optional<std::string> AskedOnce::ask(Asked& asked, std::string_view key, const std::string& question,
                                          const std::string& answer, int line, bool& same_pair) {
    // try_emplace leaves an existing entry alone, so later answers are compared with the first one
    // seen. The index needs files_ to hold the current file already, which add sees to before
    // calling.
    auto [first, is_new] = asked.try_emplace(std::pmr::string(key, &store_),
                                             FirstAsked{files_.size() - 1, line, std::pmr::string(answer, &store_)});
    same_pair = false;
    if (is_new) return std::nullopt;
    const FirstAsked& seen = first->second;
    const std::string line_number = std::to_string(seen.line);
    // An entry whose index is the last one in files_ belongs to the file being read and needs only
    // its line; with two files seen, index 0 gives the name and line.
    const std::string at =
        seen.file + 1 == files_.size() ? "line " + line_number : files_[seen.file] + ":" + line_number;
    if (std::string_view(seen.answer) == answer) {
        same_pair = true;
        return "the pair " + quoted(question) + ", " + quoted(answer) + " is already at " + at;
    }
    return quoted(question) + " expects " + quoted(answer) + " here and " + quoted(std::string(seen.answer)) + " at " +
           at;
}

std::vector<AskedFault> AskedOnce::add(const std::string& english, const std::string& spanish, const std::string& file,
                                       int line) {
    // Only the last name is compared, so the pairs of one file should be added together. Names are
    // never removed, which keeps the stored indexes valid.
    if (files_.empty() || files_.back() != file) files_.push_back(file);
    std::vector<AskedFault> faults;
    bool same_pair = false;
    if (auto fault = ask(english_, lower_case(english), english, spanish, line, same_pair))
        faults.push_back({same_pair, *fault});
    // A repeated pair would be found again under its Spanish, so it stops here as one fault. A
    // differing answer goes on, and the Spanish is still looked up and recorded.
    if (same_pair) return faults;
    if (auto fault = ask(spanish_, display_form(spanish), spanish, english, line, same_pair))
        faults.push_back({false, *fault});
    return faults;
}

}  // namespace qu::check
