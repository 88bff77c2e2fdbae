// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/file_system.h"
#include "platform/list_folders.h"
#include "testing/temp_folder.h"

namespace qu {
namespace {

using testing::TempFolder;

// These tests cover three rules for finding folders: one works from two environment values, one
// from what exists on disk, and one from the mapped drives. own_lists_folder takes its values as
// arguments, so the test need not touch the real environment.
TEST(OwnListsFolder, FollowsXdgDataHomeElseTheHomeFolder) {
    struct Case {
        const char* xdg_data_home;
        const char* home;
        std::string folder;
    };
    const Case cases[] = {
        {"/data", "/home/ana", "/data/quintaro"},
        {nullptr, "/home/ana", "/home/ana/.local/share/quintaro"},
        // Empty or relative, XDG_DATA_HOME is not a folder to use.
        {"", "/home/ana", "/home/ana/.local/share/quintaro"},
        {"data", "/home/ana", "/home/ana/.local/share/quintaro"},
        {nullptr, nullptr, ""},
        {nullptr, "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(own_lists_folder(c.xdg_data_home, c.home), c.folder)
            << (c.xdg_data_home ? c.xdg_data_home : "(unset)") << ", " << (c.home ? c.home : "(unset)");
}

TEST(ShippedListsFolder, IsShareQuintaroWhenInstalledElseTheProgramsFolder) {
    TempFolder prefix;
    const std::string programs = prefix.make_folder("lib/quintaro");
    // The same call is made before and after share/quintaro exists beside lib, so only the
    // folder's presence changes the answer.
    EXPECT_EQ(shipped_lists_folder(programs), programs);
    const std::string lists = prefix.make_folder("share/quintaro");
    EXPECT_EQ(shipped_lists_folder(programs), lists);
}

TEST(HomeDirectory, IsOnTheDriveThatHoldsItCFirst) {
    TempFolder c, a;
    FileSystem files("/");
    EXPECT_EQ(files.home_directory(), std::nullopt) << "no home folder known";
    files.set_home_folder("/home/ana/");
    EXPECT_EQ(files.home_directory(), "C:\\home\\ana");

    files.map_drive('C', c.path());
    files.map_drive('A', a.path());
    // The home folder is still /home/ana, but C: now covers only a temporary folder, so no drive
    // reaches it.
    EXPECT_EQ(files.home_directory(), std::nullopt) << "on no drive";
    // The folder "ana" is never created here: the answer comes from comparing paths.
    files.set_home_folder(a.path() + "/ana");
    EXPECT_EQ(files.home_directory(), "A:\\ana");
    files.set_home_folder(c.path());
    EXPECT_EQ(files.home_directory(), "C:\\");

    TempFolder root;
    root.make_folder("home/ana");
    FileSystem both(root.path());
    both.map_drive('C', root.path());
    // A: lies deeper and would give the shorter A:\ana, so this shows that C: wins by its letter
    // and not by the closest match.
    both.map_drive('A', root.path() + "/home");
    both.set_home_folder(root.path() + "/home/ana");
    EXPECT_EQ(both.home_directory(), "C:\\home\\ana") << "C: and A: both hold it";
}

}  // namespace
}  // namespace qu
