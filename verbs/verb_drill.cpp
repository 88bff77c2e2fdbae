// SPDX-License-Identifier: GPL-3.0-or-later
#include "verbs/verb_drill.h"

#include <string>

#include "console/drill_kit.h"
#include "console/line_input.h"
#include "console/screen_kit.h"
#include "support/data_directory.h"
#include "verbs/form_quiz.h"
#include "verbs/tense_choice.h"
#include "verbs/tense_quiz.h"
#include "verbs/verb_instructions.h"

namespace qu {
namespace {

// Runs both verb drills through one start, menu loop and end, and picks what differs by
// drill.program. run_verb_drill makes sure there are data files, then hands each menu key to
// act_on, which changes a setting in the shared VerbDrill or starts run_verb_test with the
// settings as they stand. Verbs left over from a test stay in the pool for the next one, so a
// change of data files has to empty it.
void seed_from_clock(Platform& p, VerbDrill& drill) { drill.random = Random::from_time_of_day(p.local_time()); }

std::string length_item(const VerbDrill& drill) {
    return "Set length of test (now " + right_aligned(drill.test_length, 3) + ")";
}

// The position of an item is the digit act_on expects, so the two must change together. Length and
// difficulty are items 4 and 5 for tiempos but 5 and 4 for the other program, where item 7 is
// already Quit.
ItemList menu_items(const VerbDrill& drill) {
    if (drill.program == WordDrill::tiempos)
        return {"Read instructions",
                "[ Test verb tenses ]",
                "Chooses tenses to include",
                length_item(drill),
                "Set difficulty level of verbs",
                "Change directory of verb data files",
                "Set speed of test",
                "Quit"};
    return {"Read instructions",
            "[ Test verb tenses ]",
            "Choose tenses to include",
            "Set difficulty level of verbs",
            length_item(drill),
            "Change directory of verb data files",
            "Quit"};
}

// A new list of data files comes from another directory: the verbs pooled from the old
// one must not turn up in the next test.
void data_files_changed(Platform& p, VerbDrill& drill) { clear_verb_pool(p, drill.pool); }

void change_data_directory(Platform& p, VerbDrill& drill) {
    choose_data_directory(p, drill.directories);
    // The search has to follow the choice of directory. Its count is not needed here: if the list
    // is empty, the main loop offers another directory on its next round.
    find_data_files(p, verb_files, drill.files);
    data_files_changed(p, drill);
}

void offer_other_directory(Platform& p, VerbDrill& drill) {
    // The dialog's result decides whether the run goes on. When it is false the pool is left
    // alone, since the end of the run clears it.
    drill.running = no_data_files_dialog(p, drill.files, drill.directories, verb_files);
    if (drill.running) data_files_changed(p, drill);
}

bool can_start_test(const VerbDrill& drill) {
    // Naming a tense takes at least two to choose from; with a single one the answer would be
    // known beforehand.
    if (drill.program == WordDrill::tiempos) return drill.tenses.count() >= 2;
    return drill.files.count() > 0 && drill.tenses.count() > 0;
}

// Acts on a menu key; the keys of the two programs differ from item 4 on.
void act_on(Platform& p, VerbDrill& drill, char key) {
    const bool tiempos = drill.program == WordDrill::tiempos;
    switch (key) {
        case '1': show_verb_instructions(p, drill); return;
        case '2':
            // If the test cannot start, the key has no effect and the menu comes up again.
            if (can_start_test(drill)) run_verb_test(p, drill);
            return;
        case '3': choose_test_tenses(p, drill.program, drill.tenses); return;
        case '4':
            if (tiempos)
                choose_test_length(p, drill.program, drill.test_length);
            else
                choose_difficulty(p, drill.max_level);
            return;
        case '5':
            if (tiempos)
                choose_difficulty(p, drill.max_level);
            else
                choose_test_length(p, drill.program, drill.test_length);
            return;
        case '6': change_data_directory(p, drill); return;
        case '7':
            if (tiempos) {
                choose_answer_seconds(p, drill.program, drill.answer_centis);
                return;
            }
            // Without an item 7 of its own the other program goes on to the line that ends the
            // run; every handled key returns before it.
            break;
        default: break;
    }
    drill.running = false;  // Quit, \, q or Q
}

void run_verb_drill(Platform& p, WordDrill program) {
    VerbDrill drill = new_verb_drill(program);
    if (program == WordDrill::tiempos) {
        p.screen.clear();
        seed_from_clock(p, drill);
    }
    drill.directories = init_directory_stack(p);
    // If the learner gives up here, running is false and the menu loop is skipped, but the
    // clean-up below still takes place.
    if (find_data_files(p, verb_files, drill.files) == 0) offer_other_directory(p, drill);
    while (drill.running) {
        seed_from_clock(p, drill);
        // Checked on every round, because item 6 can leave the list empty in the middle of a run.
        if (drill.files.count() == 0)
            offer_other_directory(p, drill);
        else
            act_on(p, drill, verb_menu(p, drill));
    }
    finish_run(p, [&] {
        clear_verb_pool(p, drill.pool);
        clear_data_files(p, drill.files);
        restore_directories(p, drill.directories);
    });
}

}  // namespace

VerbDrill new_verb_drill(WordDrill program) {
    VerbDrill drill;
    drill.program = program;
    // Tiempos starts with tenses 0 to 3, presente to futuro; the other program starts with all
    // six.
    drill.tenses = TenseSet::first(program == WordDrill::tiempos ? 4 : tense_count);
    return drill;
}

char verb_menu(Platform& p, const VerbDrill& drill) {
    return main_menu(p, drill.program == WordDrill::tiempos ? "SPANISH VERB TENSES" : "SPANISH VERBS",
                     menu_items(drill));
}

void run_verb_test(Platform& p, VerbDrill& drill) {
    const bool tiempos = drill.program == WordDrill::tiempos;
    const QuestionRequest request{drill.tenses, drill.max_level, drill.test_length,
                                  tiempos ? FormFilter(form_allowed) : FormFilter(any_form)};
    QuestionTable table;
    fill_question_table(p, drill.pool, drill.random, drill.files, request, table);
    // When no verb gave a question, no quiz is shown and control goes straight back to the menu.
    bool done = table.empty();
    while (!done) {
        if (tiempos)
            tense_quiz(p, drill.random, table, drill.tenses, drill.answer_centis);
        else
            verb_form_quiz(p, drill.random, table);
        // The wrong answers are reopened before the learner is asked, and with none wrong the
        // question is not put at all. After 3 mistakes in 100 questions the next pass works on the
        // same table with just those 3 pending, and so on until a pass has no mistakes or the
        // review is declined.
        const bool review =
            reopen_wrong_questions(table) > 0 && ask_yes_no(p, "Review incorrect answers ([Y]/n)?", true);
        done = !review;
    }
}

void run_qu_tiemp(Platform& p) { run_verb_drill(p, WordDrill::tiempos); }
void run_qu_conju(Platform& p) { run_verb_drill(p, WordDrill::conjugar); }

}  // namespace qu
