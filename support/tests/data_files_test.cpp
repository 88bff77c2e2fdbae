// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "support/data_files.h"
#include "testing/program_run.h"

namespace qu {
namespace {

using testing::VirtualRun;

// "name|title" per entry, separated by blanks.
std::string entries(const DataFileList& list) {
    std::string text;
    for (const auto& e : list.entries) text += (text.empty() ? "" : " ") + e.name + "|" + e.title;
    return text;
}

std::string names(const DataFileList& list) {
    std::string text;
    for (const auto& e : list.entries) text += (text.empty() ? "" : " ") + e.name;
    return text;
}

// 26 letters and 9 digits make the 35 characters an entry's name can hold. The longer name in the
// next test is cut to this before its file is looked for, so a file of this name gets it listed.
const std::string name_35 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345678";

TEST(ConfigFile, LinesGiveNamesAndTitlesOfExistingFiles) {
    struct Case {
        std::string lines, expected;
    };
    // The first comma alone splits a line, so a title may hold more; without a comma the name
    // serves as the title. An empty name drops the line, and a last line without a line end still
    // counts. The byte 1A ends the reading, as in DOS text files.
    const Case cases[] = {
        {"QCJ01.DAT,Regular verbs, part 1\r\n", "QCJ01.DAT|Regular verbs, part 1"},
        {"QCJ01.DAT\r\n", "QCJ01.DAT|QCJ01.DAT"},
        {name_35 + "9ABCD\r\n", name_35 + "|" + name_35},
        {",Leading comma\r\nQCJ02.DAT,Two", "QCJ02.DAT|Two"},
        {"\r\n\r\nqcj02.dat,lower case\r\n\r\nSUB\\QCJ05.DAT,In a folder\r\n",
         "qcj02.dat|lower case SUB\\QCJ05.DAT|In a folder"},
        // Blanks are kept, wildcards and folders name no data file.
        {"QCJ01.DAT ,blank\r\nQCJ0?.DAT,wild\r\nQCJ*.DAT\r\nSUB,folder\r\nMISSING.DAT\r\n", ""},
        {"QCJ01.DAT,before the end\r\n\x1AQCJ02.DAT,after it\r\n", "QCJ01.DAT|before the end"},
    };
    for (const auto& c : cases) {
        VirtualRun run;
        for (const std::string& name : {std::string("QCJ01.DAT"), std::string("QCJ02.DAT"), name_35})
            run.folder.write_file(name, "");
        run.folder.make_folder("SUB");
        run.folder.write_file("SUB/QCJ05.DAT", "");
        // Written in small letters and asked for in another case below, so the file must be found
        // whatever the case.
        run.folder.write_file("qu_conju.cfg", c.lines);
        DataFileList list;
        int count = read_config_file(run.platform, "Qu_Conju.CFG", list);
        EXPECT_EQ(entries(list), c.expected) << c.lines;
        EXPECT_EQ(count, list.count());
    }
}

TEST(ConfigFile, ReadsTheFirst99NonEmptyLines) {
    VirtualRun run;
    run.folder.write_file("QCJ01.DAT", "");
    std::string lines;
    // An empty line follows every third entry. If those counted towards the 99, the reading would
    // stop at entry 75.
    for (int i = 1; i <= 150; ++i) lines += "QCJ01.DAT," + std::to_string(i) + "\r\n" + (i % 3 ? "" : "\r\n");
    run.folder.write_file("Qu_Conju.CFG", lines);
    DataFileList list;
    ASSERT_EQ(read_config_file(run.platform, "Qu_Conju.CFG", list), 99);
    EXPECT_EQ(list.at(1).title, "1");
    EXPECT_EQ(list.at(99).title, "99");
}

// What a checker sees of the reading: each line with an entry, its place and what became
// of it, and where the drills stop reading.
TEST(ConfigFile, ReportsEachLineItReadAndWhereItStopped) {
    VirtualRun run;
    run.folder.write_file("QCJ01.DAT", "");
    std::string lines = "QCJ01.DAT,One\r\n\r\nMISSING.DAT,Gone\r\n";
    for (int i = 3; i <= 99; ++i) lines += "QCJ01.DAT," + std::to_string(i) + "\r\n";
    run.folder.write_file("Qu_Conju.CFG", lines + "\r\nQCJ01.DAT,beyond\r\n");
    DataFileList list;
    ConfigRead read;
    ASSERT_EQ(read_config_file(run.platform, "Qu_Conju.CFG", list, &read), 98);
    ASSERT_EQ(read.lines.size(), 99u);
    EXPECT_EQ(read.lines[0].line, 1);
    EXPECT_EQ(read.lines[0].outcome, ConfigLineRead::Outcome::listed);
    EXPECT_EQ(read.lines[1].line, 3);
    EXPECT_EQ(read.lines[1].entry.name, "MISSING.DAT");
    EXPECT_EQ(read.lines[1].outcome, ConfigLineRead::Outcome::missing);
    EXPECT_EQ(read.ignored_from, 102);
}

TEST(ConfigFile, EntriesAreChargedToTheMemoryBudget) {
    VirtualRun run;
    run.folder.write_file("QCJ01.DAT", "");
    run.folder.write_file("QCJ02.DAT", "");
    run.folder.write_file("Qu_Conju.CFG", "MISSING.DAT\r\nQCJ01.DAT\r\nQCJ02.DAT\r\nQCJ01.DAT,no room\r\n");
    std::size_t entry = record_size(RecordKind::data_file_entry);
    // Room for three entries; the odd byte shows that a remainder smaller than an entry admits no
    // fourth. The missing entry keeps its room until the lines are read, or the last line would
    // have fitted.
    std::size_t budget = 3 * entry + 1;
    run.platform.memory.set_free_bytes(budget);
    DataFileList list;
    // Three entries fit; the missing one is dropped and its memory given back.
    EXPECT_EQ(read_config_file(run.platform, "Qu_Conju.CFG", list), 2);
    EXPECT_EQ(names(list), "QCJ01.DAT QCJ02.DAT");
    // One entry and a byte are left. The second reading needs the former two back, or just
    // MISSING.DAT would fit and nothing would be listed.
    EXPECT_EQ(run.platform.memory.largest_free_block(), budget - 2 * entry);
    // Rebuilding the list gives the former entries back first.
    EXPECT_EQ(read_config_file(run.platform, "Qu_Conju.CFG", list), 2);
    clear_data_files(run.platform, list);
    EXPECT_EQ(run.platform.memory.largest_free_block(), budget);
}

TEST(ConfigFile, AbsentOrUnopenableCountsAsNone) {
    VirtualRun run;
    run.folder.write_file("QCJ01.DAT", "");
    DataFileList list;
    EXPECT_EQ(read_config_file(run.platform, "Qu_Conju.CFG", list), 0);
    run.folder.make_folder("QU_CONJU.CFG");
    EXPECT_EQ(read_config_file(run.platform, "Qu_Conju.CFG", list), 0);
    EXPECT_EQ(list.count(), 0);
}

// A configuration file lists the files of its own folder and those below it; an entry
// that leads anywhere else is dropped as if its file were missing.
TEST(ConfigFile, EntriesLeadingOutOfItsFolderAreDropped) {
    VirtualRun run;
    run.folder.write_file("QCJ01.DAT", "");
    // The folder named ~ really exists and gets a file, so its entry below can be dropped for its
    // name alone.
    for (const char* folder : {"SUB", "SUB/UNIT1", "SUB/~"}) run.folder.make_folder(folder);
    run.folder.write_file("SUB/QCJ05.DAT", "");
    run.folder.write_file("SUB/UNIT1/VOC01.DAT", "");
    run.folder.write_file("SUB/~/QCJ06.DAT", "");
    ASSERT_TRUE(run.platform.files.change_directory("SUB"));
    std::string dos_folder = run.folder.path();
    std::replace(dos_folder.begin(), dos_folder.end(), '/', '\\');
    const std::string kept = "QCJ05.DAT UNIT1\\VOC01.DAT unit1/voc01.dat";
    // The first three entries stay. The others are judged by their form, not by where they lead:
    // the one through UNIT1 and back and the one with the full path of SUB both reach a file in
    // SUB, yet are dropped.
    const std::string config =
        "QCJ05.DAT\r\nUNIT1\\VOC01.DAT\r\nunit1/voc01.dat\r\n"
        "..\\QCJ01.DAT\r\nUNIT1\\..\\QCJ05.DAT\r\nUNIT1/../../QCJ01.DAT\r\n"
        "C:" +
        dos_folder + "\\QCJ01.DAT\r\nc:QCJ05.DAT\r\n" + dos_folder + "\\SUB\\QCJ05.DAT\r\n" + run.folder.path() +
        "/QCJ01.DAT\r\n"
        "~\\QCJ06.DAT\r\n";
    run.folder.write_file("SUB/Qu_Conju.CFG", config);
    DataFileList list;
    read_config_file(run.platform, "Qu_Conju.CFG", list);
    EXPECT_EQ(names(list), kept);

    struct Case {
        std::string name;
        bool leaves;
    };
    // Two dots or a ~ count just as a whole part of the path, so ..C and ~QCJ.DAT stay; a colon
    // counts after a letter, so 1:X stays.
    const Case cases[] = {
        {"QCJ01.DAT", false}, {"UNIT1\\VOC01.DAT", false},
        {"A.B\\..C", false},  {"~QCJ.DAT", false},
        {"1:X", false},       {"..", true},
        {"A\\..", true},      {"C:", true},
        {"z:X", true},        {"\\X", true},
        {"/X", true},         {"~", true},
        {"~/X", true},
    };
    for (const auto& c : cases) EXPECT_EQ(entry_leaving_folder(c.name).has_value(), c.leaves) << c.name;
}

TEST(DataFileListing, TakesRegularFilesWithThePrefixAndTheDatExtension) {
    VirtualRun run;
    // The bare prefix is enough, and qcj03 is listed in capitals. The name of 40 characters is
    // left out, not cut to 35 as in a configuration file.
    for (const char* name : {"QCJ.DAT", "QCJ01.DAT", "qcj03.dat", "XQCJ1.DAT", "QCJ01.DAX", "QCJ01.DATA", "QCJ.X.DAT",
                             "VOC01.DAT", "QCJ_a_name_much_longer_than_an_entry.DAT"})
        run.folder.write_file(name, "");
    run.folder.make_folder("QCJ02.DAT");
    DataFileList list;
    EXPECT_EQ(list_data_files(run.platform, list, "QCJ"), 3);
    EXPECT_EQ(entries(list), "QCJ.DAT|QCJ.DAT QCJ01.DAT|QCJ01.DAT QCJ03.DAT|QCJ03.DAT");
}

TEST(DataFileListing, OfManyFilesTakesTheFirst99InNameOrder) {
    VirtualRun run;
    std::vector<int> numbers(120);
    for (int i = 0; i < 120; ++i) numbers[i] = i + 1;
    // The shuffle keeps the order of creation from matching the name order, so the listing cannot
    // lean on it.
    std::shuffle(numbers.begin(), numbers.end(), std::mt19937(7));
    // Padded to three digits, 7 giving VOC007.DAT, so name order is also number order.
    for (int n : numbers)
        run.folder.write_file("VOC" + std::string(n < 10 ? "00" : n < 100 ? "0" : "") + std::to_string(n) + ".DAT", "");
    DataFileList list;
    ASSERT_EQ(list_data_files(run.platform, list, "VOC"), 99);
    EXPECT_EQ(list.at(1).name, "VOC001.DAT");
    EXPECT_EQ(list.at(99).name, "VOC099.DAT");
}

TEST(FindDataFiles, ConfigFirstThenTheListingSortedWhenTheFamilySaysSo) {
    VirtualRun run;
    for (const char* name : {"QCJB.DAT", "qcja.dat", "VOC2.DAT", "VOC10.DAT", "vocb.dat", "VOCA.DAT"})
        run.folder.write_file(name, "");
    DataFileList list;
    // Native order puts capitals first; the sort compares the names as listed.
    EXPECT_EQ(find_data_files(run.platform, verb_files, list), 2);
    EXPECT_EQ(names(list), "QCJB.DAT QCJA.DAT");
    // VOC10 comes before VOC2 because the names are compared as text, where 1 sorts before 2.
    EXPECT_EQ(find_data_files(run.platform, vocab_files, list), 4);
    EXPECT_EQ(names(list), "VOC10.DAT VOC2.DAT VOCA.DAT VOCB.DAT");

    run.folder.write_file("QU_PALAB.CFG", "VOC2.DAT,Second\r\nVOC10.DAT,Tenth\r\n");
    // The configuration's own order stays, VOC2 first, although this family's listing is sorted.
    EXPECT_EQ(find_data_files(run.platform, vocab_files, list), 2);
    EXPECT_EQ(names(list), "VOC2.DAT VOC10.DAT");
    // A configuration whose files are all missing counts as none, so the listing steps in and
    // gives 4.
    run.folder.write_file("QU_PALAB.CFG", "GONE.DAT\r\n");
    EXPECT_EQ(find_data_files(run.platform, vocab_files, list), 4);
}

TEST(SortDataFiles, ComparesByCode) {
    // The dot has a lower code than 0, so QCJ1.DAT precedes QCJ10.DAT. A5 is 165 as an unsigned
    // byte and follows Z at 90; taken as signed it would come first.
    DataFileList list{
        {{"QCJ2.DAT", "a"}, {"QCJ10.DAT", "b"}, {"QCJ1.DAT", "c"}, {"QCJ\xA5.DAT", "d"}, {"QCJZ.DAT", "e"}}};
    sort_data_files(list);
    EXPECT_EQ(names(list), "QCJ1.DAT QCJ10.DAT QCJ2.DAT QCJZ.DAT QCJ\xA5.DAT");
}

}  // namespace
}  // namespace qu
