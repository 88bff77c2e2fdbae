// SPDX-License-Identifier: GPL-3.0-or-later
// QU_SEMAN in a real terminal: what only a terminal can break.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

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
        ASSERT_TRUE(copy_program("qu_seman", folder.path()));
        tmux = std::make_unique<TmuxSession>(folder.path() + "/qu_seman", folder.path(), columns, rows);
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

// A shell around the drill: a line of its own on the terminal's screen, the terminal's
// settings compared before and after, and the pane kept until Return.
std::string write_shell_around(TempFolder& folder, const std::string& command) {
    std::string path =
        folder.write_file("around_drill",
                          "#!/bin/sh\n"
                          "trap : INT QUIT\n"  // Ctrl-C and Ctrl-\ are the drill's
                          "echo 'a line of the shell'\n"
                          "settings=$(stty -g)\n" +
                              command +
                              "\ncode=$?\n"
                              "if [ \"$(stty -g)\" = \"$settings\" ]; then state=same; else state=changed; fi\n"
                              "echo \"ended with $code, terminal settings $state\"\n"
                              "read line\n");
    ::chmod(path.c_str(), 0755);
    return path;
}

// Keys that interrupt, signals that end, crashes: the terminal's settings and its own
// screen come back every time, and the exit status tells which ending it was.
TEST_F(DaysDrillInTmux, EveryEndingRestoresTheTerminal) {
    ASSERT_TRUE(copy_program("qu_seman", folder.path()));
    std::string shell = write_shell_around(folder, "./qu_seman");
    struct Case {
        const char* key;  // or nothing, and the signal sent to the drill
        int signal;
        int exit_code;
    } cases[] = {
        {"C-c", 0, 130},         {"C-\\", 0, 131},        {nullptr, SIGTERM, 143},
        {nullptr, SIGSEGV, 139}, {nullptr, SIGABRT, 134}, {nullptr, SIGBUS, 135},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key ? c.key : strsignal(c.signal));
        tmux = std::make_unique<TmuxSession>(shell, folder.path());
        ASSERT_TRUE(tmux->wait_for_text("SPANISH DAYS"));
        if (c.key)
            tmux->send_keys({c.key});
        else
            ASSERT_EQ(::kill(child_of(tmux->pane_pid()), c.signal), 0);
        std::string ended = "ended with " + std::to_string(c.exit_code) + ", terminal settings same";
        EXPECT_TRUE(tmux->wait_for_text(ended)) << tmux->capture();
        std::string screen = tmux->capture();
        EXPECT_EQ(screen.find("SPANISH DAYS"), std::string::npos) << screen;
        EXPECT_NE(screen.find("a line of the shell"), std::string::npos) << screen;
    }
}

// Refused before the terminal is touched, with one line and exit code 1.
TEST_F(DaysDrillInTmux, NoTerminalOrATerminalWithoutCursorAddressingIsRefused) {
    ASSERT_TRUE(copy_program("qu_seman", folder.path()));
    struct Case {
        const char* command;
        const char* message;
    } cases[] = {
        {"echo | ./qu_seman", "Quintaro needs a terminal: standard input is not one."},
        {"./qu_seman > output", "Quintaro needs a terminal: standard output is not one."},
        {"TERM=dumb ./qu_seman", "Quintaro cannot use this terminal (TERM=dumb): it cannot move its cursor."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        tmux = std::make_unique<TmuxSession>(write_shell_around(folder, c.command), folder.path());
        ASSERT_TRUE(tmux->wait_for_text("ended with 1, terminal settings same")) << tmux->capture();
        auto rows = tmux->rows();
        EXPECT_EQ(rows[0], "a line of the shell");
        EXPECT_EQ(rows[1], c.message);
        EXPECT_EQ(rows[2], "ended with 1, terminal settings same");
        std::ifstream output(folder.path() + "/output");
        EXPECT_EQ(output.peek(), std::ifstream::traits_type::eof()) << "the program wrote to its output";
    }
}

TEST_F(DaysDrillInTmux, CtrlSIsAKeyNotAFrozenScreen) {
    start();
    ASSERT_TRUE(tmux->wait_for_text("SPANISH DAYS"));
    tmux->send_keys({"C-s"});
    tmux->send_keys({"Enter"});
    EXPECT_TRUE(tmux->wait_for_text("Hoy es", 5)) << tmux->capture();
}

// A Latin-1 letter, NUL (Ctrl-Space) and a thousand bytes of 0xFF at an answer line.
TEST_F(DaysDrillInTmux, BytesThatAreNotUtf8AreDroppedAlone) {
    start();
    start_quiz();
    tmux->send_bytes(std::string("s\xE1"
                                 "bado") +
                     '\0' + "K");
    ASSERT_TRUE(tmux->wait_for_text("?  sbadoK")) << tmux->capture();
    tmux->send_keys({"Enter"});
    ASSERT_TRUE(tmux->wait_for_text("¡NO!"));
    tmux->send_bytes(std::string(1000, '\xFF'));
    tmux->send_text("q");
    tmux->send_keys({"Enter"});
    EXPECT_TRUE(tmux->wait_for_text("SPANISH DAYS")) << tmux->capture();
    EXPECT_FALSE(tmux->wait_for_exit(1).has_value());
}

// Keys typed while the drill shows ¡NO! wait in a buffer of 15; the rest are dropped. A
// paste of a thousand letters costs two answers (the line it fills, then the fifteen kept)
// where keeping them all would cost twenty-five seconds of ¡NO!.
TEST_F(DaysDrillInTmux, APasteCannotLockTheLearnerOut) {
    start();
    start_quiz();
    const auto started = std::chrono::steady_clock::now();
    tmux->send_text(std::string(1000, 'a'));
    ASSERT_TRUE(tmux->wait_for_text("¡NO!"));  // the first 40 letters made an answer
    ASSERT_TRUE(tmux->wait_until_gone("¡NO!", 30));
    tmux->send_keys({"Enter"});
    ASSERT_TRUE(tmux->wait_for_text("¡NO!"));
    ASSERT_TRUE(tmux->wait_until_gone("¡NO!", 30));
    tmux->send_text("q");
    tmux->send_keys({"Enter"});
    ASSERT_TRUE(tmux->wait_for_text("SPANISH DAYS", 30));
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(8));
}

// Keys typed while the notice hides the screen are not acted on unseen.
TEST_F(DaysDrillInTmux, SmallTerminalShowsNoticeUntilResized) {
    start(70, 20);
    ASSERT_TRUE(tmux->wait_for_text("at least 80 columns and 25 rows"));
    tmux->send_text("3");  // Quit, had the menu been seen
    tmux->wait_stable(1);
    tmux->resize(80, 25);
    EXPECT_TRUE(tmux->wait_for_text("SPANISH DAYS"));
    EXPECT_EQ(tmux->capture().find("at least 80 columns"), std::string::npos);
    EXPECT_FALSE(tmux->wait_for_exit(1).has_value());
}

// A larger terminal shows the screen in its middle, and again after each resize.
TEST_F(DaysDrillInTmux, CentredInALargerTerminalAndAgainAfterAResize) {
    start(100, 40);
    ASSERT_TRUE(tmux->wait_for_text("SPANISH DAYS"));
    auto rows = tmux->rows();
    ASSERT_GE(rows.size(), 40u);
    for (int r = 0; r < 7; ++r) EXPECT_EQ(rows[r], "") << "row " << r + 1;
    EXPECT_EQ(rows[7], std::string(10, ' ') + "╔" + repeat("═", 78) + "╗");
    EXPECT_EQ(rows[8].substr(0, 13), std::string(10, ' ') + "║");
    EXPECT_EQ(rows[31].substr(0, 13), std::string(10, ' ') + "╚");
    tmux->resize(120, 31);
    ASSERT_TRUE(tmux->wait_for_text(std::string(20, ' ') + "╔"));
    rows = tmux->rows();
    EXPECT_EQ(rows[3], std::string(20, ' ') + "╔" + repeat("═", 78) + "╗");
    EXPECT_EQ(rows[2], "");
    tmux->resize(80, 25);
    ASSERT_TRUE(tmux->wait_for_text("╔" + repeat("═", 78) + "╗"));
    EXPECT_EQ(tmux->rows()[0], "╔" + repeat("═", 78) + "╗");
}

// In a terminal narrower than the notice, its sentences wrap between words.
TEST_F(DaysDrillInTmux, TheSizeNoticeWrapsBetweenWordsInANarrowTerminal) {
    start(40, 12);
    ASSERT_TRUE(tmux->wait_for_text("to leave.")) << tmux->capture();
    auto rows = tmux->rows();
    ASSERT_GE(rows.size(), 5u);
    EXPECT_EQ(rows[0], "Quintaro needs a terminal of at least 80");
    EXPECT_EQ(rows[1], "columns and 25 rows.");
    EXPECT_EQ(rows[2], "This one has 40 columns and 12 rows:");
    EXPECT_EQ(rows[3], "please make it larger, or press Ctrl-C");
    EXPECT_EQ(rows[4], "to leave.");
}

}  // namespace
}  // namespace qu::testing
