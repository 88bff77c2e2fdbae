// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/file_system.h"
#include "testing/program_run.h"

namespace qu {
namespace {

using testing::TempFolder;
using testing::VirtualRun;

// The tests map drive letters to native folders and check the current drive, the DOS directory and
// the native path that FileSystem reports. Drive numbers count from A: as 0. A plain VirtualRun
// has only C:, which reaches the whole native file system; MappedDrives gives A:, C: and F: a
// temporary folder each. select_drive changes only the drive, while change_directory also switches
// to the drive its path names.
constexpr int drive_a = 0, drive_c = 2, drive_f = 5;

TEST(Drives, OnlyCExistsByDefaultAndStartsInTheProcessFolder) {
    VirtualRun run;
    auto& files = run.platform.files;
    EXPECT_EQ(files.current_drive(), drive_c);
    // Numbers outside 0 to 25 and letters without a drive are treated alike: the call leaves the
    // current drive as it was.
    for (int drive : {-1, drive_a, 1, 3, 25, 26, 200}) {
        files.select_drive(drive);
        EXPECT_EQ(files.current_drive(), drive_c) << "drive " << drive;
    }
    EXPECT_EQ(files.drive_directory('A'), std::nullopt);
    std::string native = run.folder.path();
    std::string expected = "C:" + native;
    for (char& c : expected)
        if (c == '/') c = '\\';
    EXPECT_EQ(files.dos_directory(), expected);
    EXPECT_EQ(files.current_directory(), native);
}

// A name at the file system's root is looked up in "/" itself, not in "." .
TEST(Drives, NamesAtTheRootResolveInTheRoot) {
    VirtualRun run;
    EXPECT_EQ(run.platform.files.resolve("\\TMP"), "/tmp");
    EXPECT_EQ(run.platform.files.resolve("C:/Tmp"), "/tmp");
}

// `files` refers into `run`, so `run` must stay declared before it. The folders mix capitals and
// small letters so that the tests can tell the native spelling from the one typed.
struct MappedDrives {
    VirtualRun run;
    TempFolder a, c, f;
    FileSystem& files = run.platform.files;
    MappedDrives() {
        c.make_folder("Suite/Words/Unit1");
        c.write_file("Suite/words.txt", "");
        a.make_folder("LISTS");
        files.map_drive('a', a.path());
        files.map_drive('C', c.path());
        files.map_drive('F', f.path());
    }
};

TEST(Drives, MappedDrivesKeepTheirOwnCurrentDirectory) {
    MappedDrives d;
    EXPECT_EQ(d.files.dos_directory(), "C:\\");
    d.files.select_drive(drive_f);
    EXPECT_EQ(d.files.current_drive(), drive_f);
    d.files.select_drive(1);  // B: is not mapped
    EXPECT_EQ(d.files.current_drive(), drive_f);
    EXPECT_EQ(d.files.drive_directory('B'), std::nullopt);

    ASSERT_TRUE(d.files.change_directory("C:\\SUITE\\WORDS"));
    EXPECT_EQ(d.files.current_drive(), drive_c);
    // Without a backslash after the colon the path starts from A:'s own current directory, here
    // still its root.
    ASSERT_TRUE(d.files.change_directory("A:lists"));
    EXPECT_EQ(d.files.current_drive(), drive_a);
    // C: remembers its directory while A: is current, and gives it in the native spelling, not as
    // the SUITE\WORDS it was asked for.
    EXPECT_EQ(d.files.drive_directory('C'), "C:\\Suite\\Words");
    EXPECT_EQ(d.files.dos_directory(), "A:\\LISTS");
    EXPECT_EQ(d.files.current_directory(), d.a.path() + "/LISTS");
    d.files.select_drive(drive_c);
    EXPECT_EQ(d.files.current_directory(), d.c.path() + "/Suite/Words");
}

TEST(Drives, ChangeDirectoryAcceptsOnlyExistingDirectories) {
    struct Case {
        std::string path;
        std::string result;  // the directory afterwards; C:\Suite when refused
    };
    const Case cases[] = {
        {"C:\\SUITE\\WORDS\\UNIT1", "C:\\Suite\\Words\\Unit1"},
        {"c:/suite/words/", "C:\\Suite\\Words"},
        {"words", "C:\\Suite\\Words"},
        {"Words\\..\\Words\\.\\unit1", "C:\\Suite\\Words\\Unit1"},
        {"\\", "C:\\"},
        {"..\\..\\..", "C:\\"},
        {"C:", "C:\\Suite"},
        {"\\missing", "C:\\Suite"},
        {"words.txt", "C:\\Suite"},
        {"words.txt\\x", "C:\\Suite"},
        {"B:\\", "C:\\Suite"},
        {"", "C:\\Suite"},
    };
    for (const auto& c : cases) {
        // A fresh set of drives for each case, so that one case's move cannot change where the
        // next one starts.
        MappedDrives d;
        ASSERT_TRUE(d.files.change_directory("C:\\Suite"));
        bool changed = d.files.change_directory(c.path);
        // "C:" succeeds without moving, so its directory alone looks like a refusal and the case
        // has to be named here.
        EXPECT_EQ(changed, c.result != "C:\\Suite" || c.path == "C:") << c.path;
        EXPECT_EQ(d.files.dos_directory(), c.result) << c.path;
    }
}

TEST(Drives, AbsentDrivesResolveNothing) {
    MappedDrives d;
    EXPECT_EQ(d.files.resolve("B:\\X"), std::nullopt);
    EXPECT_EQ(d.files.resolve("C:\\SUITE\\WORDS.TXT"), d.c.path() + "/Suite/words.txt");
    // A drive letter alone resolves to that drive's current directory, which for F: is still its
    // mapped folder.
    EXPECT_EQ(d.files.resolve("F:"), d.f.path());
}

}  // namespace
}  // namespace qu
