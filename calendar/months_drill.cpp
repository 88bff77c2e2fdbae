// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/months_drill.h"

#include "calendar/answer_line.h"
#include "calendar/menu_loop.h"
#include "calendar/year_calendar.h"
#include "console/accent.h"
#include "console/drill_kit.h"

namespace qu {
namespace {

// Runs the month quiz, in which a pool of asked months keeps a month from coming back before all
// twelve have been used. months_quiz draws the year once, then repeats three steps: choose_month
// takes a month and records it, ask_month questions the learner, and the marks are cleared. The
// pool belongs to the MonthsDrill in run_qu_calen and carries over from quiz to quiz, whereas
// asked_month is reset for each quiz.
constexpr int question_row = 18, message_row = 20;
// The longest name, septiembre, has 10 letters, so every right answer fits.
constexpr std::size_t longest_answer = 12;

const std::string question = std::string(1, cp::inverted_question) + "Qu" + cp::e_acute + " es este mes? ";

// `month` itself when it has not been asked in this cycle, else the next month up that
// has not, wrapping from December to January.
int first_month_not_asked(MonthsDrill& drill, int month) {
    // Testing month < 12 first keeps the index inside the array. With March and April asked, a
    // draw of 3, 4 or 5 gives May.
    const auto& asked = drill.pool.asked;
    while (month < 12 && asked[month]) ++month;
    // The scan stops at 12 whether or not December is free, so the month is tested again. With 11
    // and 12 asked, a draw of 11 ends at 12, and the search restarts from January.
    if (asked[month]) {
        month = 1;
        while (month < 12 && asked[month]) ++month;
    }
    if (asked[month]) {
        // Only a full pool gets here, and a full pool is emptied before every question.
        reset_month_pool(drill.pool);
        month = drill.random.between(1, 12);
    }
    return month;
}

int choose_month(MonthsDrill& drill) {
    // Emptying the pool before the draw starts a new cycle at the thirteenth question, which may
    // therefore repeat the month of the twelfth.
    if (drill.pool.count == 12) reset_month_pool(drill.pool);
    // The first question of a quiz is about the real month, unless this cycle had it.
    int month = drill.asked_month == -1 ? drill.current_month : drill.random.between(1, 12);
    month = first_month_not_asked(drill, month);
    // The month counts as asked even if the learner quits without naming it. Flag and count change
    // together, so that count stays equal to the number of flags set.
    drill.pool.asked[month] = true;
    ++drill.pool.count;
    return month;
}

// Asks about `month` until the learner names it or quits.
void ask_month(Platform& p, MonthsDrill& drill, int month) {
    const std::string& expected = drill.month_names[month];
    drill.quiz_running = ask_until_right({
        .read_try =
            [&] {
                // Runs again on each try, so the mark and the whole question are restored after a
                // message or a shown answer.
                mark_asked_month(p, month);
                p.screen.go_to(16, question_row);
                p.screen.clear_to_end_of_row();
                p.screen.write(question);
                return read_calendar_answer(p, longest_answer);
            },
        .is_right = [&](const std::string& answer) { return answer == expected; },
        .show_answer =
            [&] {
                // Over the end of the question and the "?", for a second.
                write_at(p, 30, question_row, expected);
                hold_then_delete_row(p);
            },
        .say_wrong = [&] { flash_centred_line(p, std::string(" ") + cp::inverted_exclamation + "NO!", message_row); },
        .praise = [&] { flash_centred_line(p, cp::inverted_exclamation + std::string("MUY BIEN!"), message_row); },
    });
}

}  // namespace

void load_month_names(MonthsDrill& drill) {
    const char* names[] = {"enero", "febrero", "marzo",      "abril",   "mayo",      "junio",
                           "julio", "agosto",  "septiembre", "octubre", "noviembre", "diciembre"};
    // None of the names has an accent, so unlike the day names they need no conversion to display
    // form.
    for (int m = 1; m <= 12; ++m) drill.month_names[m] = names[m - 1];
}

// Assigning a fresh pool clears the flags and the count in one step, so they cannot disagree.
void reset_month_pool(MonthPool& pool) { pool = MonthPool{}; }

char months_menu(Platform& p) {
    return main_menu(p, "SPANISH MONTHS", {"Read instructions", "[  Start Test of Months  ]", "Quit "});
}

void show_months_instructions(Platform& p) {
    show_instructions_page(p, {
                                  .title = "LOS MESES",
                                  .body_row = 5,
                                  .body =
                                      {
                                          "Here you practise the names of the months of the Spanish year.",
                                          "A calendar of the year is shown, with one of its months marked:",
                                          "type the Spanish name of that month, in small letters.",
                                          "If you enter ? the name is shown; then type it in yourself.",
                                          "",
                                          "Finish the name of each month with Return or Enter.",
                                          "",
                                          "To quit, enter q or \\ followed by Return.       ",
                                      },
                                  .prompt = "PRESS RETURN TO CONTINUE ",
                                  .prompt_row = 17,
                                  .input_row = 19,
                              });
}

void months_quiz(Platform& p, MonthsDrill& drill) {
    load_month_names(drill);
    // Makes choose_month begin with the real month. The pool is left as it is: if May is the real
    // month and was asked in an earlier quiz of this cycle, the new quiz opens with the next free
    // month, such as June.
    drill.asked_month = -1;
    drill.quiz_running = true;
    draw_year_calendar(p);
    while (drill.quiz_running) {
        drill.asked_month = choose_month(drill);
        ask_month(p, drill, drill.asked_month);
        // Must come before the next choose_month, which replaces the number of the month whose
        // marks are to be cleared.
        clear_month_marks(p, drill.asked_month);
        p.screen.go_to(30, question_row);
        p.screen.delete_row();
    }
}

void run_qu_calen(Platform& p) {
    MonthsDrill drill;
    LocalTime now = p.local_time();
    drill.current_month = now.month;
    reset_month_pool(drill.pool);
    drill.random = Random::from_time_of_day(now);
    run_calendar_menu_loop(
        p, [&] { return months_menu(p); }, [&] { show_months_instructions(p); }, [&] { months_quiz(p, drill); });
}

}  // namespace qu
