// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/numbers_drill.h"

#include <optional>

#include "console/accent.h"
#include "console/drill_kit.h"
#include "console/line_input.h"
#include "numbers/number_questions.h"
#include "numbers/whole_number.h"

namespace qu {
namespace {

// The instructions page: the body from column 10 of rows 4-22, rows 9, 14 and 21 blank.
const InstructionsPage instructions_page = {
    .title = "SPANISH MATH",
    .title_column = 29,
    .body_column = 10,
    .body =
        {
            "This program gives you practice with the Spanish words for the",
            "numbers from cero to noventa y nueve.",
            "You may choose the largest number used in the questions, or keep",
            "the usual largest number, 99. If you are just beginning, you may",
            "like to choose 10.",
            "",
            "The questions are chosen at random. Some show a number in Spanish",
            std::string("words and ask for its numeral (el n") + cp::u_acute + "mero), which you type",
            "in digits. Others ask you to add, subtract or multiply two numbers;",
            "you type the result in Spanish words.",
            "",
            "Capital letters and accents count in your answers. Type an accent",
            std::string("as an apostrophe after its vowel: veintise'is gives veintis") + cp::e_acute + "is.",
            "If you give up, type ? and the answer is shown for a moment.",
            "F1 or the up arrow brings back your last answer, and the right",
            "arrow brings it back one letter at a time.",
            "To quit at any prompt, type q and press Enter.",
            "",
            "Good luck!",
        },
    .prompt = "PRESS ENTER TO CONTINUE",
    .prompt_column = 24,
    .prompt_row = 24,
    .input_row = 25,
};

// Replaces the whole generator, so nothing drawn earlier carries over; the numbers that follow
// depend only on the time read here.
void seed_from_clock(Platform& p, NumbersDrill& drill) { drill.random = Random::from_time_of_day(p.local_time()); }

}  // namespace

void set_text_mode(Platform& p, const NumbersDrill& drill, int mode) {
    p.screen.set_mode(mode);
    // The attribute goes in after the mode change and before the clear, so that the blanked cells
    // take the start colours too, not only the text written later.
    p.screen.set_attribute(drill.start_attribute);
    p.screen.clear();
}

// The character returned is what run_qu_numer branches on: 1, 2 and 3 are the first three items,
// and it treats anything else as Quit. The largest number is padded to three places, so the item
// keeps its width for 5 as for 99.
char numbers_menu(Platform& p, const NumbersDrill& drill) {
    const ItemList items = {
        "Read instructions",
        "[ Start Number Test ]",
        "Change largest number  (now" + right_aligned(drill.largest_number, 3) + ")",
        "Quit",
    };
    return main_menu(p, "SPANISH NUMBERS", items);
}

// Asks again until it gets a whole number from 0 to 99 or an empty line. The value is read afresh
// on each call to numbers_menu, so a change shows as soon as the menu returns.
void choose_largest_number(Platform& p, NumbersDrill& drill) {
    open_split_screen(p);
    for (;;) {
        center_line(p, "Enter the largest number", 3);
        center_line(p, "included in the test.", 4);
        center_line(p, "This must be no larger than " + right_aligned(99, 3), 7);
        center_line(p, "Current value is " + right_aligned(drill.largest_number, 3), 11);
        std::string answer = read_answer_line(p, 40);
        // Return alone keeps the current value.
        if (answer.empty()) return;
        std::optional<std::int64_t> number = read_whole_number(answer);
        // The optional is tested before its value is used. The limit is 99 because the word table
        // ends there, and the range check also makes the narrowing to int below lossless.
        if (number && *number >= 0 && *number <= 99) {
            drill.largest_number = static_cast<int>(*number);
            return;
        }
    }
}

void show_numbers_instructions(Platform& p, const NumbersDrill& drill) {
    // Noted before the change, because afterwards the screen reports only the instructions' own
    // mode.
    const int noted_mode = p.screen.mode();
    bool black_and_white = noted_mode == 0 || noted_mode == 2 || noted_mode == 7;
    set_text_mode(p, drill, black_and_white ? 2 : 3);
    show_instructions_page(p, instructions_page);
    set_text_mode(p, drill, noted_mode);
}

// Neither loop has an exit of its own, so the program ends from inside a call, such as finish_run
// for the Quit item. Choice 2 leaves the inner loop for the test; when the test returns, the outer
// loop sets up the menu again.
void run_qu_numer(Platform& p) {
    NumbersDrill drill;
    // Mode and attribute must be read before anything changes them, since every later
    // set_text_mode works from these copies.
    drill.start_mode = p.screen.mode();
    drill.start_attribute = p.screen.attribute();
    seed_from_clock(p, drill);
    // Seeding again a random number of times more, as the drill always has.
    for (int more = drill.random.below(99); more > 0; --more) seed_from_clock(p, drill);
    p.screen.clear();
    for (;;) {
        // Needed on each round, because the test leaves the screen in its 40-column mode.
        set_text_mode(p, drill, drill.start_mode);
        seed_from_clock(p, drill);
        for (char choice = numbers_menu(p, drill); choice != '2'; choice = numbers_menu(p, drill)) {
            if (choice == '1')
                show_numbers_instructions(p, drill);
            else if (choice == '3')
                choose_largest_number(p, drill);
            else
                finish_run(p, {}, [&] { set_text_mode(p, drill, drill.start_mode); });
        }
        run_numbers_test(p, drill);
    }
}

}  // namespace qu
