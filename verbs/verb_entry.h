// One verb of a verb data file: its infinitive and the forms of six tenses for six
// persons, all in display form. An empty form is one the file does not give.
#pragma once

#include <array>
#include <string>

namespace qu {

// Tense numbers: presente, pretérito, imperfecto, futuro, condicional, presente de subjuntivo.
constexpr int tense_count = 6;
// Person numbers: yo, tú, él, nosotros, vosotros, ellos.
constexpr int person_count = 6;

using TenseForms = std::array<std::string, person_count>;

struct VerbEntry {
    std::string infinitive;
    std::array<TenseForms, tense_count> forms;  // [tense][person]
};

// The form stored for `tense` and `person`, both 0 to 5.
const std::string& verb_form(const VerbEntry& verb, int tense, int person);

}  // namespace qu
