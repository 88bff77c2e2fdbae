// SPDX-License-Identifier: GPL-3.0-or-later
#include "vocab/type_in.h"

#include "console/accent.h"
#include "console/choice_list.h"
#include "console/drill_kit.h"
#include "console/line_input.h"
#include "console/screen_kit.h"
#include "vocab/hint.h"

namespace qu {
namespace {

// Puts one typed-in question to the user and runs the dialog for the test's format and direction.
// A question draws its prompt, reads a line, may show one hint and read again, then compares the
// text with the answer's display form. The outcome goes back to the caller, and no score is kept
// here.
constexpr int typed_limit = 35;

// The two-item menu of the test format, Return counting as 1; true for 2.
bool second_item_chosen(Platform& p, std::string_view title, const ItemList& items) {
    return choose_in_panel(p, {title, items, '1'}) == 2;
}

}  // namespace

std::string_view class_label(WordClass word_class) {
    switch (word_class) {
        case WordClass::noun: return "noun";
        case WordClass::adjective: return "adjective";
        case WordClass::verb: return "verb";
        case WordClass::unmarked: return "";
    }
    return "";
}

void show_type_in_prompt(Platform& p, std::string_view question, std::string_view title, WordClass word_class) {
    std::string line(35, ' ');
    const std::string_view label = class_label(word_class);
    // The label ends at index 33 of the line: "noun" fills 30 to 33, which are columns 75 to 78.
    // The blanks around it erase a longer label.
    line.replace(34 - label.size(), label.size(), label);
    write_at(p, 45, 3, line);
    center_line(p, title, 23);
    center_line(p, question, 8);
}

void show_hint(Platform& p, std::string_view hint) {
    center_line(p, "Hint: " + std::string(hint), 10);
    pause_seconds(p, 2.0);
    center_line(p, std::string(70, ' '), 10);
}

void mark_first_difference(Platform& p, std::string_view typed, std::string_view answer) {
    std::size_t i = 0;
    while (i < typed.size() && i < answer.size() && typed[i] == answer[i]) ++i;
    // For "caso" against "casa" i is 3, so the caret lands in column 34. If one text is the start
    // of the other, it stands just past the shorter one.
    write_at(p, 31, 18, std::string(i, ' ') + "^");
}

TypeInResult ask_type_in(Platform& p, std::string_view question, std::string_view answer, const VocabWord& word) {
    show_type_in_prompt(p, question, word.title, word.word_class);
    std::string typed = read_answer_line(p, typed_limit);
    if (is_quit_answer(typed)) return TypeInResult::quit;
    if (typed == "?") {
        show_hint(p, make_hint(answer));
        // A second "?" gets no hint and is compared like any other answer.
        typed = read_answer_line(p, typed_limit);
        if (is_quit_answer(typed)) return TypeInResult::quit;
    }
    // The caret needs this form too, so that its position counts characters as displayed.
    const std::string expected = accent_to_display(answer);
    if (typed == expected) return TypeInResult::right;
    mark_first_difference(p, typed, expected);
    return TypeInResult::wrong;
}

void choose_test_format(Platform& p, TestFormat& format, Direction& direction) {
    format = second_item_chosen(p, "Format of test:", {"[ Type in words ]", "Multiple choice"})
                 ? TestFormat::multiple_choice
                 : TestFormat::type_in;
    direction = second_item_chosen(p, "Define which words?",
                                   {"[ English words / Spanish answers ]", "Spanish words / English answers"})
                    ? Direction::spanish_words
                    : Direction::english_words;
}

}  // namespace qu
