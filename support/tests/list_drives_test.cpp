// SPDX-License-Identifier: GPL-3.0-or-later
// The drives A: (the learner's own lists) and B: (the lists shipped with the suite) in
// the drive dialog, and "~" for the home folder at the subdirectory prompt.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/data_directory.h"
#include "support/directory_stack.h"
#include "testing/program_run.h"

namespace qu {
namespace {

using testing::row;
using testing::TempFolder;
using testing::VirtualRun;

// C: is a temporary folder holding the suite, the shipped lists and a home folder; A: and
// B: are mapped as the drills map them, to folders that may not exist.
struct ListDrives {
    VirtualRun run;
    TempFolder c;
    Platform& p = run.platform;
    std::string own = c.path() + "/home/ana/.local/share/quintaro";
    std::string shipped = c.path() + "/usr/share/quintaro";

    ListDrives() {
        c.make_folder("usr/lib/quintaro");
        c.make_folder("home/ana/Spanish/Unit1");
        p.files.map_drive('C', c.path());
        p.files.map_drive('A', own);
        p.files.map_drive('B', shipped);
        p.files.set_home_folder(c.path() + "/home/ana");
        p.files.change_directory("C:\\usr\\lib\\quintaro");
    }
    // The directory reached with `keys`, and the stack left behind.
    DirectoryStack choose(std::string_view keys) {
        run.backend.type(keys);
        DirectoryStack stack = init_directory_stack(p);
        run.call([&](Platform& platform) { choose_data_directory(platform, stack); });
        return stack;
    }
};

std::string framed(const TextScreen& s, int row_number) {
    std::string text = row(s, row_number, 2, 79);
    return text.substr(std::min(text.size(), text.find_first_not_of(' ')));
}

TEST(ListDrives, ADriveIsEnteredWhileItsFolderExists) {
    for (char letter : {'A', 'B'}) {
        for (bool exists : {false, true}) {
            ListDrives d;
            if (exists) std::filesystem::create_directories(letter == 'A' ? d.own : d.shipped);
            const std::string key(1, letter);
            if (!exists) {
                d.run.backend.type(key).check(
                    [&](const TextScreen& s) { EXPECT_EQ(framed(s, 19), "Drive " + key + " is not available."); });
                d.choose(" q");
                EXPECT_EQ(d.p.files.dos_directory(), "C:\\usr\\lib\\quintaro") << key;
            } else {
                d.choose(key + "\r");
                EXPECT_EQ(d.p.files.dos_directory(), key + ":\\") << key;
            }
        }
    }
}

TEST(ListDrives, ADrillStartedOnBAndMovedToAEndsWhereItStarted) {
    ListDrives d;
    std::filesystem::create_directories(d.own + "/Mine");
    std::filesystem::create_directories(d.shipped);
    ASSERT_TRUE(d.p.files.change_directory("B:\\"));
    DirectoryStack stack = d.choose("aMINE\r");
    EXPECT_EQ(d.p.files.dos_directory(), "A:\\Mine");
    EXPECT_EQ(d.p.files.current_directory(), d.own + "/Mine");
    restore_directories(d.p, stack);
    EXPECT_EQ(d.p.files.dos_directory(), "B:\\");
    EXPECT_EQ(d.p.files.drive_directory('A'), "A:\\");
    EXPECT_EQ(d.p.files.drive_directory('C'), "C:\\usr\\lib\\quintaro");
}

TEST(HomeFolder, TildeAtTheSubdirectoryPromptIsTheHomeFolder) {
    struct Case {
        std::string keys, directory;
    };
    const Case cases[] = {
        {"3~\r", "C:\\home\\ana"},
        {"3~\\Spanish\r", "C:\\home\\ana\\Spanish"},
        {"3~/spanish/unit1\r", "C:\\home\\ana\\Spanish\\Unit1"},
        // From another drive too: the home folder lies on C:.
        {"a~/Spanish\r", "C:\\home\\ana\\Spanish"},
    };
    for (const auto& c : cases) {
        ListDrives d;
        std::filesystem::create_directories(d.own);
        DirectoryStack stack = d.choose(c.keys);
        EXPECT_EQ(d.p.files.dos_directory(), c.directory) << c.keys;
        restore_directories(d.p, stack);
        EXPECT_EQ(d.p.files.dos_directory(), "C:\\usr\\lib\\quintaro") << c.keys;
        EXPECT_EQ(d.p.files.drive_directory('A'), "A:\\") << c.keys;
    }
}

TEST(HomeFolder, FromAnotherDriveTheDirectoryOfCIsRestoredToo) {
    ListDrives d;
    std::filesystem::create_directories(d.shipped);
    ASSERT_TRUE(d.p.files.change_directory("B:\\"));
    DirectoryStack stack = d.choose("\r~\r");
    EXPECT_EQ(d.p.files.dos_directory(), "C:\\home\\ana");
    restore_directories(d.p, stack);
    EXPECT_EQ(d.p.files.dos_directory(), "B:\\");
    EXPECT_EQ(d.p.files.drive_directory('C'), "C:\\usr\\lib\\quintaro");
}

TEST(HomeFolder, ATildeInsideANameIsPartOfTheName) {
    ListDrives d;
    d.run.backend.type("3~ana\r").check(
        [](const TextScreen& s) { EXPECT_EQ(framed(s, 19), "Unable to locate this directory: C:\\~ana"); });
    d.choose(" q");
}

}  // namespace
}  // namespace qu
