// SPDX-License-Identifier: GPL-3.0-or-later
// What makes a verb block ask less than its writer meant: a header without its level
// marker, a tense line of the wrong length, a form no answer can match. The data checker
// and the checks of the shipped files share them. Texts are code page 437.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qu::check {

// A header whose last word is not a level marker L1 to L4 (blanks after it allowed).
// `word_count` counts the words of the header line.
std::optional<std::string> level_marker_fault(std::string_view last_word, int word_count);

// A tense line of `word_count` words other than six, or one: a single word leaves the
// tense empty on purpose, two to four leave it empty by mistake, five or more than six
// drop the vosotros form.
std::optional<std::string> tense_line_fault(int word_count);

// A form in display form that ends with a blank, or keeps an apostrophe that made no
// accented letter (one after a consonant).
std::optional<std::string> form_fault(std::string_view form);

}  // namespace qu::check
