// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "support/data_directory.h"
#include "testing/program_run.h"

namespace qu {
namespace {

using testing::row;
using testing::TempFolder;
using testing::VirtualRun;

// The text inside the frame on `row_number`, without the blanks around it.
std::string framed(const TextScreen& s, int row_number) {
    std::string text = row(s, row_number, 2, 79);
    // On a blank row find_first_not_of gives npos; the min turns that into the length, so substr
    // returns an empty text instead of throwing.
    return text.substr(std::min(text.size(), text.find_first_not_of(' ')));
}

// A run whose drives `letters` are temporary folders; C: (when mapped) holds the
// folders Suite, Data and Words\Unit1 and is current.
struct DriveRun {
    VirtualRun run;
    std::vector<std::unique_ptr<TempFolder>> drives;
    Platform& p = run.platform;

    explicit DriveRun(std::string_view letters) {
        for (char letter : letters) {
            drives.push_back(std::make_unique<TempFolder>());
            p.files.map_drive(letter, drives.back()->path());
        }
        if (letters.find('C') != std::string_view::npos) {
            const TempFolder& c = drive('C');
            c.make_folder("Suite");
            c.make_folder("Data");
            c.make_folder("Words/Unit1/A_Folder_Name_Of_Twenty");
            p.files.change_directory("C:\\");
        }
    }
    // The letter becomes an index, A giving 0 and C giving 2, so this works just for runs whose
    // letters start at A without a gap; the run with Z alone must not call it.
    const TempFolder& drive(char letter) const { return *drives[letter - 'A']; }
    void choose(std::string_view keys) {
        run.backend.type(keys);
        // The stack starts from the directory current now and is dropped without a restore, so the
        // chosen directory is still current after the call.
        DirectoryStack stack = init_directory_stack(p);
        run.call([&](Platform& platform) { choose_data_directory(platform, stack); });
    }
};

TEST(CountDrives, IsTheHighestDriveAndNeverPastZ) {
    VirtualRun plain;
    EXPECT_EQ(count_drives(plain.platform), 3);  // C: alone
    DriveRun a_to_f("ABCDEF");
    a_to_f.p.files.change_directory("B:\\");
    EXPECT_EQ(count_drives(a_to_f.p), 6);
    // Drives are numbered from 0 here, so 1 is B: counting must leave the current drive as it was.
    EXPECT_EQ(a_to_f.p.files.current_drive(), 1);
    // Gaps below Z do not lower the count: it is the place of the highest letter, 26, not the
    // number of drives mapped.
    DriveRun z("Z");
    EXPECT_EQ(count_drives(z.p), 26);
}

TEST(DriveMenu, OffersTheDrivesUpToDAndMarksTheEntryDrive) {
    DriveRun d("ABC");
    d.run.backend.check([](const TextScreen& s) {
        EXPECT_EQ(framed(s, 2), "Enter drive with data files [Return for C]:");
        EXPECT_EQ(row(s, 7, 25, 40), "<1>  A");
        EXPECT_EQ(row(s, 10, 25, 40), "<2>  B");
        EXPECT_EQ(row(s, 13, 25, 40), "<3>  [ C ]");
        EXPECT_EQ(row(s, 16, 25, 40), "<4>  Quit");
    });
    d.choose("q");
}

TEST(DriveMenu, QuitKeysLeaveEverythingAsItWas) {
    for (std::string key : {"4", "5", "Q", "q", "\\"}) {
        DriveRun d("ABC");
        d.p.files.change_directory("C:\\Suite");
        d.choose(key);
        EXPECT_EQ(d.p.files.dos_directory(), "C:\\Suite") << key;
        EXPECT_EQ(row(d.p.screen, 2), "") << key << ": the screen is cleared";
    }
}

TEST(DriveMenu, RefusedKeysBringTheMenuBack) {
    DriveRun d("ABC");
    auto menu_again = [](const TextScreen& s) { EXPECT_EQ(row(s, 13, 25, 40), "<3>  [ C ]"); };
    // No D is mapped, so the letter is refused in either case. Each check stands between two keys
    // and sees the screen the refused one left.
    d.run.backend.type("d").check(menu_again).type("D").check(menu_again).type("7").check(menu_again);
    d.run.backend.press_extended(72).check(menu_again);
    d.choose("q");
    EXPECT_EQ(d.p.files.dos_directory(), "C:\\");
}

TEST(DriveMenu, WithSixDrivesOffersFourAndReturnTakesTheEntryDrive) {
    DriveRun d("ABCDEF");
    d.p.files.change_directory("E:\\");
    d.drive('E').make_folder("Lists");
    d.run.backend.check([](const TextScreen& s) {
        EXPECT_EQ(framed(s, 2), "Enter drive with data files [Return for E]:");
        // An unmarked line has 6 characters and brackets would make it 10. The entry drive E is
        // not among the four offered, so none is marked.
        for (int r : {5, 7, 9, 11}) EXPECT_EQ(row(s, r, 25, 40).size(), 6u) << "row " << r << " unmarked";
        EXPECT_EQ(row(s, 13, 25, 40), "<5>  Quit");
    });
    // The e is refused, as E is not offered; Return then takes E as the entry drive. Were e
    // accepted, Return would choose the root and the directory would end as E:\.
    d.choose("e\rLISTS\r");
    EXPECT_EQ(d.p.files.dos_directory(), "E:\\Lists");
}

TEST(DriveMenu, ADriveThatCannotBeEnteredIsReported) {
    VirtualRun run;  // C: only, as on the terminal
    std::string start = run.platform.files.dos_directory();
    run.backend.type("1").check([](const TextScreen& s) {
        EXPECT_EQ(framed(s, 19), "Drive A is not available.");
        EXPECT_EQ(framed(s, 21), "Either correct this, try another drive, or quit");
        EXPECT_EQ(framed(s, 23), "Press a key to continue");
        EXPECT_EQ(row(s, 13, 25, 40), "<3>  [ C ]");
    });
    // Chosen again, the drive is tried again rather than taken as entered.
    run.backend.press_extended(59).type("1").check(
        [](const TextScreen& s) { EXPECT_EQ(framed(s, 19), "Drive A is not available."); });
    // The blank ends the second message, as the extended key ended the first, and q then quits the
    // menu.
    run.backend.type(" q");
    DirectoryStack stack = init_directory_stack(run.platform);
    run.call([&](Platform& p) { choose_data_directory(p, stack); });
    EXPECT_EQ(run.platform.files.dos_directory(), start);
    // Just the starting directory is there: a drive that could not be entered adds nothing to
    // restore.
    EXPECT_EQ(stack.size(), 1u);
}

TEST(Subdirectory, AnswersAreTakenFromTheDrivesRoot) {
    struct Case {
        std::string answer, directory;
    };
    const Case cases[] = {
        {"", "C:\\"},
        {"WORDS", "C:\\Words"},
        {"\\WORDS", "C:\\Words"},
        {"WORDS\\UNIT1", "C:\\Words\\Unit1"},
        {"words/unit1", "C:\\Words\\Unit1"},
        // Longer than a path of 25 characters, and not cut.
        {"WORDS\\UNIT1\\A_FOLDER_NAME_OF_TWENTY", "C:\\Words\\Unit1\\A_Folder_Name_Of_Twenty"},
    };
    for (const auto& c : cases) {
        DriveRun d("ABC");
        // Starting in Suite shows that answers do not build on the current directory: WORDS must
        // give C:\Words, not C:\Suite\Words.
        d.p.files.change_directory("C:\\Suite");
        d.run.backend.type("\r").check([](const TextScreen& s) {
            EXPECT_EQ(framed(s, 8), "Enter subdirectory of data files:");
            EXPECT_EQ(framed(s, 10), "(Press Return for root subdirectory)");
        });
        d.choose(c.answer + "\r");
        EXPECT_EQ(d.p.files.dos_directory(), c.directory) << c.answer;
    }
}

TEST(Subdirectory, AMissingDirectoryIsReportedAndTheMenuComesBack) {
    DriveRun d("ABC");
    d.p.files.change_directory("C:\\Suite");
    // The 3 picks drive C and the rest answers the subdirectory question. The message shows the
    // path built from the root, not from Suite.
    d.run.backend.type("3MISSING\r").check([](const TextScreen& s) {
        EXPECT_EQ(framed(s, 19), "Unable to locate this directory: C:\\MISSING");
        EXPECT_EQ(framed(s, 21), "Press a key to continue");
    });
    // The key after the message leads back to the drive menu, not to the subdirectory question, so
    // the next answers begin with a drive again.
    d.run.backend.type(" ").check([](const TextScreen& s) { EXPECT_EQ(row(s, 13, 25, 40), "<3>  [ C ]"); });
    d.choose("\rData\r");
    EXPECT_EQ(d.p.files.dos_directory(), "C:\\Data");
}

TEST(DirectoryStack, TheDrillEndsWhereItStartedAndOtherDrivesAsTheyWere) {
    DriveRun d("ABC");
    d.drive('A').make_folder("LISTS");
    d.drive('A').make_folder("OLD");
    ASSERT_TRUE(d.p.files.change_directory("A:\\OLD"));
    ASSERT_TRUE(d.p.files.change_directory("C:\\SUITE"));
    DirectoryStack stack = init_directory_stack(d.p);
    d.run.backend.type("aLISTS\r").type("3DATA\r");
    d.run.call([&](Platform& p) {
        choose_data_directory(p, stack);
        EXPECT_EQ(p.files.dos_directory(), "A:\\LISTS");
        choose_data_directory(p, stack);
    });
    EXPECT_EQ(d.p.files.dos_directory(), "C:\\Data");
    // The first entry is the start. Each choice then added the directory its drive stood in before
    // the change: A:\OLD for the first, C:\Suite for the second.
    EXPECT_EQ(stack, (DirectoryStack{"C:\\Suite", "A:\\OLD", "C:\\Suite"}));
    // Popping sets C to Suite, A to OLD, and last C to Suite again, which makes C current.
    restore_directories(d.p, stack);
    EXPECT_TRUE(stack.empty());
    EXPECT_EQ(d.p.files.dos_directory(), "C:\\Suite");
    EXPECT_EQ(d.p.files.drive_directory('A'), "A:\\OLD");
}

TEST(DirectoryStack, ADirectoryThatHasGoneIsPassedOver) {
    DriveRun d("ABC");
    d.drive('A').make_folder("GONE");
    DirectoryStack stack{"C:\\Suite", "A:\\", "C:\\Data", "A:\\GONE"};
    std::filesystem::remove(d.drive('A').path() + "/GONE");
    restore_directories(d.p, stack);
    EXPECT_EQ(d.p.files.dos_directory(), "C:\\Suite");
    EXPECT_EQ(d.p.files.drive_directory('A'), "A:\\");
    EXPECT_EQ(d.p.files.drive_directory('C'), "C:\\Suite");
}

TEST(NoDataFilesDialog, ChangesDirectoryUntilFilesAreFound) {
    DriveRun d("ABC");
    d.drive('C').write_file("Words/qcjb.dat", "");
    d.drive('C').write_file("Words/QCJC.DAT", "");
    d.drive('C').write_file("Words/QCJA.DAT", "");
    d.run.backend.check([](const TextScreen& s) {
        EXPECT_EQ(row(s, 3, 10, 79), "There are no data files here.  Do you want to:");
        EXPECT_EQ(row(s, 6, 25, 79), "<1>  [ Change drive or directory ]");
        EXPECT_EQ(row(s, 9, 25, 79), "<2>  Quit");
    });
    // Refused answers, then a directory without data files, then one with them.
    d.run.backend.type("x").type("3").type("1").type("\rData\r").type("\r").type("\rWORDS\r");
    DataFileList list;
    DirectoryStack stack = init_directory_stack(d.p);
    bool found = false;
    // The keys run like this: x and 3 are refused, 1 opens the drive menu, Return takes C, and
    // Data holds no matching file. Back in the dialog, Return takes the bracketed first item, and
    // the last keys lead to Words.
    d.run.call([&](Platform& p) { found = no_data_files_dialog(p, list, stack, verb_files); });
    EXPECT_TRUE(found);
    EXPECT_EQ(d.p.files.dos_directory(), "C:\\Words");
    // Sorted here even for the verb drills.
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.at(1).name, "QCJA.DAT");
    // In native order capitals come first, so the small-letter qcjb.dat would stand third, after
    // QCJC.DAT; finding it second proves the sort.
    EXPECT_EQ(list.at(2).name, "QCJB.DAT");
}

TEST(NoDataFilesDialog, QuitAnswersGiveFalse) {
    for (std::string key : {"2", "\\", "Q", "q"}) {
        DriveRun d("ABC");
        d.run.backend.type(key);
        DataFileList list;
        DirectoryStack stack = init_directory_stack(d.p);
        // Starts as true so that a false can come from the dialog alone.
        bool found = true;
        d.run.call([&](Platform& p) { found = no_data_files_dialog(p, list, stack, vocab_files); });
        EXPECT_FALSE(found) << key;
    }
}

}  // namespace
}  // namespace qu
