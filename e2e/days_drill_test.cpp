// QU_SEMAN in a real terminal: what only a terminal can break.
#include <gtest/gtest.h>

#include <csignal>

#include "testing/temp_folder.h"
#include "testing/text.h"
#include "testing/tmux_session.h"
#include "testing/wall_date.h"

namespace qu::testing {
namespace {

const char* day_names[] = {"domingo", "lunes", "martes", "miércoles", "jueves", "viernes", "sábado"};

// A folder with the drill alone, so it shows its own credits at the end.
struct DaysDrillInTmux : ::testing::Test {
    TempFolder folder;
    std::unique_ptr<TmuxSession> tmux;
    WallDate before_start;
    void start(int columns = 80, int rows = 25) {
        before_start = wall_date_now();
        tmux = std::make_unique<TmuxSession>(suite_folder() + "/qu_seman", folder.path(), columns, rows);
    }
    // Starts a quiz and returns the answer its first question asks for. The first question
    // names the day the drill read at start, which lies between the two readings here.
    std::string start_quiz() {
        EXPECT_TRUE(tmux->wait_for_text("SPANISH DAYS"));
        tmux->send_keys({"Enter"});
        EXPECT_TRUE(tmux->wait_for_text("Hoy es"));
        WallDate after_start = wall_date_now();
        std::string screen = tmux->capture();
        int today = -1;
        for (int d = 0; d < 7; ++d)
            if (screen.find(std::string("Hoy es ") + day_names[d] + ".") != std::string::npos) today = d;
        EXPECT_TRUE(today == before_start.weekday || today == after_start.weekday) << screen;
        bool tomorrow = screen.find("mañana") != std::string::npos;
        return day_names[tomorrow ? (today + 1) % 7 : (today + 6) % 7];
    }
};

TEST_F(DaysDrillInTmux, MenuRowsAreExact) {
    start();
    ASSERT_TRUE(tmux->wait_for_text("SPANISH DAYS"));
    auto rows = tmux->rows();
    ASSERT_GE(rows.size(), 25u);
    EXPECT_EQ(rows[0], "╔" + repeat("═", 78) + "╗");
    EXPECT_EQ(rows[1], "║                                SPANISH DAYS                                  ║");
    EXPECT_EQ(rows[6], "║                       <1>  Read instructions                                 ║");
    EXPECT_EQ(rows[9], "║                       <2>  [ Start Quiz of Days ]                            ║");
    EXPECT_EQ(rows[12], "║                       <3>  Quit                                              ║");
    EXPECT_EQ(rows[24].substr(0, 3), "╚");
}

TEST_F(DaysDrillInTmux, AnswerTypedInAccentNotationIsRight) {
    start();
    std::string expected = start_quiz();
    std::string typed = expected == "sábado" ? "sa'bado" : expected == "miércoles" ? "mie'rcoles" : expected;
    tmux->send_text(typed);
    ASSERT_TRUE(tmux->wait_for_text(expected));
    tmux->send_keys({"Enter"});
    EXPECT_TRUE(tmux->wait_for_text("¡MUY BIEN!"));
}

TEST_F(DaysDrillInTmux, AccentedLettersTypedInUtf8AreCharactersOfTheAnswer) {
    start();
    std::string expected = start_quiz();
    tmux->send_text("sábado");
    ASSERT_TRUE(tmux->wait_for_text("?  sábado"));
    tmux->send_keys({"Enter"});
    EXPECT_TRUE(tmux->wait_for_text(expected == "sábado" ? "¡MUY BIEN!" : "¡NO!"));
}

TEST_F(DaysDrillInTmux, WrongAnswerThenQuitShowsCreditsAndExitsWithZero) {
    start();
    start_quiz();
    tmux->send_text("xyz");
    tmux->send_keys({"Enter"});
    ASSERT_TRUE(tmux->wait_for_text("¡NO!"));
    ASSERT_TRUE(tmux->wait_until_gone("¡NO!"));
    tmux->send_text("q");
    tmux->send_keys({"Enter"});
    ASSERT_TRUE(tmux->wait_for_text("SPANISH DAYS"));
    tmux->send_text("q");
    ASSERT_TRUE(tmux->wait_for_text("QUINTARO"));
    EXPECT_NE(tmux->capture().find("╔"), std::string::npos);
    EXPECT_EQ(tmux->wait_for_exit(10), 0);
}

TEST_F(DaysDrillInTmux, CtrlCEndsWithCode130AndLeavesTheTerminalUsable) {
    start();
    ASSERT_TRUE(tmux->wait_for_text("SPANISH DAYS"));
    tmux->send_keys({"C-c"});
    EXPECT_EQ(tmux->wait_for_exit(10), 130);
    // The alternate screen is gone: the menu is no longer on the pane.
    EXPECT_TRUE(tmux->wait_until_gone("SPANISH DAYS", 5));
}

TEST_F(DaysDrillInTmux, SmallTerminalShowsNoticeUntilResized) {
    start(70, 20);
    ASSERT_TRUE(tmux->wait_for_text("at least 80 columns and 25 rows"));
    tmux->resize(80, 25);
    EXPECT_TRUE(tmux->wait_for_text("SPANISH DAYS"));
    EXPECT_EQ(tmux->capture().find("at least 80 columns"), std::string::npos);
}

}  // namespace
}  // namespace qu::testing
