// SPDX-License-Identifier: GPL-3.0-or-later
#include "vocab/vocab_program.h"

#include <string>

#include "console/drill_kit.h"
#include "console/line_input.h"
#include "console/screen_kit.h"
#include "support/data_directory.h"
#include "support/file_range.h"
#include "vocab/gender_quiz.h"
#include "vocab/type_in.h"
#include "vocab/vocab_instructions.h"

namespace qu {
namespace {

bool is_gener(const VocabDrill& state) { return state.drill == WordDrill::generos; }

const ReaderOptions& reader_of(const VocabDrill& state) { return is_gener(state) ? gener_reader : palab_reader; }

// Multiple choice needs four other words to draw wrong answers from.
constexpr int fewest_words_for_choices = 5;

// The data-file list was rebuilt: the range is the whole new list, and the words of the
// old directory's files leave the pool, so that no test asks them under their old titles.
void take_new_file_list(Platform& p, VocabDrill& state) {
    // An empty list gives the range 1 to 0, which `load_test_words` takes as no files.
    state.low = 1;
    state.high = state.files.count();
    clear_word_pool(p, state.pool);
    // Back to (0, 0), so that the next choice, even the whole list from 1 on, counts as a new
    // range and empties the pool.
    state.pool.pool_range = {};
}

// The dialog starts from the whole list, not from the last choice. Unused words stay in the pool
// only when the same range comes back: 2 to 4 chosen twice keeps them, but 3 to 4 after 2 to 4
// drops them, as words of file 2 could otherwise still be asked.
void choose_range(Platform& p, VocabDrill& state) {
    state.low = 1;
    state.high = state.files.count();
    choose_file_range(p, state.files, state.low, state.high);
    const FileRange chosen{state.low, state.high};
    if (chosen != state.pool.pool_range) {
        state.pool.pool_range = chosen;
        clear_word_pool(p, state.pool);
    }
}

// The order matters: the files are looked for once the directory is chosen, and the range is taken
// from the finished list. If that list is empty, the main loop deals with it on its next turn.
void change_directory(Platform& p, VocabDrill& state) {
    choose_data_directory(p, state.directories);
    find_data_files(p, vocab_files, state.files);
    take_new_file_list(p, state);
}

void change_speed_or_format(Platform& p, VocabDrill& state) {
    if (is_gener(state))
        choose_answer_seconds(p, state.drill, state.answer_centis);
    else
        choose_test_format(p, state.format, state.direction);
}

}  // namespace

VocabDrill start_vocab_drill(WordDrill drill) {
    VocabDrill state;
    state.drill = drill;
    state.test_length = drill == WordDrill::generos ? 50 : 100;
    return state;
}

// The order of the items fixes their digits: `run_vocab_program` acts on '1' to '6', so moving an
// item means moving its case too. The fourth item is built from the current length on each call
// and so shows a change at once.
char vocab_menu(Platform& p, const VocabDrill& state) {
    const bool gener = is_gener(state);
    const ItemList items = {
        "Instructions",
        "[ Start Vocabulary Test ]",
        gener ? "Select vocabulary files to include." : "Select vocabulary files to include",
        "Change length of test (now " + std::to_string(state.test_length) + ")",
        gener ? "Set speed of test" : "Change test format",
        "Change directory or drive for data files",
        "Quit ",
    };
    const char key = main_menu(p, gener ? "SPANISH NOUN GENDERS:" : "SPANISH VOCABULARY", items);
    return key == '7' ? 'Q' : key;
}

void run_vocab_test(Platform& p, VocabDrill& state) {
    draw_screen_frame(p);
    center_line(p, "Reading vocabulary. ", 12);
    ItemStatuses status;
    status.states.fill(ItemStatus::pending);
    WordTable table;
    // Loaded once for the whole test: the reviews in the loop below use the same table and
    // statuses and read no files.
    load_test_words(p, state.pool, reader_of(state), state.random, state.files, state.low, state.high, table,
                    state.test_length);
    for (;;) {
        if (is_gener(state)) {
            noun_gender_quiz(p, state.random, status, table, state.answer_centis);
        } else {
            // Too few words for four alternatives: this test is typed in, the setting stays.
            const TestFormat format = table.count < fewest_words_for_choices ? TestFormat::type_in : state.format;
            vocab_quiz(p, state.random, status, table, format, state.direction);
        }
        if (reopen_wrong(table.count, status.positions()) == 0) return;
        if (!ask_yes_no(p, "Review incorrect answers ([Y]/n)?", true)) return;
    }
}

void run_vocab_program(Platform& p, WordDrill drill) {
    p.screen.clear();
    VocabDrill state = start_vocab_drill(drill);
    // Set up before a dialog can change the directory, since the closing step restores from it.
    state.directories = init_directory_stack(p);
    find_data_files(p, vocab_files, state.files);
    bool running = state.files.count() > 0 || no_data_files_dialog(p, state.files, state.directories, vocab_files);
    if (running) take_new_file_list(p, state);
    while (running) {
        state.random = Random::from_time_of_day(p.local_time());
        // A directory change can leave the list empty. `continue` goes back to the loop test, so a
        // dialog that returns false ends the program without showing the menu again.
        if (state.files.count() == 0) {
            running = no_data_files_dialog(p, state.files, state.directories, vocab_files);
            if (running) take_new_file_list(p, state);
            continue;
        }
        switch (vocab_menu(p, state)) {
            case '1': show_vocab_instructions(p, drill); break;
            case '2': run_vocab_test(p, state); break;
            case '3': choose_range(p, state); break;
            case '4': choose_test_length(p, drill, state.test_length); break;
            case '5': change_speed_or_format(p, state); break;
            case '6': change_directory(p, state); break;
            default: running = false;
        }
    }
    // This function is declared noreturn, so `finish_run` must not come back. The clean-up goes in
    // as a callback because a statement after the call would never run.
    finish_run(p, [&] {
        clear_word_pool(p, state.pool);
        restore_directories(p, state.directories);
    });
}

void run_qu_palab(Platform& p) { run_vocab_program(p, WordDrill::palabras); }
void run_qu_gener(Platform& p) { run_vocab_program(p, WordDrill::generos); }

}  // namespace qu
