// SPDX-License-Identifier: GPL-3.0-or-later
// One verb of a verb data file: its infinitive and the forms of six tenses for six
// persons, all in display form. An empty form is one the file does not give.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace qu {

// Tense numbers: presente, pretérito, imperfecto, futuro, condicional, presente de subjuntivo.
constexpr int tense_count = 6;
// Person numbers: yo, tú, él, nosotros, vosotros, ellos.
constexpr int person_count = 6;

// The tenses a test asks about.
class TenseSet {
public:
    // The first `count` tenses: 4 gives presente to futuro, 6 all of them.
    static TenseSet first(int count) {
        TenseSet set;
        for (int tense = 0; tense < count; ++tense) set.add(tense);
        return set;
    }
    bool has(int tense) const { return (bits_ >> tense) & 1u; }
    void add(int tense) { bits_ = static_cast<std::uint8_t>(bits_ | (1u << tense)); }
    void clear() { bits_ = 0; }
    int count() const {
        int n = 0;
        for (int tense = 0; tense < tense_count; ++tense) n += has(tense);
        return n;
    }
    bool operator==(const TenseSet&) const = default;

private:
    std::uint8_t bits_ = 0;
};

using TenseForms = std::array<std::string, person_count>;

struct VerbEntry {
    std::string infinitive;
    std::array<TenseForms, tense_count> forms;  // [tense][person]
};

// The form stored for `tense` and `person`, both 0 to 5.
const std::string& verb_form(const VerbEntry& verb, int tense, int person);

}  // namespace qu
