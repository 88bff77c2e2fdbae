// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "calendar/days_drill.h"
#include "platform/keys.h"
#include "testing/program_run.h"

namespace qu {
namespace {

using testing::row;
using testing::VirtualRun;

// Plays the whole weekday program on a virtual screen, with scripted keys in place of a learner.
// The direction of a question is random, so the checks read the marks and the phrase from the
// screen, work out the day asked for and only then type the next keys; this is why they are
// nested. Each script must leave the quiz and then the menu for the run to end with 0. The names
// in this table are in typed form, with day numbers as indexes.
const char* typed_names[] = {"", "domingo", "lunes", "martes", "mie'rcoles", "jueves", "viernes", "sa'bado"};

// Looks at the three columns of each day's cell and returns 0 when none holds the mark.
int marked_day(const TextScreen& s, const std::string& mark) {
    for (int day = 1; day <= 7; ++day)
        if (row(s, 7, 11 * day - 4, 11 * day - 2) == mark) return day;
    return 0;
}

// The day the question on the screen asks for.
int asked_day(const TextScreen& s) {
    int today = marked_day(s, "***");
    bool tomorrow = row(s, 17).find("mañana") != std::string::npos;
    // Repeats the wrap of the drill: tomorrow after 7 is 1, yesterday before 1 is 7. The result
    // has meaning only while a question is on the screen.
    return tomorrow ? today % 7 + 1 : (today == 1 ? 7 : today - 1);
}

LocalTime at(int day_of_december, int hundredth) {
    // 20 December 2026 is a Sunday, so the 26th gives 6 and the 27th gives 0. Earlier days would
    // give a negative weekday. The hundredths vary the random seed.
    return LocalTime{2026, 12, day_of_december, (day_of_december - 20) % 7, 9, 0, 0, hundredth};
}

TEST(DaysDrill, FirstQuestionNamesTheRealDayAndARightAnswerIsPraised) {
    VirtualRun run;  // a Wednesday
    run.backend.type("\r").check([&](const TextScreen& s) {
        EXPECT_EQ(row(s, 7, 40, 42), "***");
        EXPECT_ROW(s, 15, std::string(30, ' ') + "Hoy es miércoles.");
        int asked = asked_day(s);
        // Wednesday is day 4, so only its neighbours 3 and 5 can be asked for.
        EXPECT_TRUE(asked == 3 || asked == 5);
        EXPECT_EQ(row(s, 7, 11 * asked - 4, 11 * asked - 2), " ?");
        std::string question = asked == 5 ? "¿Qué es mañana?" : "¿Qué era ayer?";
        EXPECT_EQ(row(s, 17), std::string(24, ' ') + question);
        // The question starts at column 25 and two spaces follow it: 25 + 15 + 2 = 42 for
        // tomorrow, 25 + 14 + 2 = 41 for yesterday.
        EXPECT_EQ(s.cursor_column(), asked == 5 ? 42 : 41);
        run.backend.type(std::string(typed_names[asked]) + "\r");
        // The praise is visible only while the program pauses; the next check expects its row to
        // be empty again.
        run.backend.check_during_pause(
            [](const TextScreen& during) { EXPECT_ROW(during, 21, std::string(34, ' ') + "¡MUY BIEN!"); });
        run.backend.check([&](const TextScreen& next) {
            EXPECT_ROW(next, 21, "");
            EXPECT_NE(marked_day(next, "***"), 0);
            run.backend.type("q\r").type("q");
        });
    });
    EXPECT_EQ(run.run(run_qu_seman), 0);
}

TEST(DaysDrill, TheWeekWrapsBothWays) {
    // Saturday's tomorrow is Sunday in the leftmost cell; Sunday's yesterday is Saturday.
    struct Case {
        int december_day;
        const char* direction;
        int asked;
    } cases[] = {{26, "mañana", 1}, {27, "ayer", 7}};
    for (const auto& c : cases) {
        bool seen = false;
        // The real day is fixed but the direction is drawn, so seeds are tried until the wanted
        // direction turns up, 40 at most.
        for (int seed = 0; seed < 40 && !seen; ++seed) {
            VirtualRun run(at(c.december_day, seed));
            run.backend.type("\r").check([&](const TextScreen& s) {
                if (row(s, 17).find(c.direction) != std::string::npos) {
                    seen = true;
                    EXPECT_EQ(asked_day(s), c.asked);
                    EXPECT_EQ(row(s, 7, 11 * c.asked - 4, 11 * c.asked - 2), " ?");
                }
                // Typed for either direction, so that a run with the unwanted question also ends.
                run.backend.type("q\rq");
            });
            EXPECT_EQ(run.run(run_qu_seman), 0);
        }
        // Without this the case would pass even if no seed had produced the direction.
        EXPECT_TRUE(seen) << c.direction;
    }
}

TEST(DaysDrill, AccentMarkerReplacesTheLetterLive) {
    VirtualRun run;
    run.backend.type("\r").check([&](const TextScreen& s) {
        // The column depends on the phrase drawn, so it is read from the screen; the nested checks
        // copy it because it is local to this callback.
        int start = s.cursor_column();
        run.backend.type("sa").check([&, start](const TextScreen& t) {
            EXPECT_EQ(row(t, 17, start), "sa");
            run.backend.type("'").check([&, start](const TextScreen& u) {
                EXPECT_EQ(row(u, 17, start), "sá");
                // Three keys fill two columns, since the apostrophe turns the a into á.
                EXPECT_EQ(u.cursor_column(), start + 2);
                run.backend.type("\b\b\b").check([&, start](const TextScreen& v) {
                    EXPECT_EQ(row(v, 17, start), "");  // a Backspace on the empty line does nothing
                    EXPECT_EQ(v.cursor_column(), start);
                    // Left removes the x and Delete the y, each acting like Backspace; Right then
                    // has no effect on the empty line.
                    run.backend.type("x").press_extended(key::scan::left).type("y").press_extended(key::scan::del);
                    run.backend.press_extended(key::scan::right).check([&, start](const TextScreen& w) {
                        EXPECT_EQ(row(w, 17, start), "");
                        run.backend.type("Q\rq");
                    });
                });
            });
        });
    });
    EXPECT_EQ(run.run(run_qu_seman), 0);
}

TEST(DaysDrill, QuestionMarkShowsTheAnswerAndAWrongAnswerSaysNo) {
    VirtualRun run;
    run.backend.type("2").check([&](const TextScreen& s) {
        int asked = asked_day(s);
        std::string name = asked == 5 ? "jueves" : "martes";
        run.backend.type("?\r");
        run.backend.check_during_pause([name](const TextScreen& during) {
            // Both possible names have six letters, so (80 - 6) / 2 - 1 = 36 spaces come before
            // the name.
            EXPECT_ROW(during, 19, std::string((80 - name.size()) / 2 - 1, ' ') + name);
        });
        run.backend.check([&, asked](const TextScreen& again) {
            EXPECT_ROW(again, 19, "");
            EXPECT_EQ(asked_day(again), asked);  // the same question
            // Wrong for either question, as Monday is no neighbour of Wednesday.
            run.backend.type("Lunes\r");
            run.backend.check_during_pause(
                [](const TextScreen& during) { EXPECT_ROW(during, 21, std::string(37, ' ') + "¡NO!"); });
            run.backend.check([&, asked](const TextScreen& after) {
                EXPECT_ROW(after, 21, "");
                EXPECT_EQ(asked_day(after), asked);
                EXPECT_EQ(after.cursor_column(), asked == 5 ? 42 : 41);  // a cleared answer line
                EXPECT_EQ(row(after, 17, 25), asked == 5 ? "¿Qué es mañana?" : "¿Qué era ayer?");
                // Leaves the quiz with the backslash and the menu with its third item, where other
                // tests use q for both.
                run.backend.type("\\\r").type("3");
            });
        });
    });
    EXPECT_EQ(run.run(run_qu_seman), 0);
}

TEST(DaysDrill, MenuKeysAndTheEndWithCredits) {
    VirtualRun run;
    // The menu has no fourth item, so the key must leave it on the screen; F1 below is ignored in
    // the same way.
    run.backend.type("4").check([](const TextScreen& s) {
        EXPECT_ROW(s, 2, "║" + std::string(32, ' ') + "SPANISH DAYS" + std::string(34, ' ') + "║");
        EXPECT_EQ(row(s, 10, 25, 64), "<2>  [ Start Quiz of Days ]");
        EXPECT_EQ(s.cursor_column(), 26);
        EXPECT_EQ(s.cursor_row(), 20);
    });
    run.backend.press_extended(key::scan::f1).type("1").check([](const TextScreen& s) {
        EXPECT_ROW(s, 2, std::string(35, ' ') + "LOS DIAS");
        EXPECT_EQ(row(s, 4, 1, 8), "");
        EXPECT_EQ(row(s, 13), "        To quit, enter q or \\ followed by Return.");
        EXPECT_ROW(s, 10, "");
        EXPECT_ROW(s, 21, std::string(22, ' ') + "PRESS RETURN TO CONTINUE");
        EXPECT_EQ(s.cursor_column(), 37);
        EXPECT_EQ(s.cursor_row(), 22);
    });
    // The instructions page takes a whole line, so the letters are passed over and Return brings
    // back the menu.
    run.backend.type("ok\r").check([](const TextScreen& s) { EXPECT_EQ(row(s, 7, 25, 64), "<1>  Read instructions"); });
    run.backend.type("Q");
    EXPECT_EQ(run.run(run_qu_seman), 0);
    EXPECT_GE(run.backend.elapsed(), 250);  // the credits, since no launcher is beside the drill
}

}  // namespace
}  // namespace qu
