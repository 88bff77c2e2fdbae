// SPDX-License-Identifier: GPL-3.0-or-later
#include "verb_conjugation_checks.h"

#include <algorithm>
#include <map>

#include "console/accent.h"
#include "verb_checks.h"

namespace qu::content {
namespace {

using Endings = std::array<const char*, person_count>;

// By tense, in accent notation; the future and the conditional add theirs to the infinitive.
struct Conjugation {
    // The last two letters of the infinitive, which regular_forms cuts off to get the stem.
    const char* ending;
    // Indexed by tense, then by person. The rows must stay in the order of tense_words, since both
    // are read with the same index.
    std::array<Endings, tense_count> endings;
};
// The preterite, imperfect and subjunctive rows are shared because -er and -ir verbs differ just
// in the present, at nosotros and vosotros: "emos", "e'is" against "imos", "i's".
constexpr Endings er_ir_preterite = {"i'", "iste", "io'", "imos", "isteis", "ieron"};
constexpr Endings er_ir_imperfect = {"i'a", "i'as", "i'a", "i'amos", "i'ais", "i'an"};
constexpr Endings er_ir_subjunctive = {"a", "as", "a", "amos", "a'is", "an"};
constexpr Endings future = {"e'", "a's", "a'", "emos", "e'is", "a'n"};
constexpr Endings conditional = {"i'a", "i'as", "i'a", "i'amos", "i'ais", "i'an"};
// These two indexes must match the places of the future and conditional rows in the table below;
// they decide which tenses keep the whole infinitive.
constexpr int future_tense = 3;
constexpr int conditional_tense = 4;
const Conjugation conjugations[] = {
    {"ar",
     {{{"o", "as", "a", "amos", "a'is", "an"},
       {"e'", "aste", "o'", "amos", "asteis", "aron"},
       {"aba", "abas", "aba", "a'bamos", "abais", "aban"},
       future,
       conditional,
       {"e", "es", "e", "emos", "e'is", "en"}}}},
    {"er",
     {{{"o", "es", "e", "emos", "e'is", "en"},
       er_ir_preterite,
       er_ir_imperfect,
       future,
       conditional,
       er_ir_subjunctive}}},
    {"ir",
     {{{"o", "es", "e", "imos", "i's", "en"},
       er_ir_preterite,
       er_ir_imperfect,
       future,
       conditional,
       er_ir_subjunctive}}},
};

// Plain ASCII names for the messages, in the order of the tense index. The tests match text such
// as "presente yo", so a change here changes what they look for.
const char* const tense_words[tense_count] = {"presente", "preterito",   "imperfecto",
                                              "futuro",   "condicional", "subjuntivo"};
const char* const person_words[person_count] = {"yo", "tu", "el", "nosotros", "vosotros", "ellos"};

// A verb with the file it came from, so that a check over several files can say where a problem
// lies.
struct ListedVerb {
    std::string file;
    VerbEntry verb;
    int level;
    bool reflexive() const { return is_reflexive(verb.infinitive); }
    // The infinitive without the reflexive "se".
    std::string base() const {
        // Two letters come off: "lavarse" gives "lavar", which can be looked up or conjugated like
        // a listed infinitive.
        return reflexive() ? verb.infinitive.substr(0, verb.infinitive.size() - 2) : verb.infinitive;
    }
    // A form without the pronoun of a reflexive verb, where it is there.
    std::string bare_form(int tense, int person) const {
        const std::string& form = verb_form(verb, tense, person);
        const std::string pronoun = reflexive_pronouns[person];
        // "me lavo" gives "lavo". A form that lacks its pronoun comes back whole, so the level
        // check does not take the omission for an irregular form.
        return reflexive() && form.starts_with(pronoun) ? form.substr(pronoun.size()) : form;
    }
    std::string named() const { return file + ": " + in_notation(verb.infinitive); }
};

std::vector<ListedVerb> listed_verbs(const DataFolder& folder, const std::vector<std::string>& names) {
    std::vector<ListedVerb> listed;
    for (const auto& name : names)
        for (auto& [verb, level] : read_verbs(folder, name)) listed.push_back({name, verb, level});
    return listed;
}

std::string cell(int tense, int person) { return std::string(tense_words[tense]) + " " + person_words[person]; }

// The first given form that is not the regular one, as "presente yo \"juego\" for \"jugo\"";
// empty when every given form is regular. `expected` holds the forms compared with.
std::string first_difference(const ListedVerb& listed, const VerbForms& expected, bool bare) {
    // The search goes tense by tense, then by person, so the earliest difference is the one named
    // and a verb yields at most one. With `bare` the pronoun is taken off before comparing;
    // without it, a missing pronoun is itself a difference.
    for (int tense = 0; tense < tense_count; ++tense)
        for (int person = 0; person < person_count; ++person) {
            const std::string form = bare ? listed.bare_form(tense, person) : verb_form(listed.verb, tense, person);
            const std::string& wanted = expected[static_cast<std::size_t>(tense)][static_cast<std::size_t>(person)];
            // The stored form decides whether there is anything to compare: a tense left empty
            // counts as neither regular nor irregular.
            if (!verb_form(listed.verb, tense, person).empty() && form != wanted)
                return cell(tense, person) + " \"" + in_notation(form) + "\" for \"" + in_notation(wanted) + "\"";
        }
    return "";
}

// The vowel tests take unsigned char because the accented letters lie above 127, where a signed
// char would be negative and equal none of these codes.
bool is_strong_vowel(unsigned char ch) {
    return ch == 'a' || ch == 'e' || ch == 'o' || ch == 0xA0 || ch == 0x82 || ch == 0xA2;  // á é ó
}
bool is_accented(unsigned char ch) { return ch == 0xA0 || ch == 0x82 || ch == 0xA1 || ch == 0xA2 || ch == 0xA3; }
// The ü counts as a vowel, so it does not break a run, but it adds no syllable of its own in
// syllables.
bool is_vowel(unsigned char ch) {
    return is_strong_vowel(ch) || ch == 'i' || ch == 'u' || ch == 0xA1 || ch == 0xA3 || ch == 0x81;  // í ú ü
}

// Syllables by their vowels: in a run of vowels, each of a, e, o and each accented í or ú
// is a syllable of its own, and an unaccented i or u goes with its neighbour (so rio, fue
// and hui are one syllable each, leí and oí two).
int syllables(const std::string& word) {
    int count = 0;
    for (std::size_t i = 0; i < word.size();) {
        if (!is_vowel(static_cast<unsigned char>(word[i]))) {
            ++i;
            continue;
        }
        int nuclei = 0;
        for (; i < word.size() && is_vowel(static_cast<unsigned char>(word[i])); ++i) {
            const auto ch = static_cast<unsigned char>(word[i]);
            nuclei += is_strong_vowel(ch) || ch == 0xA1 || ch == 0xA3;
        }
        // A run with no nucleus still makes one syllable: "hui" has the run "ui" with 0 nuclei,
        // counted as 1. "rió" has 1 from the ó, and "oí" has 2. A word without vowels gives 0.
        count += std::max(nuclei, 1);
    }
    return count;
}

}  // namespace

std::optional<VerbForms> regular_forms(const std::string& infinitive) {
    for (const Conjugation& conjugation : conjugations) {
        // The size test asks for a stem before the ending, so "ir" alone gives no forms. "reír"
        // matches no row either, because its í is a different byte from the i of "ir".
        if (infinitive.size() <= 2 || !infinitive.ends_with(conjugation.ending)) continue;
        const std::string stem = infinitive.substr(0, infinitive.size() - 2);
        VerbForms forms;
        for (int tense = 0; tense < tense_count; ++tense) {
            // The future and conditional keep the infinitive whole: "comer" gives "como" from the
            // stem "com", but "comeré" from "comer" and "e'". The endings are converted to display
            // form to match the infinitive and the stored forms.
            const bool whole = tense == future_tense || tense == conditional_tense;
            for (int person = 0; person < person_count; ++person)
                forms[static_cast<std::size_t>(tense)][static_cast<std::size_t>(person)] =
                    (whole ? infinitive : stem) +
                    accent_to_display(
                        conjugation.endings[static_cast<std::size_t>(tense)][static_cast<std::size_t>(person)]);
        }
        return forms;
    }
    return std::nullopt;
}

std::vector<std::string> verb_level_problems(const DataFolder& folder, const std::vector<std::string>& names) {
    std::vector<std::string> problems;
    for (const ListedVerb& listed : listed_verbs(folder, names)) {
        const std::string base = listed.base();
        // The verb is judged by its base, so "lavarse" is compared with the regular forms of
        // "lavar", its pronouns taken off.
        const auto regular = regular_forms(base);
        const std::string difference = regular ? first_difference(listed, *regular, true) : "";
        // Without regular forms to compare with, the difference is empty too, so both parts of the
        // test are needed. Such a verb counts as not regular, which levels 3 and above accept.
        const bool is_regular = regular && difference.empty();
        const std::string why = regular ? "it gives " + difference : "it does not end in -ar, -er or -ir";
        const std::string at = listed.named() + " is level " + std::to_string(listed.level);
        // The branches run from the kind of verb to its forms, and one verb gets at most one
        // problem. An -ar verb at level 2 is therefore reported for its ending even when its forms
        // are irregular as well; a reflexive -ar verb at level 2 goes on to the test of its forms.
        if (listed.level == 1 && listed.reflexive())
            problems.push_back(at + ", which holds regular -ar verbs, but it is reflexive (level 2 or above)");
        else if (listed.level == 1 && !base.ends_with("ar"))
            problems.push_back(at + ", which holds regular -ar verbs, but it is not an -ar verb");
        else if (listed.level == 2 && !listed.reflexive() && base.ends_with("ar"))
            problems.push_back(at + ", which holds regular -er and -ir verbs, but it is an -ar verb (level 1)");
        else if (listed.level <= 2 && !is_regular)
            problems.push_back(at + ", which holds regular verbs, but " + why);
        else if (listed.level >= 3 && is_regular)
            problems.push_back(at + ", which holds verbs with changes, but all its forms are regular");
    }
    return problems;
}

std::vector<std::string> reflexive_verb_problems(const DataFolder& folder, const std::vector<std::string>& names) {
    const auto listed = listed_verbs(folder, names);
    // The map points into `listed`, which must stay alive and unchanged while the map is used. If
    // an infinitive is listed twice, the first listing is the one compared with.
    std::map<std::string, const ListedVerb*> by_infinitive;
    for (const ListedVerb& verb : listed) by_infinitive.emplace(verb.verb.infinitive, &verb);
    std::vector<std::string> problems;
    for (const ListedVerb& verb : listed) {
        if (!verb.reflexive()) continue;
        const auto base = by_infinitive.find(verb.base());
        // A reflexive verb whose base is not in these files has nothing to be compared with and is
        // passed over.
        if (base == by_infinitive.end()) continue;
        // A copy, since the pronouns are put in front of its forms and the listed verb must keep
        // its own for later comparisons.
        VerbForms with_pronouns = base->second->verb.forms;
        for (auto& tense : with_pronouns)
            for (int person = 0; person < person_count; ++person)
                tense[static_cast<std::size_t>(person)].insert(0, reflexive_pronouns[person]);
        // Whole forms are compared here, so both a wrong form and a missing pronoun show up:
        // "pongo" for "me pongo".
        if (const std::string difference = first_difference(verb, with_pronouns, false); !difference.empty())
            problems.push_back(verb.named() + " gives " + difference + ", from " + base->second->named());
    }
    return problems;
}

std::vector<std::string> one_syllable_accent_problems(const DataFolder& folder, const std::vector<std::string>& names) {
    // Kept to tell the verb from the word without the accent: dé from de, sé from se.
    const std::string keep_accent[] = {accent_to_display("de'"), accent_to_display("se'")};
    std::vector<std::string> problems;
    for (const ListedVerb& listed : listed_verbs(folder, names))
        for (int tense = 0; tense < tense_count; ++tense)
            for (int person = 0; person < person_count; ++person) {
                // The pronoun has to come off first, or "se fué" would count as two syllables and
                // escape the check.
                const std::string word = listed.bare_form(tense, person);
                bool accented = false;
                for (char ch : word) accented = accented || is_accented(static_cast<unsigned char>(ch));
                // An empty form has no accent and stops at the first test. The exceptions are
                // compared as whole words, so "dé" is let through while "fué", whose run "ué" has
                // one nucleus, is reported.
                if (!accented || syllables(word) != 1 || std::ranges::count(keep_accent, word) > 0) continue;
                problems.push_back(listed.named() + " gives " + cell(tense, person) + " \"" + in_notation(word) +
                                   "\", one syllable, which today's spelling writes without its accent");
            }
    return problems;
}

}  // namespace qu::content
