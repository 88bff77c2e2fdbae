// SPDX-License-Identifier: GPL-3.0-or-later
// QU_PALAB and QU_GENER in a real terminal: a multiple-choice pass, a typed pass with
// accents typed in the notation and ñ typed directly, a timed gender pass, and the end
// with and without the launcher beside them.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "testing/skip.h"
#include "testing/temp_folder.h"
#include "testing/text.h"
#include "testing/tmux_session.h"

namespace qu::testing {
namespace {

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    const auto last = text.find_last_not_of(' ');
    return first == std::string::npos ? "" : text.substr(first, last - first + 1);
}

// The text inside the frame on `row` (1-based), without the blanks around it.
std::string inside(const TmuxSession& tmux, int row) {
    const auto rows = tmux.rows();
    if (static_cast<int>(rows.size()) < row) return "";
    return trimmed(utf8_columns(rows[static_cast<std::size_t>(row - 1)], 2, 79));
}

struct VocabInTmux : ::testing::Test {
    TempFolder folder;
    std::unique_ptr<TmuxSession> tmux;

    void write(const std::string& name, const std::string& content) {
        std::ofstream(folder.path() + "/" + name, std::ios::binary) << content;
    }
    void link(const std::string& program) { ASSERT_TRUE(copy_program(program, folder.path())); }
    void start(const std::string& program, const std::string& title) {
        link(program);
        tmux = std::make_unique<TmuxSession>(folder.path() + "/" + program, folder.path());
        ASSERT_TRUE(tmux->wait_for_text(title)) << tmux->capture();
        ASSERT_TRUE(tmux->wait_for_text("<7>  Quit")) << tmux->capture();
    }
    // A key, then the text it brings up.
    void press(const std::vector<std::string>& keys, const std::string& expected) {
        tmux->send_keys(keys);
        ASSERT_TRUE(tmux->wait_for_text(expected)) << tmux->capture();
    }
    void type(const std::string& text, const std::string& expected) {
        tmux->send_text(text);
        ASSERT_TRUE(tmux->wait_for_text(expected)) << tmux->capture();
    }
    // Quits with `quit_key` and watches the program end with code 0 and never write its
    // credits, which would be cleared before the end.
    void expect_end_without_credits(const std::string& quit_key) {
        tmux->record_output(folder.path() + "/output");
        tmux->send_keys({quit_key});
        EXPECT_EQ(tmux->wait_for_exit(10), 0);
        EXPECT_EQ(tmux->recorded_output().find("QUINTARO"), std::string::npos) << tmux->capture();
    }
};

TEST_F(VocabInTmux, MultipleChoicePassThenQuitWithCredits) {
    write("VOC01.DAT", "-house,la casa\r\n-dog,el perro\r\n-cat,el gato\r\n*to eat,comer\r\ngreen,verde\r\n");
    const std::map<std::string, std::string> spanish = {
        {"house", "la casa"}, {"dog", "el perro"}, {"cat", "el gato"}, {"to eat", "comer"}, {"green", "verde"}};
    start("qu_palab", "SPANISH VOCABULARY");
    press({"5"}, "Format of test:");
    press({"2"}, "Define which words?");
    press({"Enter"}, "<5>  Change test format");
    press({"Enter"}, "Left:   5");
    for (int asked = 1; asked <= 5; ++asked) {
        ASSERT_TRUE(tmux->wait_for_text("Left:   " + std::to_string(6 - asked))) << tmux->capture();
        const std::string question = utf8_columns(tmux->rows()[2], 10, 44);
        ASSERT_TRUE(spanish.contains(trimmed(question))) << tmux->capture();
        int right_number = 0;
        for (int i = 1; i <= 4; ++i)
            if (trimmed(utf8_columns(tmux->rows()[static_cast<std::size_t>(2 + 2 * i)], 30, 64)) ==
                spanish.at(trimmed(question)))
                right_number = i;
        ASSERT_NE(right_number, 0) << tmux->capture();
        press({std::to_string(right_number)}, "MUY BIEN!");
        EXPECT_TRUE(tmux->wait_for_text("PRESS RETURN TO CONTINUE"));
        tmux->send_keys({"Enter"});
        ASSERT_TRUE(tmux->wait_until_gone("MUY BIEN!")) << tmux->capture();
    }
    // Every answer right: no review question, the menu again.
    ASSERT_TRUE(tmux->wait_for_text("<7>  Quit")) << tmux->capture();
    press({"q"}, "QUINTARO");
    EXPECT_EQ(tmux->wait_for_exit(10), 0);
}

TEST_F(VocabInTmux, TypedPassWithAccentsLiveAndEnyeTypedDirectlyThenQuitBesideTheLauncher) {
    write("VOC01.DAT", "-eagle,el a'guila\r\n-year,el an~o\r\n");
    link("qu_lanza");
    start("qu_palab", "SPANISH VOCABULARY");
    press({"Enter"}, "Left:   2");
    for (int asked = 1; asked <= 2; ++asked) {
        ASSERT_TRUE(tmux->wait_for_text("Left:   " + std::to_string(3 - asked))) << tmux->capture();
        EXPECT_EQ(inside(*tmux, 3), "noun");
        EXPECT_EQ(inside(*tmux, 23), "VOC01.DAT");
        if (inside(*tmux, 8) == "eagle") {
            type("el a", "el a");
            // The apostrophe turns the letter before it into its accented form at once.
            type("'", "el á");
            type("guila", "el águila");
        } else {
            type("el año", "el año");
        }
        press({"Enter"}, "MUY BIEN!");
        tmux->send_keys({"Enter"});
        ASSERT_TRUE(tmux->wait_until_gone("MUY BIEN!")) << tmux->capture();
    }
    ASSERT_TRUE(tmux->wait_for_text("<7>  Quit")) << tmux->capture();
    // The launcher is beside the drill: it ends without credits. They would be cleared
    // before the end, so the program's output is searched for them.
    expect_end_without_credits("7");
}

TEST_F(VocabInTmux, NoDataFilesHereThenAnotherFolderThenBackWhereItStarted) {
    // The subdirectory answer is typed from the drive's root and holds 35 characters.
    std::string lists = folder.path() + "/lists";
    if (lists.size() > 35) QU_SKIP_UNLESS_CI("temporary folder too deep to type: " << lists);
    for (char& c : lists)
        if (c == '/') c = '\\';
    std::filesystem::create_directory(folder.path() + "/Empty");
    std::filesystem::create_directory(folder.path() + "/Lists");
    write("Lists/VOC02.DAT", "-dog,el perro\r\n");
    write("Lists/VOC01.DAT", "-cat,el gato\r\n");
    link("qu_lanza");
    link("qu_palab");
    tmux = std::make_unique<TmuxSession>(folder.path() + "/qu_palab", folder.path());
    ASSERT_TRUE(tmux->wait_for_text("There are no data files here.  Do you want to:")) << tmux->capture();
    press({"Enter"}, "Enter drive with data files [Return for C]:");
    press({"Enter"}, "(Press Return for root subdirectory)");
    type(lists.substr(0, lists.size() - 5) + "empty", "empty");
    // A folder without data files: the dialog again.
    press({"Enter"}, "There are no data files here.  Do you want to:");
    press({"1"}, "Enter drive with data files [Return for C]:");
    press({"Enter"}, "(Press Return for root subdirectory)");
    type(lists, "lists");
    press({"Enter"}, "<7>  Quit");
    press({"3"}, "There are 2 vocabulary files here.");
    EXPECT_EQ(inside(*tmux, 12), "==> <1>  VOC01.DAT");
    EXPECT_EQ(inside(*tmux, 15), "<2>  VOC02.DAT");
    press({"Enter"}, "Now choose highest.");
    press({"Enter"}, "<7>  Quit");
    // Back in the folder it started in, beside the launcher: no credits.
    expect_end_without_credits("7");
}

TEST_F(VocabInTmux, TimedGenderPass) {
    write("VOC01.DAT", "-the day,el di'a\r\n-the hand,la mano\r\n*to eat,comer\r\n-the water,el agua\r\n");
    const std::map<std::string, std::string> gender = {{"día", "m"}, {"mano", "f"}, {"agua", "f"}};
    start("qu_gener", "SPANISH NOUN GENDERS:");
    press({"Enter"}, "PRESS A KEY TO BEGIN");
    press({"Space"}, "Which gender (m/f) is:");
    for (int asked = 1; asked <= 3; ++asked) {
        ASSERT_TRUE(tmux->wait_for_text("seconds left")) << tmux->capture();
        const std::string noun = inside(*tmux, 12);
        ASSERT_TRUE(gender.contains(noun)) << tmux->capture();
        press({gender.at(noun)}, "¡Si'!");
        EXPECT_TRUE(tmux->wait_for_text("Right:   " + std::to_string(asked))) << tmux->capture();
        ASSERT_TRUE(tmux->wait_until_gone("¡Si'!")) << tmux->capture();
    }
    ASSERT_TRUE(tmux->wait_for_text("<7>  Quit")) << tmux->capture();
    press({"q"}, "QUINTARO");
    EXPECT_EQ(tmux->wait_for_exit(10), 0);
}

// While the question cannot be seen (the size notice hides it, or Ctrl-Z has stopped the
// drill) the countdown stands still, so no question runs out unseen; then it goes on.
TEST_F(VocabInTmux, TheCountdownWaitsWhileTheQuestionCannotBeSeen) {
    write("VOC01.DAT", "-the day,el di'a\r\n-the hand,la mano\r\n-the water,el agua\r\n");
    write("shell", "#!/bin/sh\nPS1='shell> ' exec bash --norc --noprofile -i\n");
    ::chmod((folder.path() + "/shell").c_str(), 0755);
    link("qu_gener");
    struct Case {
        const char* name;
        std::function<void(TmuxSession&)> hide, show;
        const char* hidden_text;
    } cases[] = {
        {"too small", [](TmuxSession& t) { t.resize(70, 20); }, [](TmuxSession& t) { t.resize(80, 25); },
         "at least 80 columns"},
        {"stopped", [](TmuxSession& t) { t.send_keys({"C-z"}); },
         [](TmuxSession& t) {
             t.send_text("fg");
             t.send_keys({"Enter"});
         },
         "Stopped"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tmux = std::make_unique<TmuxSession>(folder.path() + "/shell", folder.path());
        ASSERT_TRUE(tmux->wait_for_text("shell>")) << tmux->capture();
        tmux->send_text("./qu_gener");
        press({"Enter"}, "<7>  Quit");
        press({"5"}, "Number of seconds to answer:");
        press({"1"}, "<7>  Quit");  // a second to answer
        press({"Enter"}, "PRESS A KEY TO BEGIN");
        press({"Space"}, "seconds left");
        const std::string noun = inside(*tmux, 12);
        c.hide(*tmux);
        ASSERT_TRUE(tmux->wait_for_text(c.hidden_text)) << tmux->capture();
        // Longer than the question and its feedback had the countdown gone on.
        std::this_thread::sleep_for(std::chrono::milliseconds(3000));
        c.show(*tmux);
        ASSERT_TRUE(tmux->wait_for_text("seconds left")) << tmux->capture();
        EXPECT_EQ(inside(*tmux, 12), noun) << tmux->capture();
        EXPECT_NE(tmux->capture().find("Wrong:   0"), std::string::npos) << tmux->capture();
        EXPECT_TRUE(tmux->wait_for_text("Time's up!", 4)) << tmux->capture();
    }
}

}  // namespace
}  // namespace qu::testing
