// The skeleton every program of the suite is built on: the main menu, the instructions
// page, the quit answer, the short-lived feedback line and the question asked until it is
// answered right. The drills supply their texts and checks; the order of things is here.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "console/screen_kit.h"

namespace qu {

// "\", "q" and "Q" quit a quiz, a pass or a menu.
bool is_quit_key(char key);
// True for an answer that is exactly one of the quit keys.
bool is_quit_answer(std::string_view answer);

// A program's main menu: draws the full-screen frame, then shows the menu until an item's
// digit, a quit key or one of `more_keys` is typed, and returns that key. Return chooses
// the item shown between "[ " and " ]". At most nine items (one key chooses).
char main_menu(Platform& p, std::string_view title, const ItemList& items, std::string_view more_keys = {});

// An instructions page without a frame, read until the learner presses Return.
struct InstructionsPage {
    std::string title{};
    int title_row = 2;
    int title_column = 0;  // 0: centred with center_line
    int body_column = 9;
    int body_row = 4;      // the row of the first body line
    ItemList body{};       // one line a row; an empty line leaves its row blank
    std::string prompt{};  // "PRESS RETURN TO CONTINUE "
    int prompt_column = 23;
    int prompt_row = 21;
    int input_row = 22;
    int input_blanks = 36;  // written from column 1 of input_row; the typing is echoed after them
};

// Clears the screen, writes the page, reads a line ended by Return (its text is ignored)
// and clears the screen again.
void show_instructions_page(Platform& p, const InstructionsPage& page);

// Leaves the cursor's row on the screen for a second, then deletes it: the rows below move
// up and the last row becomes blank. The drills' feedback lines go this way.
void hold_then_delete_row(Platform& p);
// center_line, then hold_then_delete_row.
void flash_centred_line(Platform& p, std::string_view text, int row);

// One question, asked until it is answered right or the learner quits. The drill draws
// and reads; the skeleton decides what a try means: a quit answer ends, a right one is
// praised and ends, "?" shows the answer, anything else is wrong.
struct Question {
    std::function<std::string()> read_try{};  // shows the prompt and returns the try
    std::function<bool(const std::string&)> is_right{};
    std::function<void()> show_answer{};  // after "?"
    std::function<void()> say_wrong{};
    std::function<void()> praise{};  // after a right answer, when the drill praises at once
    bool empty_try_shows_answer = false;
};

// True once the question was answered right, false when the learner quit.
bool ask_until_right(const Question& question);

}  // namespace qu
