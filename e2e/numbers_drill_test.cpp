// SPDX-License-Identifier: GPL-3.0-or-later
// QU_NUMER in a real terminal: the 40-column question screen in the middle of the 80
// columns, the recall keys as a terminal sends them, the switch back to the 80-column
// menu and the exit code.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "testing/temp_folder.h"
#include "testing/text.h"
#include "testing/tmux_session.h"

namespace qu::testing {
namespace {

// A logical column of the 40-column screen lies 20 terminal columns further right.
std::string at_column_40(int logical_column, const std::string& text) {
    return std::string(logical_column + 20 - 1, ' ') + text;
}

// The drill alone in a folder, with the largest number set to 0 so that every question
// is about cero and its answer is known: 0 for the numeral, cero for the arithmetic.
struct NumbersDrillInTmux : ::testing::Test {
    TempFolder folder;
    std::unique_ptr<TmuxSession> tmux;

    void SetUp() override {
        ASSERT_TRUE(copy_program("qu_numer", folder.path()));
        tmux = std::make_unique<TmuxSession>(folder.path() + "/qu_numer", folder.path());
        ASSERT_TRUE(tmux->wait_for_text("SPANISH NUMBERS"));
        tmux->send_text("3");
        ASSERT_TRUE(tmux->wait_for_text("Enter the largest number"));
        tmux->send_text("0");
        tmux->send_keys({"Enter"});
        ASSERT_TRUE(tmux->wait_for_text("(now  0)"));
        tmux->send_keys({"Enter"});
    }

    // Waits for the next question and returns its answer. The praise for the last one is
    // shown on that question's screen, so the new question comes once the praise is gone.
    std::string next_question() {
        EXPECT_TRUE(tmux->wait_until_gone("¡MUY BIEN!"));
        EXPECT_TRUE(tmux->wait_for_text("cero?"));
        return tmux->capture().find("¿Cuál es el número") != std::string::npos ? "0" : "cero";
    }

    void answer_wrong_and_wait(const std::string& wrong) {
        tmux->send_text(wrong);
        tmux->send_keys({"Enter"});
        ASSERT_TRUE(tmux->wait_for_text("¡No!"));
        ASSERT_TRUE(tmux->wait_until_gone("¡No!"));
    }
};

TEST_F(NumbersDrillInTmux, QuestionScreenSitsInTerminalColumns21To60) {
    std::string answer = next_question();
    auto rows = tmux->rows();
    ASSERT_GE(rows.size(), 25u);
    EXPECT_EQ(rows[0], "") << "nothing of the menu's frame is left";
    // In the normal colours the columns beside the screen show the terminal's own
    // background, as the screen does, not a black of their own.
    EXPECT_EQ(tmux->capture(true).find("\033[40m"), std::string::npos);
    if (answer == "0") {
        EXPECT_EQ(rows[3], at_column_40(10, "¿Cuál es el número"));
        EXPECT_EQ(rows[6], at_column_40(17, "cero?"));
        EXPECT_EQ(rows[11], at_column_40(8, "?"));
    } else {
        EXPECT_EQ(rows[2], at_column_40(14, "¿Cuántos son"));
        EXPECT_EQ(rows[4], at_column_40(18, "cero"));
        for (int scale_row : {6, 14}) {
            EXPECT_EQ(rows[scale_row], at_column_40(3, "0==1==2==3==4==5==6==7==8==9==10"));
            EXPECT_EQ(rows[scale_row + 1], at_column_40(3, "^"));
        }
        EXPECT_TRUE(rows[9] == at_column_40(18, "más") || rows[9] == at_column_40(18, "por") ||
                    rows[9] == at_column_40(17, "menos"))
            << rows[9];
        EXPECT_EQ(rows[12], at_column_40(17, "cero?"));
        EXPECT_EQ(rows[18], at_column_40(8, "?"));
    }
    tmux->send_text(answer);
    tmux->send_keys({"Enter"});
    ASSERT_TRUE(tmux->wait_for_text("¡MUY BIEN!"));
    EXPECT_EQ(tmux->rows()[21], at_column_40(15, "¡MUY BIEN!"));
}

TEST_F(NumbersDrillInTmux, RecallKeysBringBackTheWrongTry) {
    std::string answer = next_question();
    answer_wrong_and_wait(answer + "x");
    tmux->send_keys({"F1"});
    ASSERT_TRUE(tmux->wait_for_text("? " + answer + "x"));
    tmux->send_keys({"BSpace", "Enter"});
    ASSERT_TRUE(tmux->wait_for_text("¡MUY BIEN!")) << tmux->capture();

    answer = next_question();
    answer_wrong_and_wait(answer + "yz");
    tmux->send_keys({"Right"});
    ASSERT_TRUE(tmux->wait_for_text("? " + answer.substr(0, 1)));
    tmux->send_keys({"Up"});
    ASSERT_TRUE(tmux->wait_for_text("? " + answer + "yz")) << tmux->capture();
    tmux->send_keys({"Left", "BSpace", "Enter"});
    EXPECT_TRUE(tmux->wait_for_text("¡MUY BIEN!")) << tmux->capture();
}

TEST_F(NumbersDrillInTmux, QuitGoesBackToTheEightyColumnMenuAndEndsWithZero) {
    next_question();
    tmux->send_text("q");
    tmux->send_keys({"Enter"});
    ASSERT_TRUE(tmux->wait_for_text("SPANISH NUMBERS"));
    auto rows = tmux->rows();
    ASSERT_GE(rows.size(), 25u);
    EXPECT_EQ(rows[0], "╔" + repeat("═", 78) + "╗");
    EXPECT_EQ(rows[12],
              "║" + std::string(23, ' ') + "<3>  Change largest number  (now  0)" + std::string(19, ' ') + "║");
    EXPECT_EQ(rows[24], "╚" + repeat("═", 78) + "╝");
    tmux->send_text("q");
    ASSERT_TRUE(tmux->wait_for_text("QUINTARO"));
    EXPECT_EQ(tmux->wait_for_exit(10), 0) << tmux->capture();
}

}  // namespace
}  // namespace qu::testing
