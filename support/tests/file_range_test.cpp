// SPDX-License-Identifier: GPL-3.0-or-later
// The file range screen with 7 and with 12 files: typed numbers, arrow keys, the
// exchange of a high below the low, and the screen itself.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "platform/keys.h"
#include "support/file_range.h"
#include "testing/program_run.h"

namespace qu {
namespace {

using testing::row;
using testing::VirtualRun;

DataFileList numbered_files(int count) {
    DataFileList list;
    for (int i = 1; i <= count; ++i)
        list.entries.push_back({"VOC" + std::to_string(i) + ".DAT", "Words " + std::to_string(i)});
    return list;
}

// Keys: 'U' is Up, 'D' is Down, everything else as typed.
void script(VirtualRun& run, const std::string& keys) {
    for (char k : keys) {
        if (k == 'U')
            run.backend.press_extended(key::scan::up);
        else if (k == 'D')
            run.backend.press_extended(key::scan::down);
        else
            run.backend.type(std::string(1, k));
    }
}

std::pair<int, int> choose(int files, const std::string& keys) {
    VirtualRun run;
    script(run, keys);
    const DataFileList list = numbered_files(files);
    int low = 1;
    int high = files;
    run.call([&](Platform& p) { choose_file_range(p, list, low, high); });
    return {low, high};
}

TEST(ChooseFileRange, TypedNumbersAndArrowsChooseTheRange) {
    struct Case {
        int files;
        std::string keys;
        int low, high;
    } cases[] = {
        {7, "3\r", 3, 7},                              // one digit ends the low step; Return keeps the high
        {7, "\r\r", 1, 7},     {7, "U\rD\r", 1, 7},    // Up on the first and Down on the last change nothing
        {7, "DD\rUU\r", 3, 5}, {7, "5UUUUU\r", 5, 5},  // the high's arrows stop at the chosen low
        {7, "52", 2, 5},                               // a typed high below the low: exchanged
        {7, "9\r", 1, 7},                              // out of range: the arrow choice stands
        {7, "0U\r", 1, 6},     {7, "x4x4", 4, 4},      // other keys are ignored
        {12, "03\r", 3, 12},                           // two digits end the step; Return for the high
        {12, "3\r\r", 3, 12},  {12, "45\r", 1, 12},    // 45 is past the last file
        {12, "D11\r", 11, 12},                         // typed digits replace the arrow choice
        {12, "1D1\r", 11, 12},                         // digits before and after an arrow count together
        {12, "1004", 4, 10},   {12, "\rUUU\r", 1, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.files) + " files, keys \"" + c.keys + "\"");
        EXPECT_EQ(choose(c.files, c.keys), std::make_pair(c.low, c.high));
    }
}

TEST(ChooseFileRange, SevenFilesScreen) {
    VirtualRun run;
    const DataFileList list = numbered_files(7);
    int low = 1;
    int high = 7;
    run.backend.check([](const TextScreen& s) {
        EXPECT_EQ(row(s, 3, 2, 79), std::string(21, ' ') + "There are 7 vocabulary files here.");
        EXPECT_EQ(row(s, 4, 2, 79), std::string(18, ' ') + "Set the file range desired for the test.");
        EXPECT_EQ(row(s, 6, 2, 79),
                  std::string(8, ' ') + "Enter numbers or use the arrow keys to go through the list,");
        EXPECT_EQ(row(s, 7, 2, 79), std::string(20, ' ') + "pressing Return to make your choice.");
        EXPECT_EQ(row(s, 9, 2, 79), std::string(28, ' ') + "First choose lowest.");
        EXPECT_EQ(row(s, 12, 21, 79), "==> <1>  Words 1");
        EXPECT_EQ(row(s, 15, 21, 79), "    <7>  Words 7");
    });
    run.backend.type("3").check([](const TextScreen& s) {
        EXPECT_EQ(row(s, 9, 2, 79), std::string(28, ' ') + "Now choose highest.");
        EXPECT_EQ(row(s, 12, 21, 79), "    <3>  Words 3");
        EXPECT_EQ(row(s, 15, 21, 79), "==> <7>  Words 7");
        EXPECT_EQ(row(s, 19, 2, 79), "");
    });
    run.backend.press_extended(key::scan::up).check([](const TextScreen& s) {
        EXPECT_EQ(row(s, 15, 21, 79), "==> <6>  Words 6");
    });
    run.backend.type("\r");
    run.call([&](Platform& p) { choose_file_range(p, list, low, high); });
    EXPECT_EQ(low, 3);
    EXPECT_EQ(high, 6);
}

TEST(ChooseFileRange, TwelveFilesTakeTwoDigits) {
    VirtualRun run;
    DataFileList list = numbered_files(12);
    list.entries[11].title = "A much longer title, of 35 letters";
    int low = 1;
    int high = 12;
    run.backend.check([](const TextScreen& s) {
        EXPECT_EQ(row(s, 3, 2, 79), std::string(20, ' ') + "There are 12 vocabulary files here.");
        EXPECT_EQ(row(s, 12, 21, 79), "==> < 1>  Words 1");
        EXPECT_EQ(row(s, 15, 21, 79), "    <12>  A much longer title, of 35 letters");
    });
    run.backend.type("4").check([](const TextScreen& s) {
        EXPECT_EQ(row(s, 19, 2, 79), std::string(37, ' ') + "4");  // the digits typed so far
        EXPECT_EQ(row(s, 12, 21, 79), "==> < 1>  Words 1");
    });
    run.backend.type("5").check([](const TextScreen& s) {
        // 45 is past the list: the step ends with the arrow choice.
        EXPECT_EQ(row(s, 19, 2, 79), "");
        EXPECT_EQ(row(s, 12, 21, 79), "    < 1>  Words 1");
    });
    run.backend.type("0").check([](const TextScreen& s) { EXPECT_EQ(row(s, 19, 2, 79), std::string(37, ' ') + "0"); });
    run.backend.type("3");
    run.call([&](Platform& p) { choose_file_range(p, list, low, high); });
    EXPECT_EQ(low, 1);
    EXPECT_EQ(high, 3);
    // The redrawn line leaves nothing of the longer title behind.
    EXPECT_EQ(row(run.platform.screen, 15, 21, 79), "==> < 3>  Words 3");
    EXPECT_EQ(row(run.platform.screen, 19, 2, 79), "");
}

TEST(ChooseFileRange, NoFilesAsksNothing) {
    VirtualRun run;
    const DataFileList list;
    int low = 1;
    int high = 0;
    run.call([&](Platform& p) { choose_file_range(p, list, low, high); });
    EXPECT_EQ(low, 1);
    EXPECT_EQ(high, 0);
    EXPECT_EQ(row(run.platform.screen, 3, 2, 79), "");
}

}  // namespace
}  // namespace qu
