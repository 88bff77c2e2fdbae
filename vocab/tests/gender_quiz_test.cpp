// SPDX-License-Identifier: GPL-3.0-or-later
#include "vocab/gender_quiz.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "platform/keys.h"
#include "vocab/tests/quiz_fixtures.h"

namespace qu {
namespace {

using testing::centred;
using testing::QuizPass;
using testing::row;

// Plays whole passes of the noun gender quiz on the virtual platform and checks screens, statuses,
// bells and elapsed time. Each test first queues keys and screen checks on the backend, then calls
// ask_genders, which works through that script. Since nouns come in random order, the checks read
// the noun from the screen before they choose a key. Times are in hundredths of a second.
constexpr int three_seconds = 300;

// Row 12 must hold a noun: on a blank row find_first_not_of gives npos and substr throws.
std::string shown_noun(const TextScreen& s) {
    std::string noun = row(s, 12, 2, 79);
    return noun.substr(noun.find_first_not_of(' '));
}

TEST(NounGenderQuiz, AsksEachNounWithoutItsArticleAndExplainsTheAnswer) {
    // \xA1 is í in code page 437. The literal is split after it because the a that follows is a
    // hex digit and would be read as part of the escape.
    QuizPass pass({{"the water", "el agua", WordClass::noun},
                   {"the waters", "las aguas", WordClass::noun},
                   {"the hand", "la mano", WordClass::noun},
                   {"the day",
                    "el d\xA1"
                    "a",
                    WordClass::noun}});
    auto& run = pass.run;
    // What each noun is answered with (an extended key's scan code, or typed keys), and
    // the feedback that follows (code page 437).
    struct Answer {
        std::string keys;
        std::uint8_t extended_key = 0;
        std::string message;
    };
    // Keyed by the noun as UTF-8, the form in which row() returns the screen, while the messages
    // stay in code page 437 for centred().
    const std::map<std::string, Answer> plan = {
        {"agua", {"m", 0, "\xADNo!    > el agua es femenino"}},
        {"aguas", {"f", 0, "\xADSi'!   las aguas es femenino"}},
        {"mano", {"", key::scan::up, "Time's up!  Answer:   la mano es femenino"}},  // an arrow key
        {"día",
         {"m", 0,
          "\xADSi'!   el d\xA1"
          "a es masculino"}},
    };
    int asked = 0;
    // A std::function with a name, so that the callback can queue itself again for the next noun.
    std::function<void(const TextScreen&)> answer = [&](const TextScreen& s) {
        EXPECT_EQ(row(s, 8, 2, 79), centred("Which gender (m/f) is:"));
        const std::string noun = shown_noun(s);
        // A failed ASSERT leaves this callback and not the test, which keeps plan.at below from
        // throwing.
        ASSERT_TRUE(plan.contains(noun)) << noun;
        const Answer& given = plan.at(noun);
        if (given.extended_key != 0)
            run.backend.press_extended(given.extended_key);
        else
            run.backend.type(given.keys);
        ++asked;
        // The message is copied into the callback, which runs after this one has returned. The
        // count is read when the pause comes: after the first answer "Left:" shows 4 - 1 = 3.
        run.backend.check_during_pause([&, message = given.message](const TextScreen& during) {
            EXPECT_EQ(row(during, 14, 2, 79), centred(message));
            EXPECT_EQ(row(during, 3, 7, 15), "Left:   " + std::to_string(4 - asked));
        });
        // Stops after the fourth noun, so no check waits for a screen that never comes.
        if (asked < 4) run.backend.check(answer);
    };
    run.backend.check([](const TextScreen& s) {
        EXPECT_EQ(row(s, 3, 2, 79), centred("Possible responses (or q to quit):"));
        EXPECT_EQ(row(s, 5, 2, 79), centred("f - femenino             m - masculino"));
        EXPECT_EQ(row(s, 12, 2, 79), centred("PRESS A KEY TO BEGIN"));
    });
    run.backend.type(" ").check(answer);
    pass.ask_genders(three_seconds);
    EXPECT_EQ(asked, 4);
    EXPECT_EQ(pass.status.at(1), ItemStatus::wrong);
    EXPECT_EQ(pass.status.at(2), ItemStatus::right);
    EXPECT_EQ(pass.status.at(3), ItemStatus::wrong);
    EXPECT_EQ(pass.status.at(4), ItemStatus::right);
    // Two answers were wrong, yet the bell rang once, so it does not mark single mistakes.
    EXPECT_EQ(run.platform.screen.bells_rung(), 1);
}

TEST(NounGenderQuiz, ATimeOutIsWrongAndAnEmptyPassOnlyRings) {
    QuizPass pass({{"the day",
                    "el d\xA1"
                    "a",
                    WordClass::noun}});
    pass.run.backend.type("x");  // starts the pass; nothing answers the noun
    pass.ask_genders(three_seconds);
    EXPECT_EQ(pass.status.at(1), ItemStatus::wrong);
    // At least 600 hundredths: the 300 allowed for the answer and 300 more before the pass is
    // over.
    EXPECT_GE(pass.run.backend.elapsed(), three_seconds + 100 + 200);

    // Nothing pending: no introduction, the bell and two seconds.
    QuizPass empty({{"the day",
                     "el d\xA1"
                     "a",
                     WordClass::noun}});
    // With its one word already right, the table has nothing pending.
    empty.status.at(1) = ItemStatus::right;
    empty.ask_genders(three_seconds);
    EXPECT_EQ(empty.run.platform.screen.bells_rung(), 1);
    EXPECT_GE(empty.run.backend.elapsed(), 200);
    // The narrow range from 200 to 210 leaves no room for an answer time or a further pause.
    EXPECT_LT(empty.run.backend.elapsed(), 210);
}

TEST(NounGenderQuiz, QuitLeavesTheNounPendingWithoutBell) {
    QuizPass pass({{"the day",
                    "el d\xA1"
                    "a",
                    WordClass::noun},
                   {"the hand", "la mano", WordClass::noun}});
    // The blank starts the pass and q answers the first noun, whichever of the two it is.
    pass.run.backend.type(" ").type("q");
    pass.ask_genders(three_seconds);
    EXPECT_EQ(pass.status.at(1), ItemStatus::pending);
    EXPECT_EQ(pass.status.at(2), ItemStatus::pending);
    EXPECT_EQ(pass.run.platform.screen.bells_rung(), 0);
    EXPECT_EQ(row(pass.run.platform.screen, 1), "");
}

TEST(NounGenderQuiz, KeysTypedAheadNeverAnswerTheNextNoun) {
    // p as the answer opens the pause; the arrow key that resumes it leaves its scan code
    // waiting, which must not answer the second noun.
    QuizPass pass({{"the day",
                    "el d\xA1"
                    "a",
                    WordClass::noun},
                   {"the hand", "la mano", WordClass::noun}});
    auto& run = pass.run;
    std::string first;
    run.backend.type(" ").check([&](const TextScreen& s) { first = shown_noun(s); });
    run.backend.type("p").check(
        [](const TextScreen& s) { EXPECT_EQ(row(s, 16, 2, 79), centred("PRESS A KEY TO RESUME")); });
    run.backend.press_extended(key::scan::up).check([&](const TextScreen& s) {
        const std::string second = shown_noun(s);
        EXPECT_NE(second, first);
        EXPECT_EQ(row(s, 16, 2, 79), "");
        // Gives the right answer for the noun shown. Had the leftover scan code been taken as the
        // answer, the status checked below would be wrong instead of right.
        run.backend.type(second == "mano" ? "f" : "m");
    });
    pass.ask_genders(three_seconds);
    // día stands at position 1 and mano at 2, so 3 minus one position gives the other. The first
    // noun is wrong because p is neither f nor m.
    const int first_position = first == "día" ? 1 : 2;
    EXPECT_EQ(pass.status.at(first_position), ItemStatus::wrong);
    EXPECT_EQ(pass.status.at(3 - first_position), ItemStatus::right);
}

}  // namespace
}  // namespace qu
