// SPDX-License-Identifier: GPL-3.0-or-later
// The drive menu of a word drill on the real terminal: A: the learner's own lists folder
// under XDG_DATA_HOME, B: the lists beside the programs, and "~" for the home folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "testing/temp_folder.h"
#include "testing/tmux_session.h"

namespace qu::testing {
namespace {

TEST(ListDrivesInTmux, AIsTheOwnListsBTheShippedOnesAndTildeTheHomeFolder) {
    TempFolder folder;
    folder.make_folder("empty");
    folder.make_folder("data/quintaro");
    folder.make_folder("home/spanish");
    folder.write_file("data/quintaro/VOC01.DAT", "-the water,el agua\r\n");
    folder.write_file("data/quintaro/Qu_PALAB.CFG", "VOC01.DAT,My own words\r\n");
    folder.write_file("home/spanish/VOC02.DAT", "-the bread,el pan\r\n");
    folder.write_file("home/spanish/Qu_PALAB.CFG", "VOC02.DAT,Words at home\r\n");
    TmuxSession tmux(suite_folder() + "/qu_palab", folder.path() + "/empty", 80, 25,
                     {{"XDG_DATA_HOME", folder.path() + "/data"}, {"HOME", folder.path() + "/home"}});
    ASSERT_TRUE(tmux.wait_for_text("There are no data files here.")) << tmux.capture();

    // The file list of the folder reached, from the menu's item 3; its one file chosen as
    // lowest and highest leads back to the menu.
    auto files_offered = [&](const std::string& title) {
        ASSERT_TRUE(tmux.wait_for_text("<7>  Quit")) << tmux.capture();
        tmux.send_text("3");
        ASSERT_TRUE(tmux.wait_for_text(title)) << tmux.capture();
        tmux.send_keys({"Enter"});
        ASSERT_TRUE(tmux.wait_for_text("Now choose highest.")) << tmux.capture();
        tmux.send_keys({"Enter"});
        ASSERT_TRUE(tmux.wait_for_text("<7>  Quit")) << tmux.capture();
    };
    // Menus and prompts drop keys typed ahead: each key waits for its screen.
    auto choose_drive = [&](const std::vector<std::string>& open_keys, const std::string& drive,
                            const std::string& subdirectory) {
        tmux.send_keys(open_keys);
        ASSERT_TRUE(tmux.wait_for_text("Enter drive with data files")) << tmux.capture();
        tmux.send_text(drive);
        ASSERT_TRUE(tmux.wait_for_text("Enter subdirectory of data files:")) << tmux.capture();
        if (!subdirectory.empty()) tmux.send_text(subdirectory);
        tmux.send_keys({"Enter"});
    };
    choose_drive({"Enter"}, "A", "");
    files_offered("My own words");
    choose_drive({"6"}, "C", "~/spanish");
    files_offered("Words at home");
    choose_drive({"6"}, "B", "");
    files_offered("Greetings and expressions");
    tmux.send_text("7");
    EXPECT_EQ(tmux.wait_for_exit(10), 0) << tmux.capture();
}

}  // namespace
}  // namespace qu::testing
