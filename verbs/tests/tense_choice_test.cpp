// SPDX-License-Identifier: GPL-3.0-or-later
#include "verbs/tense_choice.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "testing/program_run.h"

namespace qu {
namespace {

using testing::row;
using testing::VirtualRun;

// The rows that carry "=>" in column 22.
std::vector<int> marked_rows(const TextScreen& s) {
    std::vector<int> rows;
    // Goes down the screen, so the expected lists must be in ascending order.
    for (int r = 1; r <= 25; ++r)
        if (row(s, r, 22, 23) == "=>") rows.push_back(r);
    return rows;
}

// Builds an expected set from tense numbers, which are one less than the digits pressed: digit 3
// is tense 2.
TenseSet tenses_of(std::initializer_list<int> numbers) {
    TenseSet set;
    for (int n : numbers) set.add(n);
    return set;
}

TEST(ChooseTenses, AddsEachTenseOnceAndEndsWithReturnQuitOrAll) {
    // In "113" the second 1 adds nothing, leaving tenses 0 and 2 with marks on rows 5 and 9. In
    // "45" the 4 marks row 11 and the 5, QU_TIEMP's all-tenses digit, ends the screen with all
    // four tenses.
    const struct {
        WordDrill drill;
        std::string keys;  // the last key ends the screen
        TenseSet chosen;
        std::vector<int> marks;  // seen before the last key
    } cases[] = {
        {WordDrill::tiempos, "\r", {}, {}},
        {WordDrill::tiempos, "113\r", tenses_of({0, 2}), {5, 9}},
        {WordDrill::conjugar, "2q", tenses_of({1}), {7}},
        {WordDrill::conjugar, "6x9\\", tenses_of({5}), {15}},
        {WordDrill::tiempos, "45", TenseSet::first(4), {11}},
        {WordDrill::tiempos, "6Q", {}, {}},  // 6 is no tense of QU_TIEMP
        {WordDrill::conjugar, "5\x01\tQ", tenses_of({4}), {13}},
    };
    for (const auto& c : cases) {
        VirtualRun run;
        // The last key is held back until after the check, because it ends the screen and clears
        // the marks with it.
        run.backend.type(c.keys.substr(0, c.keys.size() - 1)).check([&](const TextScreen& s) {
            EXPECT_EQ(marked_rows(s), c.marks) << c.keys;
            // The text has 57 characters and starts at column 11, nine after the first column
            // read.
            EXPECT_EQ(row(s, 2, 2, 79),
                      std::string(9, ' ') + "Choose tenses desired in test.  Press <RETURN> when done.");
        });
        run.backend.type(c.keys.substr(c.keys.size() - 1));
        // Starts with two tenses in the set, so the cases that expect none pass only if the screen
        // empties it first.
        TenseSet tenses = TenseSet::first(2);
        // No count can be -1, so a value left unset would show.
        int count = -1;
        run.call([&](Platform& p) { count = choose_tenses(p, c.drill, tenses); });
        EXPECT_EQ(tenses, c.chosen) << c.keys;
        EXPECT_EQ(count, c.chosen.count()) << c.keys;
        EXPECT_EQ(row(run.platform.screen, 5), "") << "the screen is cleared";
    }
}

TEST(ChooseTenses, EachProgramListsItsTensesAndAnArrowKeyChoosesNothing) {
    VirtualRun run;
    // Were the scan code taken as a choice, its Q would end the screen and the check would find no
    // list.
    run.backend
        .press_extended(key::scan::page_down)  // its scan code is a Q
        .check([](const TextScreen& s) {
            // Items start at column 25, which is 23 blanks when the row is read from column 2.
            EXPECT_EQ(row(s, 5, 2, 79), std::string(23, ' ') + "<1>  Presente de indicativo");
            EXPECT_EQ(row(s, 7, 2, 79), std::string(23, ' ') + "<2>  Pretérito");
            EXPECT_EQ(row(s, 13, 2, 79), std::string(23, ' ') + "<5>  Condicional");
            EXPECT_EQ(row(s, 15, 2, 79), std::string(23, ' ') + "<6>  Presente de subjuntivo");
            EXPECT_EQ(row(s, 17, 2, 79), std::string(23, ' ') + "<7>  Todos tiempos");
        })
        .type("\r");
    TenseSet tenses;
    run.call([&](Platform& p) { choose_tenses(p, WordDrill::conjugar, tenses); });

    VirtualRun tiempos;
    tiempos.backend
        .check([](const TextScreen& s) {
            EXPECT_EQ(row(s, 11, 2, 79), std::string(23, ' ') + "<4>  Futuro");
            // The shorter list leaves row 13 empty, where QU_CONJU has Condicional.
            EXPECT_EQ(row(s, 13, 2, 79), "");
            EXPECT_EQ(row(s, 15, 2, 79), std::string(23, ' ') + "<5>  Todos tiempos");
        })
        .type("\r");
    // The set can be used again as it is, since each call empties it first.
    tiempos.call([&](Platform& p) { choose_tenses(p, WordDrill::tiempos, tenses); });
}

TEST(ChooseTenses, AllTensesInQuConjuCelebrateForASecond) {
    VirtualRun run;
    // The message stands only while the program pauses, without waiting for a key, so an ordinary
    // check would come too late.
    run.backend.type("7").check_during_pause([&](const TextScreen& s) {
        EXPECT_EQ(row(s, 19, 2, 79), std::string(30, ' ') + "¡TODOS TIEMPOS!");
        EXPECT_EQ(row(s, 21, 2, 79), std::string(32, ' ') + "¡INCREI'BLE!");
    });
    TenseSet tenses;
    run.call([&](Platform& p) { EXPECT_EQ(choose_tenses(p, WordDrill::conjugar, tenses), 6); });
    // The clock counts hundredths, so the pause of one second is at least 100.
    EXPECT_GE(run.backend.elapsed(), 100);
}

TEST(ChooseTestTenses, QuTiempAsksOnceMoreAfterFewerThanTwoTenses) {
    // One second try reaches two tenses and the other chooses none; both must be accepted without
    // a third round.
    for (const std::string second_try : {"12\r", "\r"}) {
        VirtualRun run;
        run.backend.type("3\r").check_during_pause([](const TextScreen& s) {
            EXPECT_EQ(row(s, 12, 2, 79), std::string(21, ' ') + "You must choose at least 2 tenses.");
        });
        // The 3 of the first round has left no mark, because the second round begins with an empty
        // set.
        run.backend.check([](const TextScreen& s) { EXPECT_EQ(marked_rows(s), std::vector<int>{}); }).type(second_try);
        TenseSet tenses;
        run.call([&](Platform& p) { choose_test_tenses(p, WordDrill::tiempos, tenses); });
        // The second answer stands, whatever it is.
        EXPECT_EQ(tenses.count(), second_try == "\r" ? 0 : 2);
        // The message stays for two seconds.
        EXPECT_GE(run.backend.elapsed(), 200);
    }

    VirtualRun conjugar;
    // Nothing is queued for a second round: one tense is enough for QU_CONJU.
    conjugar.backend.type("3\r");
    TenseSet tenses;
    conjugar.call([&](Platform& p) { choose_test_tenses(p, WordDrill::conjugar, tenses); });
    EXPECT_EQ(tenses, tenses_of({2}));
}

}  // namespace
}  // namespace qu
