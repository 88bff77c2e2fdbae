// SPDX-License-Identifier: GPL-3.0-or-later
// The settings dialogs: the value each answer stores, refusals that show the list again,
// and the screens of the variants.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "support/settings_dialogs.h"
#include "testing/program_run.h"

namespace qu {
namespace {

using testing::row;
using testing::VirtualRun;

// Drives the dialogs with scripted keys on a virtual screen and compares what they store and what
// they draw. One path queues a whole key sequence, runs the dialog and returns the stored value;
// the other queues a callback ahead of the answer, so the screen is copied before the answer is
// typed. In both, the keys must be queued before the call, because the test gets control back only
// once the dialog has ended.
enum class Dialog { test_length, difficulty, answer_seconds };

// The dialog writes into a local that begins at start_value, so a value left untouched comes back
// unchanged. A fresh VirtualRun for each call keeps keys that a dialog never read out of the next
// case.
int run_dialog(Dialog dialog, WordDrill drill, const std::string& keys, int start_value) {
    VirtualRun run;
    for (char k : keys) {
        if (k == '^')
            run.backend.press_extended(key::scan::up);
        else
            run.backend.type(std::string(1, k));
    }
    int value = start_value;
    run.call([&](Platform& p) {
        switch (dialog) {
            case Dialog::test_length: choose_test_length(p, drill, value); break;
            // This dialog takes no drill, so in the difficulty cases the drill shows only in the
            // trace.
            case Dialog::difficulty: choose_difficulty(p, value); break;
            case Dialog::answer_seconds: choose_answer_seconds(p, drill, value); break;
        }
    });
    return value;
}

TEST(SettingsDialogs, StoreTheValueOfTheChosenDigit) {
    struct Case {
        Dialog dialog;
        WordDrill drill;
        std::string keys;  // '^' is the Up arrow
        // Differs from the expected value in every case, so a dialog that stores nothing fails.
        int start_value;
        int expected;
    } cases[] = {
        // Return alone gives the fixed default, not the current value.
        {Dialog::test_length, WordDrill::tiempos, "\r", 25, 100},
        {Dialog::test_length, WordDrill::conjugar, "\r", 25, 100},
        {Dialog::test_length, WordDrill::generos, "\r", 25, 50},
        {Dialog::test_length, WordDrill::palabras, "\r", 100, 50},
        {Dialog::test_length, WordDrill::conjugar, "1", 100, 25},
        {Dialog::test_length, WordDrill::tiempos, "4", 100, 150},
        {Dialog::test_length, WordDrill::palabras, "1", 50, 15},
        {Dialog::test_length, WordDrill::generos, "4", 50, 100},
        // A digit past the items, a letter, a blank or an arrow shows the list again.
        {Dialog::test_length, WordDrill::palabras, "5x 0^2", 50, 25},
        {Dialog::difficulty, WordDrill::tiempos, "\r", 1, 4},
        {Dialog::difficulty, WordDrill::conjugar, "72", 4, 2},
        {Dialog::difficulty, WordDrill::conjugar, "1", 4, 1},
        // QU_TIEMP's seconds are typed with Return; only the first character counts.
        {Dialog::answer_seconds, WordDrill::tiempos, "5\r", 300, 75},
        {Dialog::answer_seconds, WordDrill::tiempos, "45\r", 300, 400},
        {Dialog::answer_seconds, WordDrill::tiempos, "3/4\r", 75, 300},
        {Dialog::answer_seconds, WordDrill::tiempos, "\r", 100, 300},
        {Dialog::answer_seconds, WordDrill::tiempos, "6\r a\r1\r", 300, 100},
        // QU_GENER's full-screen menu takes one key.
        {Dialog::answer_seconds, WordDrill::generos, "\r", 75, 300},
        {Dialog::answer_seconds, WordDrill::generos, "5", 300, 75},
        {Dialog::answer_seconds, WordDrill::generos, "2", 300, 200},
        {Dialog::answer_seconds, WordDrill::generos, "9x^4", 300, 400},
    };
    for (const auto& c : cases) {
        // The enums print as numbers: dialog 0 is the test length, 1 the difficulty, 2 the answer
        // seconds.
        SCOPED_TRACE("keys \"" + c.keys + "\" in dialog " + std::to_string(static_cast<int>(c.dialog)) + " of drill " +
                     std::to_string(static_cast<int>(c.drill)));
        EXPECT_EQ(run_dialog(c.dialog, c.drill, c.keys, c.start_value), c.expected);
    }
}

// The screen as it stands when the dialog first waits for the answer.
TextScreen first_screen(const std::function<void(Platform&)>& dialog, const std::string& answer) {
    VirtualRun run;
    TextScreen seen;
    // The check has to come before the answer: queued after it, the copy would show a later state.
    // The whole screen is copied, cursor included, so it can be examined after the run is gone.
    run.backend.check([&](const TextScreen& s) { seen = s; }).type(answer);
    run.call(dialog);
    return seen;
}

TEST(SettingsDialogs, PanelListsKeepTheirItemTexts) {
    struct Case {
        std::string name;
        std::function<void(Platform&)> dialog;
        std::string title;
        std::vector<std::string> items;  // from column 30, on rows 5, 7, 9, 11 (4 items) or 4-8 (5)
    };
    // The lambdas hold this by reference, so it must outlive the cases; what they store in it is
    // not checked here.
    int value = 0;
    const Case cases[] = {
        {"QU_TIEMP length",
         [&](Platform& p) { choose_test_length(p, WordDrill::tiempos, value); },
         "Select words in test:",
         {"   25", "   50", " [ 100 ]", "   150"}},
        {"QU_CONJU length",
         [&](Platform& p) { choose_test_length(p, WordDrill::conjugar, value); },
         "Select words in test:",
         {"   25", "   50", "[ 100 ]", "  150"}},
        {"QU_PALAB length",
         [&](Platform& p) { choose_test_length(p, WordDrill::palabras, value); },
         "Number of words in test:",
         {"  15", "  25", "[ 50 ]", " 100"}},
        {"difficulty",
         [&](Platform& p) { choose_difficulty(p, value); },
         "Select difficulty level of verbs",
         {"  1   (Easiest)", "  2", "  3", "[ 4 ] (Hardest)"}},
        {"QU_TIEMP seconds",
         [&](Platform& p) { choose_answer_seconds(p, WordDrill::tiempos, value); },
         "Number of seconds to answer:",
         {"  1", "  2", "[ 3 ]", "  4", "  3/4"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One answer serves all five: the typed seconds prompt needs the Return, while the others
        // already end at the digit 1.
        TextScreen s = first_screen(c.dialog, "1\r");
        EXPECT_EQ(row(s, 14, 1, 1), "\u2560");  // the split frame
        EXPECT_EQ(row(s, 3, 10, 44), c.title);
        const int count = static_cast<int>(c.items.size());
        for (int i = 1; i <= count; ++i) {
            // Four items stand on every other row and five on consecutive rows: item 3 is on row 9
            // of the first layout and row 6 of the second.
            const int item_row = count == 4 ? 3 + 2 * i : 3 + i;
            EXPECT_EQ(row(s, item_row, 25, 29), "<" + std::to_string(i) + ">") << "item " << i;
            EXPECT_EQ(row(s, item_row, 30, 64), c.items[i - 1]) << "item " << i;
        }
        EXPECT_EQ(s.cursor_row(), 17);
        EXPECT_EQ(s.cursor_column(), 31);
    }
}

TEST(SettingsDialogs, GenderDrillSecondsUseTheFullScreenMenu) {
    int value = 0;
    TextScreen s = first_screen([&](Platform& p) { choose_answer_seconds(p, WordDrill::generos, value); }, "1");
    EXPECT_EQ(row(s, 14, 1, 1), "\u2551");  // no divider: the full-screen frame
    EXPECT_EQ(row(s, 2, 3, 77), std::string(23, ' ') + "Number of seconds to answer:");
    const std::string items[] = {"  1", "  2", "[ 3 ]", "  4", "  3/4"};
    for (int i = 1; i <= 5; ++i) {
        // The two blanks after the bracket put the item text at column 30, as in the panels; the
        // fifth item lands on row 13.
        EXPECT_EQ(row(s, 3 + 2 * i, 25, 64), "<" + std::to_string(i) + ">  " + items[i - 1]) << "item " << i;
    }
    // The digit alone has ended the menu, and one second is stored as 100 hundredths.
    EXPECT_EQ(value, 100);
}

}  // namespace
}  // namespace qu
