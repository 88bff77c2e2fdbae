// SPDX-License-Identifier: GPL-3.0-or-later
// QU_CALEN in a real terminal: the real date, real keys, the real end of the program.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "testing/temp_folder.h"
#include "testing/text.h"
#include "testing/tmux_session.h"
#include "testing/wall_date.h"

namespace qu::testing {
namespace {

// Runs the months drill in a tmux session and checks its screen by row and column. The fixture
// copies the program into a temporary folder, starts it, opens the quiz and works out from the
// marked calendar cell which month is asked. Both tests call that step first, since their expected
// cells and answers come from the month and name it stores.
const char* const month_names[] = {"enero", "febrero", "marzo",      "abril",   "mayo",      "junio",
                                   "julio", "agosto",  "septiembre", "octubre", "noviembre", "diciembre"};

// A folder with the drill alone, so it shows its own credits at the end.
struct MonthsDrillInTmux : ::testing::Test {
    TempFolder folder;
    // Declared after the folder, so it is destroyed first, while the folder the program runs in
    // still exists.
    std::unique_ptr<TmuxSession> tmux;
    int month = 0;  // the month of the first question, the one the drill read at start
    std::string name;

    void start_quiz() {
        // The date is read before the start and again once the question shows, so a run across
        // midnight at a month's end accepts either month.
        WallDate before_start = wall_date_now();
        ASSERT_TRUE(copy_program("qu_calen", folder.path()));
        tmux = std::make_unique<TmuxSession>(folder.path() + "/qu_calen", folder.path());
        ASSERT_TRUE(tmux->wait_for_text("SPANISH MONTHS"));
        tmux->send_keys({"Enter"});
        ASSERT_TRUE(tmux->wait_for_text("¿Qué es este mes?"));
        WallDate after_start = wall_date_now();
        auto rows = tmux->rows();
        ASSERT_GE(rows.size(), 20u);
        // Cells are six columns apart: month 1 has its mark in columns 5 to 7, month 12 in 71 to
        // 73. With no mark found, month stays 0 and the check below fails.
        for (int m = 1; m <= 12; ++m)
            if (utf8_columns(rows[7], 6 * m - 1, 6 * m + 1) == "***") month = m;
        ASSERT_TRUE(month == before_start.month || month == after_start.month) << tmux->capture();
        name = month_names[month - 1];
    }
};

TEST_F(MonthsDrillInTmux, FirstQuestionIsTheCurrentMonthAndItsNameIsRight) {
    start_quiz();
    auto rows = tmux->rows();
    ASSERT_GE(rows.size(), 20u);
    EXPECT_EQ(utf8_columns(rows[1], 37, 42), "EL AÑO");
    EXPECT_EQ(utf8_columns(rows[2], 3, 9), "╔═════╦");
    EXPECT_EQ(utf8_columns(rows[7], 6 * month - 1, 6 * month + 1), "***");
    EXPECT_EQ(utf8_columns(rows[8], 6 * month - 1, 6 * month + 1), " ? ");
    EXPECT_EQ(utf8_columns(rows[17], 16, 32), "¿Qué es este mes?");

    // A slip corrected with the terminal's Backspace key.
    tmux->send_text(name + "x");
    ASSERT_TRUE(tmux->wait_for_text("mes? " + name + "x"));
    tmux->send_keys({"BSpace", "Enter"});
    EXPECT_TRUE(tmux->wait_for_text("¡MUY BIEN!"));
}

TEST_F(MonthsDrillInTmux, WrongAnswerAndQuestionMarkThenQuitWithCreditsAndCodeZero) {
    start_quiz();
    tmux->send_text("xyz");
    tmux->send_keys({"Enter"});
    ASSERT_TRUE(tmux->wait_for_text("¡NO!"));
    auto rows = tmux->rows();
    ASSERT_GE(rows.size(), 20u);
    EXPECT_EQ(utf8_columns(rows[19], 37, 41), " ¡NO!");
    ASSERT_TRUE(tmux->wait_until_gone("¡NO!"));

    tmux->send_text("?");
    tmux->send_keys({"Enter"});
    // The name is written over the question from column 30, right after the "m" of "mes?": enero
    // gives "este menero" and fills columns 30 to 34.
    ASSERT_TRUE(tmux->wait_for_text("este m" + name));
    EXPECT_EQ(utf8_columns(tmux->rows()[17], 30, 29 + static_cast<int>(name.size())), name);
    ASSERT_TRUE(tmux->wait_until_gone("este m" + name));
    EXPECT_EQ(utf8_columns(tmux->rows()[7], 6 * month - 1, 6 * month + 1), "***");

    tmux->send_text("q");
    tmux->send_keys({"Enter"});
    ASSERT_TRUE(tmux->wait_for_text("SPANISH MONTHS"));
    // On the title screen q acts without Enter, unlike in the quiz.
    tmux->send_text("q");
    ASSERT_TRUE(tmux->wait_for_text("QUINTARO"));
    EXPECT_EQ(tmux->wait_for_exit(10), 0);
}

}  // namespace
}  // namespace qu::testing
