// SPDX-License-Identifier: GPL-3.0-or-later
#include "verbs/tense_quiz.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/verb_names.h"
#include "platform/cp437.h"
#include "platform/keys.h"
#include "testing/program_run.h"
#include "verb_fixtures.h"

namespace qu {
namespace {

using testing::framed_text;
using testing::row;
using testing::VirtualRun;

// Tests the answer line by itself and then whole timed passes on a virtual clock that counts
// hundredths of a second. TenseQuizRun holds the table and the virtual run; a test fills the
// table, queues keys and checks, and calls play. The order of questions is random, so a check
// reads the form on the screen, finds it in the table and chooses its key from there. Later steps
// are queued from inside earlier checks, which is why the script of a pass is nested.
TEST(ResponsesLine, ListsTheChosenTensesInItsOwnOrder) {
    TenseSet presente_futuro;
    presente_futuro.add(0);
    presente_futuro.add(3);
    TenseSet preterito;
    preterito.add(1);
    EXPECT_EQ(responses_line(TenseSet::first(4)), "1-pret\x82rito     4-imperfecto     7-presente     0-futuro");
    EXPECT_EQ(responses_line(presente_futuro), "     7-presente     0-futuro");
    EXPECT_EQ(responses_line(preterito), "1-pret\x82rito");
}

// One quiz with everything it needs. The fixed seed gives the same order of questions on each run,
// but the tests do not rely on what that order is.
struct TenseQuizRun {
    VirtualRun run;
    Random random{5};
    QuestionTable table;
    const TenseSet tenses = TenseSet::first(4);

    // Fill the table and queue the first keys and checks before calling this, as it runs the pass
    // to its end.
    void play(int answer_centis = 300) {
        run.call([&](Platform& p) { tense_quiz(p, random, table, tenses, answer_centis); });
    }
    // Finds the question by its form, so forms must differ within a table. The result refers into
    // the table, which must not be empty, since its first entry is returned after a failure.
    const VerbQuestion& shown(const TextScreen& s) {
        for (const auto& q : table)
            if (framed_text(s, 10) == cp437_to_utf8(q.form)) return q;
        ADD_FAILURE() << "no question on the screen\n" << screen_dump(s);
        return table.front();
    }
    // An unknown form gives pending, which fails a test that expects right or wrong.
    ItemStatus state_of(const std::string& form) const {
        for (const auto& q : table)
            if (q.form == form) return q.state;
        return ItemStatus::pending;
    }
};

TEST(TenseQuiz, RightWrongAndLateAnswersEachPauseThroughTheirKey) {
    TenseQuizRun t;
    t.table = {{"hablar", 1, 0, "habl\x82", ItemStatus::pending},
               {"hablar", 2, 0, "hablaba", ItemStatus::pending},
               {"hablar", 3, 0, "hablar\x82", ItemStatus::pending}};
    std::vector<std::string> asked;
    t.run.backend.check([](const TextScreen& s) {
        EXPECT_EQ(framed_text(s, 3), "Possible responses (q to quit):");
        EXPECT_EQ(framed_text(s, 5), "1-pretérito     4-imperfecto     7-presente     0-futuro");
        EXPECT_EQ(framed_text(s, 12), "PRESS A KEY TO BEGIN");
    });
    // Any key would begin; this one names no tense.
    t.run.backend.type("g");

    // The first answer is right and p typed during the second of feedback pauses.
    t.run.backend.check([&](const TextScreen& s) {
        EXPECT_EQ(row(s, 3, 2, 79), "     Left:   3                 Right:   0                 Wrong:   0");
        EXPECT_EQ(framed_text(s, 6), "Which tense is:");
        EXPECT_EQ(framed_text(s, 23), "1-pretérito     4-imperfecto     7-presente     0-futuro");
        EXPECT_NE(row(s, 17).find("seconds left"), std::string::npos);
        const VerbQuestion& q = t.shown(s);
        asked.push_back(q.form);
        t.run.backend.type(std::string(1, tense_answer_key(q.tense)));
        // Half a second after the answer is the middle of the one second of feedback, the time in
        // which p pauses.
        t.run.backend.type_at(t.run.backend.elapsed() + 50, "p");
        // q is copied because this check runs after the one around it has returned.
        t.run.backend.check([&, q](const TextScreen& paused) {
            EXPECT_EQ(framed_text(paused, 12), "¡Si'!   " + cp437_to_utf8(q.form + " es " + tense_names[q.tense]));
            EXPECT_EQ(framed_text(paused, 14), "PRESS A KEY TO RESUME");
            EXPECT_EQ(row(paused, 3, 2, 79), "     Left:   2                 Right:   1                 Wrong:   0");
            t.run.backend.type("x");
            // The blank answers wrong and pauses as well.
            t.run.backend.check([&](const TextScreen& next) {
                // Both message rows must be empty again before the next answer is given.
                EXPECT_EQ(framed_text(next, 12), "") << "the feedback is gone";
                EXPECT_EQ(framed_text(next, 14), "");
                const VerbQuestion second = t.shown(next);
                asked.push_back(second.form);
                // A single blank does two things here: it is judged as a wrong answer, and it also
                // asks for the pause.
                t.run.backend.type(" ");
                t.run.backend.check([&, second](const TextScreen& paused_again) {
                    EXPECT_EQ(framed_text(paused_again, 12),
                              "¡No!    > " + cp437_to_utf8(second.form + " es " + tense_names[second.tense]));
                    EXPECT_EQ(framed_text(paused_again, 14), "PRESS A KEY TO RESUME");
                    t.run.backend.type("x");
                    // The Down arrow counts as late, and its scan code (a P) pauses.
                    t.run.backend.check([&](const TextScreen& last) {
                        const VerbQuestion third = t.shown(last);
                        asked.push_back(third.form);
                        // Sends two codes. The leading zero is taken as the answer and gets the
                        // "Time's up!" opening, and the scan code is then read during the
                        // feedback.
                        t.run.backend.press_extended(key::scan::down);
                        t.run.backend.check([&, third](const TextScreen& paused_last) {
                            EXPECT_EQ(framed_text(paused_last, 12),
                                      "Time's up!  Answer:   " +
                                          cp437_to_utf8(third.form + " es " + tense_names[third.tense]));
                            t.run.backend.type("x");
                        });
                    });
                });
            });
        });
    });
    // Up to here just the first steps are queued; the nested ones are added while this runs.
    t.play();
    // Stops the test on failure, because asked is indexed up to 2 below.
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(t.state_of(asked[0]), ItemStatus::right);
    EXPECT_EQ(t.state_of(asked[1]), ItemStatus::wrong);
    EXPECT_EQ(t.state_of(asked[2]), ItemStatus::wrong);
    EXPECT_EQ(t.run.platform.screen.bells_rung(), 1) << "the bell at the end of the pass";
    EXPECT_EQ(framed_text(t.run.platform.screen, 23), "") << "the screen is cleared";
}

TEST(TenseQuiz, NoKeyInTimeIsWrongAndKeysTypedAheadNeverAnswerTheNextQuestion) {
    TenseQuizRun t;
    t.table = {{"hablar", 0, 0, "hablo", ItemStatus::pending},
               {"comer", 0, 0, "como", ItemStatus::pending},
               {"vivir", 0, 0, "vivo", ItemStatus::pending}};
    t.run.backend.type("g");
    // The first question: the space answers it and pauses; the Down arrow resumes and
    // leaves its scan code, and a 7 (right for every question here) comes in the half
    // second after.
    t.run.backend.check([&](const TextScreen&) {
        t.run.backend.type(" ");
        t.run.backend.check([&](const TextScreen&) {
            t.run.backend.press_extended(key::scan::down);
            // 20 hundredths after the resume lies inside the half second, before the next question
            // takes keys.
            t.run.backend.type_at(t.run.backend.elapsed() + 20, "7");
        });
    });
    // Then nothing more: both other questions time out.
    t.play(200);
    // 7 is the right key for all three questions, so one that slipped through to a later question
    // would show as right.
    for (const auto& q : t.table) EXPECT_EQ(q.state, ItemStatus::wrong) << q.form;
    // The sum is 950 hundredths, of which 600 are the two unanswered questions: each runs out its
    // 200 and then shows 100 of feedback.
    EXPECT_GE(t.run.backend.elapsed(), 100 + 50 + 2 * (200 + 100) + 200);
    EXPECT_EQ(t.run.platform.screen.bells_rung(), 1);
}

TEST(TenseQuiz, QuitLeavesTheQuestionPendingWithoutTheBell) {
    for (const char* quit : {"q", "Q", "\\"}) {
        TenseQuizRun t;
        // With one entry already right, the question on the screen must be the second, so its
        // state can be checked by index.
        t.table = {{"hablar", 0, 0, "hablo", ItemStatus::right}, {"comer", 0, 0, "como", ItemStatus::pending}};
        t.run.backend.type("g").type(quit);
        t.play();
        EXPECT_EQ(t.table[1].state, ItemStatus::pending) << quit;
        EXPECT_EQ(t.run.platform.screen.bells_rung(), 0) << quit;
        // Less than a second in all means that no feedback was shown after the quit.
        EXPECT_LT(t.run.backend.elapsed(), 100) << quit;
        EXPECT_EQ(framed_text(t.run.platform.screen, 10), "") << quit;
    }
}

}  // namespace
}  // namespace qu
