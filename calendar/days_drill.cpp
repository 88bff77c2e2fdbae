// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/days_drill.h"

#include "calendar/answer_line.h"
#include "calendar/menu_loop.h"
#include "console/accent.h"
#include "console/drill_kit.h"

namespace qu {
namespace {

// Runs the weekday quiz from its menu to its end. run_qu_seman owns the one DaysDrill and hands
// the menu, the instructions and the quiz to the shared menu loop. days_quiz draws the calendar
// once, then for each question picks a day, derives its neighbour and gives ask_until_right the
// callbacks that ask, judge and respond; the result of that call decides whether another question
// follows. Days are numbered 1 for Sunday to 7 for Saturday throughout, and that number selects
// both the name and the calendar cell.
const std::string tomorrow_phrase = std::string("es ma") + cp::n_tilde + "ana";
const std::string yesterday_phrase = "era ayer";
constexpr int answer_row = 19, message_row = 21;

}  // namespace

// Slot 0 stays empty so that a day number indexes the array directly. The names are converted
// because the same strings are shown on the screen and compared with the answer, which comes back
// in display form: sa'bado typed must equal sábado.
void load_day_names(DaysDrill& drill) {
    const char* names[] = {"domingo", "lunes", "martes", "mie'rcoles", "jueves", "viernes", "sa'bado"};
    for (int d = 1; d <= 7; ++d) drill.day_names[d] = accent_to_display(names[d - 1]);
}

char days_menu(Platform& p) {
    return main_menu(p, "SPANISH DAYS", {"Read instructions", "[ Start Quiz of Days ]", "Quit "});
}

void show_days_instructions(Platform& p) {
    show_instructions_page(p, {
                                  .title = "LOS DIAS",
                                  .body =
                                      {
                                          "This program gives you practice with the Spanish days of the week.",
                                          "A calendar of one week is shown, and one day is named in Spanish.",
                                          "You are asked for the name of the next day or of the day before.",
                                          "Type your answers in small letters, with an apostrophe after an",
                                          std::string("accented vowel: sa'bado for s") + cp::a_acute + "bado.",
                                          "If you enter ? the answer is shown, and then you type it yourself.",
                                          "",
                                          "Complete each answer with Return or Enter.",
                                          "",
                                          "To quit, enter q or \\ followed by Return.        ",
                                          "",
                                          "The questions are chosen at random, so the same question may come",
                                          "up twice in a row, or even more often.",
                                          "Please do not be offended if it does!",
                                      },
                                  .prompt = "PRESS RETURN TO CONTINUE ",
                                  .prompt_row = 21,
                                  .input_row = 22,
                              });
}

void draw_week_calendar(Platform& p) {
    p.screen.clear();
    center_line(p, "LA SEMANA", 2);
    write_at(p, 2, 3, box::top_left + std::string(76, box::horizontal) + box::top_right);
    write_at(p, 2, 12, box::bottom_left + std::string(76, box::horizontal) + box::bottom_right);
    for (int k = 0; k <= 7; ++k) {
        int column = 11 * k + 2;
        // Only the six inner lines get tees; at k = 0 and k = 7 they would overwrite the corners.
        if (k >= 1 && k <= 6) {
            write_at(p, column, 3, std::string(1, box::down_tee));
            write_at(p, column, 12, std::string(1, box::up_tee));
        }
        for (int row = 4; row <= 11; ++row) write_at(p, column, row, std::string(1, box::vertical));
    }
}

// Day 1 starts at column 7 and day 7 at column 73, near the middle of the cell. Marks must be
// three characters wide, or the blanks that days_quiz writes later would not match them.
void mark_day_cell(Platform& p, int day, const std::string& mark) { write_at(p, 11 * day - 4, 7, mark); }

void days_quiz(Platform& p, DaysDrill& drill) {
    load_day_names(drill);
    // The drill outlives a quiz, so -1 has to be set again here for the next quiz to open with the
    // real day.
    drill.today = -1;
    drill.quiz_running = true;
    draw_week_calendar(p);
    while (drill.quiz_running) {
        // The first question of every quiz names the real day of the week.
        drill.today = drill.today == -1 ? drill.start_weekday + 1 : drill.random.between(1, 7);
        bool tomorrow = drill.random.below(2) == 0;
        const std::string& phrase = tomorrow ? tomorrow_phrase : yesterday_phrase;
        // Both directions wrap within 1..7: from Saturday, 7 % 7 + 1 gives 1, and the day before 1
        // is taken as 7 instead of 0.
        drill.asked_day = tomorrow ? drill.today % 7 + 1 : (drill.today == 1 ? 7 : drill.today - 1);
        const std::string& expected = drill.day_names[drill.asked_day];

        drill.quiz_running = ask_until_right({
            .read_try =
                [&] {
                    mark_day_cell(p, drill.today, "***");
                    mark_day_cell(p, drill.asked_day, " ? ");
                    center_line(p, "Hoy es " + drill.day_names[drill.today] + ".", 15);
                    p.screen.go_to(25, 17);
                    // A second try writes the question on the same row, so the rejected answer has
                    // to go first.
                    p.screen.clear_to_end_of_row();
                    p.screen.write(std::string(1, cp::inverted_question) + "Qu" + cp::e_acute + " " + phrase + "?  ");
                    // Ten characters hold the longest name, miércoles: nine letters, or ten with
                    // the apostrophe counted.
                    return read_calendar_answer(p, 10);
                },
            .is_right = [&](const std::string& answer) { return answer == expected; },
            .show_answer = [&] { flash_centred_line(p, expected, answer_row); },
            .say_wrong = [&] { flash_centred_line(p, cp::inverted_exclamation + std::string("NO!"), message_row); },
            .praise = [&] { flash_centred_line(p, cp::inverted_exclamation + std::string("MUY BIEN!"), message_row); },
        });
        // Both cells are blanked while today and asked_day still hold this question's days; the
        // next round overwrites them.
        mark_day_cell(p, drill.today, "   ");
        mark_day_cell(p, drill.asked_day, "   ");
        p.screen.go_to(30, 17);
        p.screen.delete_row();
    }
}

void run_qu_seman(Platform& p) {
    DaysDrill drill;
    LocalTime now = p.local_time();
    // Kept as 0 for Sunday; days_quiz adds 1 to reach its own numbering.
    drill.start_weekday = now.weekday;
    drill.random = Random::from_time_of_day(now);
    run_calendar_menu_loop(
        p, [&] { return days_menu(p); }, [&] { show_days_instructions(p); }, [&] { days_quiz(p, drill); });
}

}  // namespace qu
