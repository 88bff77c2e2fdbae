// SPDX-License-Identifier: GPL-3.0-or-later
// QU_CALEN on the virtual platform: the whole program from its menu, with the date set
// by each test.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "calendar/months_drill.h"
#include "calendar/year_calendar.h"
#include "platform/keys.h"
#include "testing/program_run.h"
#include "testing/text.h"

namespace qu {
namespace {

using testing::repeat;
using testing::row;
using testing::VirtualRun;

// Each test writes its script first, keys to type and checks to make at set points of it, and
// run.run then plays the whole program against that script. The checks look at the text screen, so
// a test sees what a user sees, and marked_month reads the month asked from the calendar instead
// of assuming it. Values noted by one check are kept in locals of the test, which a later check or
// an assertion after the run compares. The calendar's drawing functions are also called directly,
// without the menu.
const char* const month_names[] = {"",      "enero",  "febrero",    "marzo",   "abril",     "mayo",     "junio",
                                   "julio", "agosto", "septiembre", "octubre", "noviembre", "diciembre"};

// Fifteen blanks put the 17-character question in columns 16 to 32. With one more blank after it,
// the answer starts in column 34, where the tests expect the cursor.
const std::string question_line = std::string(15, ' ') + "¿Qué es este mes?";

// The month is the one field that varies, and the first question of a run depends on it.
LocalTime day_in(int month) { return LocalTime{2026, month, 10, 0, 9, 30, 15, 25}; }

// The one month whose cell shows both marks, or 0 when there is none or more than one.
int marked_month(const TextScreen& s) {
    int found = 0;
    for (int m = 1; m <= 12; ++m) {
        // The marks of month m take columns 6m - 1 to 6m + 1, so March is read from columns 17 to
        // 19. row drops trailing blanks, which is why the " ? " drawn in the cell compares equal
        // to " ?".
        bool stars = row(s, 8, 6 * m - 1, 6 * m + 1) == "***";
        bool query = row(s, 9, 6 * m - 1, 6 * m + 1) == " ?";
        // A cell with one mark but not the other counts as a failure, so a half-drawn or
        // half-cleared cell gives 0 and not a month.
        if (stars != query) return 0;
        if (stars) {
            if (found) return 0;
            found = m;
        }
    }
    return found;
}

TEST(YearCalendar, TwelveNumberedCellsOfFiveColumns) {
    VirtualRun run;
    run.call([](Platform& p) { draw_year_calendar(p); });
    const auto& s = run.platform.screen;
    EXPECT_EQ(row(s, 2, 37, 42), "EL AÑO");
    EXPECT_EQ(row(s, 2, 1, 36), "");
    EXPECT_ROW(s, 3, "  ╔" + repeat("═════╦", 11) + "═════╗");
    EXPECT_ROW(s, 6, "  ║  1  ║  2  ║  3  ║  4  ║  5  ║  6  ║  7  ║  8  ║  9  ║ 10  ║ 11  ║ 12  ║");
    // Rows of the grid without numbers hold the thirteen vertical lines and nothing else, so no
    // mark shows before one is asked for.
    for (int r : {4, 5, 7, 8, 9, 10}) EXPECT_ROW(s, r, "  " + repeat("║     ", 12) + "║");
    EXPECT_ROW(s, 11, "  ╚" + repeat("═════╩", 11) + "═════╝");
    EXPECT_ROW(s, 12, "");

    // January and December are the outermost cells, so a wrong column offset would show against
    // the border: December's marks start in column 6 * 12 - 1 = 71, between the lines in columns
    // 69 and 75.
    run.call([](Platform& p) {
        mark_asked_month(p, 1);
        mark_asked_month(p, 12);
    });
    EXPECT_EQ(row(s, 8, 1, 9), "  ║ *** ║");
    EXPECT_EQ(row(s, 9, 1, 9), "  ║  ?  ║");
    EXPECT_EQ(row(s, 8, 69, 75), "║ *** ║");
    EXPECT_EQ(row(s, 9, 69, 75), "║  ?  ║");
    // Clearing December must leave January's marks standing, which the two full rows below prove.
    run.call([](Platform& p) { clear_month_marks(p, 12); });
    EXPECT_ROW(s, 8, "  ║ *** " + repeat("║     ", 11) + "║");
    EXPECT_ROW(s, 9, "  ║  ?  " + repeat("║     ", 11) + "║");
}

TEST(MonthsDrill, StartedInMarchAsksMarchFirstAndMarzoIsRight) {
    VirtualRun run(day_in(3));
    const auto& backend = run.backend;
    run.backend.type("2").check([](const TextScreen& s) {
        EXPECT_EQ(row(s, 8, 17, 19), "***");
        EXPECT_EQ(row(s, 9, 17, 19), " ?");
        EXPECT_EQ(marked_month(s), 3);
        EXPECT_ROW(s, 18, question_line);
        EXPECT_EQ(s.cursor_column(), 34);
        EXPECT_EQ(s.cursor_row(), 18);
    });
    // Declared outside the checks because one sets it during the pause and a later one subtracts
    // it.
    Centis answered = 0;
    run.backend.type("marzo\r").check_during_pause([&](const TextScreen& s) {
        answered = backend.elapsed();
        EXPECT_ROW(s, 20, std::string(34, ' ') + "¡MUY BIEN!");
        EXPECT_ROW(s, 18, question_line + " marzo");
    });
    // The next question: another month, March's marks gone, message and answer cleared.
    run.backend.check([&](const TextScreen& s) {
        // Time is counted in hundredths of a second, so 100 means the message stayed for at least
        // a second.
        EXPECT_GE(backend.elapsed() - answered, 100);
        int month = marked_month(s);
        EXPECT_NE(month, 3);
        EXPECT_NE(month, 0);
        EXPECT_ROW(s, 20, "");
        EXPECT_ROW(s, 18, question_line);
    });
    // The first q needs Return because it is typed as an answer, and it leads back to the menu.
    // There a single q ends the program.
    run.backend.type("q\r").check([](const TextScreen& s) { EXPECT_EQ(row(s, 2, 33, 46), "SPANISH MONTHS"); });
    run.backend.type("q");
    EXPECT_EQ(run.run(run_qu_calen), 0);
}

// Each quiz starts on the real month, or on the next month up not asked in this cycle:
// quitting keeps the month asked, and the pool outlives the quiz.
TEST(MonthsDrill, LaterQuizzesStartOnTheNextMonthNotYetAsked) {
    // March is the plain case; December makes the search for the next month wrap round to January.
    for (int start : {3, 12}) {
        SCOPED_TRACE("started in month " + std::to_string(start));
        VirtualRun run(day_in(start));
        int second = 0, next_quiz = 0;
        // The right answer brings up a second question, so two months are used up before this quiz
        // is left.
        run.backend.type("2").type(std::string(month_names[start]) + "\r");
        run.backend.check([&](const TextScreen& s) { second = marked_month(s); });
        run.backend.type("\\\r").type("2").check([&](const TextScreen& s) { next_quiz = marked_month(s); });
        run.backend.type("Q\r").type("q");
        EXPECT_EQ(run.run(run_qu_calen), 0);

        // Started in March, the next quiz should open on April, or on May if April was the second
        // question. Started in December, 12 % 12 + 1 gives January, or February if January was
        // taken.
        int expected = start % 12 + 1;
        if (expected == second) expected = expected % 12 + 1;
        EXPECT_NE(second, start);
        EXPECT_EQ(next_quiz, expected) << "second question was month " << second;
    }
}

TEST(MonthsDrill, TwelveQuizzesQuitAtOnceWalkUpThroughTheYear) {
    VirtualRun run(day_in(11));
    std::vector<int> firsts;
    // No question is answered here, yet each one shown uses up its month. Thirteen rounds go one
    // past a full cycle.
    for (int quiz = 0; quiz < 13; ++quiz)
        run.backend.type("2").check([&](const TextScreen& s) { firsts.push_back(marked_month(s)); }).type("q\r");
    run.backend.type("q");
    EXPECT_EQ(run.run(run_qu_calen), 0);
    // November, December, then January onwards; the thirteenth quiz finds a new cycle.
    EXPECT_EQ(firsts, (std::vector<int>{11, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
}

TEST(MonthsDrill, EachCycleOfTwelveAnswersAsksEveryMonthOnce) {
    VirtualRun run(day_in(6));
    std::vector<int> asked;
    // Reads the month marked and answers it; a check may add to the script it runs in.
    std::function<void(const TextScreen&)> answer_marked = [&](const TextScreen& s) {
        // The script grows while it runs: each answer queues this same check again, so the
        // function and the list must live until run.run returns.
        int month = marked_month(s);
        asked.push_back(month);
        // Twenty-five questions are two full cycles and the first of a third. A month of 0 also
        // stops the run, since there is no name to type for it and the size assertion then fails.
        if (month == 0 || asked.size() == 25) {
            run.backend.type("q\rq");
            return;
        }
        run.backend.type(std::string(month_names[month]) + "\r").check(answer_marked);
    };
    run.backend.type("2").check(answer_marked);
    EXPECT_EQ(run.run(run_qu_calen), 0);

    ASSERT_EQ(asked.size(), 25u);
    EXPECT_EQ(asked.front(), 6);
    std::vector<int> all(12);
    for (int m = 1; m <= 12; ++m) all[m - 1] = m;
    // The slices are questions 0 to 11 and 12 to 23. Sorting them drops the order, which may vary,
    // and keeps the demand that no month is missing or repeated.
    for (int cycle = 0; cycle < 2; ++cycle) {
        std::vector<int> months(asked.begin() + 12 * cycle, asked.begin() + 12 * cycle + 12);
        std::sort(months.begin(), months.end());
        EXPECT_EQ(months, all) << "cycle " << cycle + 1;
    }
    EXPECT_NE(asked[24], 0);
}

TEST(MonthsDrill, QuestionMarkShowsTheNameAtColumn30ForASecondThenAsksAgain) {
    VirtualRun run(day_in(3));
    const auto& backend = run.backend;
    Centis shown = 0;
    // The name is written over the question from column 30, so "marzo" replaces "es?" and runs on
    // to column 34, leaving the first "m" of "mes" in front of it.
    run.backend.type("2?\r").check_during_pause([&](const TextScreen& s) {
        shown = backend.elapsed();
        EXPECT_ROW(s, 18, std::string(15, ' ') + "¿Qué es este mmarzo");
        EXPECT_EQ(row(s, 18, 30, 34), "marzo");
    });
    // Asking for the name does not use up the question: March is still marked and the line is
    // whole again.
    run.backend.check([&](const TextScreen& s) {
        EXPECT_GE(backend.elapsed() - shown, 100);
        EXPECT_EQ(marked_month(s), 3);
        EXPECT_ROW(s, 18, question_line);
        EXPECT_ROW(s, 19, "");
    });
    run.backend.type("marzo\r").check_during_pause(
        [](const TextScreen& s) { EXPECT_EQ(row(s, 20, 35, 44), "¡MUY BIEN!"); });
    run.backend.type("q\rq");
    EXPECT_EQ(run.run(run_qu_calen), 0);
}

TEST(MonthsDrill, WrongAnswerShowsNoWithItsLeadingBlankAndAsksTheSameMonth) {
    VirtualRun run(day_in(3));
    // The capital M alone makes this answer wrong, so case counts.
    run.backend.type("2Marzo\r").check_during_pause([](const TextScreen& s) {
        EXPECT_ROW(s, 20, std::string(37, ' ') + "¡NO!");
        EXPECT_EQ(row(s, 20, 37, 38), " ¡");
    });
    run.backend.check([](const TextScreen& s) {
        EXPECT_EQ(marked_month(s), 3);
        EXPECT_ROW(s, 18, question_line);
        EXPECT_ROW(s, 20, "");
    });
    run.backend.type("marzo\r").check_during_pause(
        [](const TextScreen& s) { EXPECT_EQ(row(s, 20, 35, 44), "¡MUY BIEN!"); });
    run.backend.type("q\rq");
    EXPECT_EQ(run.run(run_qu_calen), 0);
}

TEST(MonthsDrill, AnswerLineStopsByItselfAfterFortyCharacters) {
    VirtualRun run(day_in(9));
    // Forty characters, no Return: the answer is over and wrong (only twelve are kept,
    // and "septiembre" plus thirty more is not a month).
    run.backend.type("2septiembre" + std::string(30, 'x')).check_during_pause([](const TextScreen& s) {
        // The forty characters fill columns 34 to 73 of the question's row.
        EXPECT_ROW(s, 18, question_line + " septiembre" + std::string(30, 'x'));
        EXPECT_EQ(row(s, 20, 38, 41), "¡NO!");
    });
    run.backend.check([](const TextScreen& s) { EXPECT_ROW(s, 18, question_line); });
    // The forty-first key starts the next answer.
    run.backend.type("septiembre\r").check_during_pause([](const TextScreen& s) {
        EXPECT_EQ(row(s, 20, 35, 44), "¡MUY BIEN!");
    });
    run.backend.type("q\rq");
    EXPECT_EQ(run.run(run_qu_calen), 0);
}

TEST(MonthsDrill, InstructionsPage) {
    VirtualRun run;
    run.backend.type("1").check([](const TextScreen& s) {
        EXPECT_ROW(s, 1, "");
        EXPECT_EQ(row(s, 2, 35, 43), "LOS MESES");
        for (int r : {5, 6, 7, 8, 10, 12}) {
            EXPECT_EQ(row(s, r, 1, 8), "") << "row " << r;
            EXPECT_NE(row(s, r, 9, 9), "") << "row " << r;
        }
        EXPECT_ROW(s, 12, std::string(8, ' ') + "To quit, enter q or \\ followed by Return.");
        for (int r : {3, 4, 9, 11, 13, 14, 15, 16, 18, 19, 20}) EXPECT_ROW(s, r, "");
        EXPECT_ROW(s, 17, std::string(22, ' ') + "PRESS RETURN TO CONTINUE");
        EXPECT_EQ(s.cursor_column(), 37);
        EXPECT_EQ(s.cursor_row(), 19);
    });
    run.backend.type("anything\r").check([](const TextScreen& s) {
        EXPECT_EQ(row(s, 2, 33, 46), "SPANISH MONTHS");
        // Row 6 held text on the instructions page, so a row with nothing but the frame shows that
        // the page was cleared.
        EXPECT_ROW(s, 6, "║" + std::string(78, ' ') + "║");
    });
    run.backend.type("3");
    EXPECT_EQ(run.run(run_qu_calen), 0);
}

TEST(MonthsDrill, MenuItemsAndKeys) {
    VirtualRun run(day_in(5));
    run.backend.check([](const TextScreen& s) {
        EXPECT_EQ(row(s, 7, 25, 64), "<1>  Read instructions");
        EXPECT_EQ(row(s, 10, 25, 64), "<2>  [  Start Test of Months  ]");
        EXPECT_EQ(row(s, 13, 25, 64), "<3>  Quit");
    });
    // Other keys draw the menu again; Return alone starts the test.
    run.backend.type("4x").press_extended(key::scan::f1).type("\r").check([](const TextScreen& s) {
        EXPECT_EQ(marked_month(s), 5);
    });
    run.backend.type("q\r\\");
    EXPECT_EQ(run.run(run_qu_calen), 0);
    EXPECT_EQ(run.backend.elapsed(), 250);  // the credits, with no launcher beside the drill
}

TEST(MonthsDrill, EveryQuitKeyEndsWithCodeZero) {
    for (const char* keys : {"3", "\\", "q", "Q"}) {
        SCOPED_TRACE(keys);
        VirtualRun run;
        // The file is empty: its presence is enough to make the drill leave without spending time
        // on the credits.
        run.folder.write_file("QU_LANZA", "");
        run.backend.type(keys);
        EXPECT_EQ(run.run(run_qu_calen), 0);
        EXPECT_EQ(run.backend.elapsed(), 0);  // the launcher shows the credits, not the drill
    }
}

}  // namespace
}  // namespace qu
