#include "vocab/gender_quiz.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/keys.h"
#include "testing/program_run.h"
#include "vocab/tests/quiz_fixtures.h"

namespace qu {
namespace {

using testing::centred;
using testing::row;
using testing::table_of;
using testing::VirtualRun;

constexpr int three_seconds = 300;

std::string shown_noun(const TextScreen& s) {
    std::string noun = row(s, 12, 2, 79);
    return noun.substr(noun.find_first_not_of(' '));
}

TEST(NounGenderQuiz, AsksEachNounWithoutItsArticleAndExplainsTheAnswer) {
    const WordTable table = table_of({{"the water", "el agua", WordClass::noun},
                                      {"the waters", "las aguas", WordClass::noun},
                                      {"the hand", "la mano", WordClass::noun},
                                      {"the day", "el d\xA1" "a", WordClass::noun}});
    // What each noun is answered with, and the feedback that follows (code page 437).
    const std::map<std::string, std::pair<std::string, std::string>> plan = {
        {"agua", {"m", "\xADNo!    > el agua es femenino"}},
        {"aguas", {"f", "\xADSi'!   las aguas es femenino"}},
        {"mano", {std::string("\0H", 2), "Time's up!  Answer:   la mano es femenino"}},  // an arrow key
        {"día", {"m", "\xADSi'!   el d\xA1" "a es masculino"}},
    };
    ItemStatuses status = testing::all_pending();
    VirtualRun run;
    Random random;
    int asked = 0;
    std::function<void(const TextScreen&)> answer = [&](const TextScreen& s) {
        EXPECT_EQ(row(s, 8, 2, 79), centred("Which gender (m/f) is:"));
        const std::string noun = shown_noun(s);
        ASSERT_TRUE(plan.contains(noun)) << noun;
        const auto& [keys, message] = plan.at(noun);
        ++asked;
        run.backend.type(keys).check_during_pause([&, message](const TextScreen& during) {
            EXPECT_EQ(row(during, 14, 2, 79), centred(message));
            EXPECT_EQ(row(during, 3, 7, 15), "Left:   " + std::to_string(4 - asked));
        });
        if (asked < 4) run.backend.check(answer);
    };
    run.backend.check([](const TextScreen& s) {
        EXPECT_EQ(row(s, 3, 2, 79), centred("Possible responses (or q to quit):"));
        EXPECT_EQ(row(s, 5, 2, 79), centred("f - femenino             m - masculino"));
        EXPECT_EQ(row(s, 12, 2, 79), centred("PRESS A KEY TO BEGIN"));
    });
    run.backend.type(" ").check(answer);
    run.call([&](Platform& p) { noun_gender_quiz(p, random, status, table, three_seconds); });
    EXPECT_EQ(asked, 4);
    EXPECT_EQ(status.at(1), ItemStatus::wrong);
    EXPECT_EQ(status.at(2), ItemStatus::right);
    EXPECT_EQ(status.at(3), ItemStatus::wrong);
    EXPECT_EQ(status.at(4), ItemStatus::right);
    EXPECT_EQ(run.platform.screen.bells_rung(), 1);
}

TEST(NounGenderQuiz, ATimeOutIsWrongAndAnEmptyPassOnlyRings) {
    const WordTable table = table_of({{"the day", "el d\xA1" "a", WordClass::noun}});
    ItemStatuses status = testing::all_pending();
    VirtualRun run;
    Random random;
    run.backend.type("x");  // starts the pass; nothing answers the noun
    run.call([&](Platform& p) { noun_gender_quiz(p, random, status, table, three_seconds); });
    EXPECT_EQ(status.at(1), ItemStatus::wrong);
    EXPECT_GE(run.backend.elapsed(), three_seconds + 100 + 200);

    // Nothing pending: no introduction, the bell and two seconds.
    VirtualRun empty;
    empty.call([&](Platform& p) { noun_gender_quiz(p, random, status, table, three_seconds); });
    EXPECT_EQ(empty.platform.screen.bells_rung(), 1);
    EXPECT_GE(empty.backend.elapsed(), 200);
    EXPECT_LT(empty.backend.elapsed(), 210);
}

TEST(NounGenderQuiz, QuitLeavesTheNounPendingWithoutBell) {
    const WordTable table = table_of({{"the day", "el d\xA1" "a", WordClass::noun}, {"the hand", "la mano", WordClass::noun}});
    ItemStatuses status = testing::all_pending();
    VirtualRun run;
    Random random;
    run.backend.type(" ").type("q");
    run.call([&](Platform& p) { noun_gender_quiz(p, random, status, table, three_seconds); });
    EXPECT_EQ(status.at(1), ItemStatus::pending);
    EXPECT_EQ(status.at(2), ItemStatus::pending);
    EXPECT_EQ(run.platform.screen.bells_rung(), 0);
    EXPECT_EQ(row(run.platform.screen, 1), "");
}

TEST(NounGenderQuiz, KeysTypedAheadNeverAnswerTheNextNoun) {
    // p as the answer opens the pause; the arrow key that resumes it leaves its scan code
    // waiting, which must not answer the second noun.
    const WordTable table = table_of({{"the day", "el d\xA1" "a", WordClass::noun}, {"the hand", "la mano", WordClass::noun}});
    ItemStatuses status = testing::all_pending();
    VirtualRun run;
    Random random;
    std::string first;
    run.backend.type(" ").check([&](const TextScreen& s) { first = shown_noun(s); });
    run.backend.type("p").check([](const TextScreen& s) {
        EXPECT_EQ(row(s, 16, 2, 79), centred("PRESS A KEY TO RESUME"));
    });
    run.backend.press_extended(key::scan::up).check([&](const TextScreen& s) {
        const std::string second = shown_noun(s);
        EXPECT_NE(second, first);
        EXPECT_EQ(row(s, 16, 2, 79), "");
        run.backend.type(second == "mano" ? "f" : "m");
    });
    run.call([&](Platform& p) { noun_gender_quiz(p, random, status, table, three_seconds); });
    const int first_position = first == "día" ? 1 : 2;
    EXPECT_EQ(status.at(first_position), ItemStatus::wrong);
    EXPECT_EQ(status.at(3 - first_position), ItemStatus::right);
}

}  // namespace
}  // namespace qu
