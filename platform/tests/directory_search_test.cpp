// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/file_system.h"
#include "testing/program_run.h"

namespace qu {
namespace {

using testing::VirtualRun;

// Files are written under native names, searched for with DOS patterns, and the entries found are
// compared as one string. names() joins them in the order search() returned them and puts a slash
// after whatever is not a regular file, so one comparison covers the match, the order, the DOS
// spelling and the kind of entry. An empty string means that nothing was found.
std::string names(const std::vector<DirectoryEntry>& entries) {
    std::string text;
    for (const auto& e : entries) text += (text.empty() ? "" : " ") + e.name + (e.regular_file ? "" : "/");
    return text;
}

TEST(DirectorySearch, WildcardsMatchEachHalfOfTheName) {
    VirtualRun run;
    for (const char* name :
         {"QCJ.DAT", "QCJ01.DAT", "qcj02.dat", "XQCJ1.DAT", "QCJ01.DAX", "QCJ01.DATA", "QCJ", "QCJ9.DAT.BAK", "notes"})
        run.folder.write_file(name, "");
    run.folder.make_folder("QCJ03.DAT");
    struct Case {
        std::string pattern, expected;
    };
    // A star may stand for nothing, so QCJ*.DAT finds QCJ.DAT; a pattern without a dot finds only
    // names without an extension. The extension starts at the last dot, which is why QCJ9.DAT.BAK
    // answers to *.BAK and not to QCJ*.DAT. QCJ02.DAT comes last because its native name is in
    // small letters.
    const Case cases[] = {
        {"QCJ*.DAT", "QCJ.DAT QCJ01.DAT QCJ03.DAT/ QCJ02.DAT"},
        {"qcj?1.dat", "QCJ01.DAT"},
        {"QCJ*", "QCJ"},
        {"*.BAK", "QCJ9.DAT.BAK"},
        {"Q*.DA?", "QCJ.DAT QCJ01.DAT QCJ01.DAX QCJ03.DAT/ QCJ02.DAT"},
        {"NOTES", "NOTES"},
        {"none*.*", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(names(run.platform.files.search(c.pattern)), c.expected) << c.pattern;
}

TEST(DirectorySearch, OrderFollowsNativeNamesAndDotEntriesNeverShow) {
    VirtualRun run;
    for (const char* name : {"b2", "a1", "B1", ".hidden", "A2"}) run.folder.write_file(name, "");
    run.folder.make_folder("sub");
    run.folder.write_file("sub/inner", "");
    // Sorting happens on the native bytes, capitals before small letters, and the names are
    // capitalised afterwards: A2 B1 a1 b2 becomes A2 B1 A1 B2.
    EXPECT_EQ(names(run.platform.files.search("*.*")), ".HIDDEN A2 B1 A1 B2 SUB/");
    EXPECT_EQ(names(run.platform.files.search("SUB\\*")), "INNER");
    EXPECT_EQ(names(run.platform.files.search("missing\\*")), "");
}

TEST(DirectorySearch, NamesBecomeCodePage437OrAreLeftOutWhenNoDosNameReachesThem) {
    VirtualRun run;
    run.folder.write_file("voca\xC3\xB1o.dat", "");    // vocaño: ñ has a code and a capital
    run.folder.write_file("VOC\xC3\xA1.DAT", "");      // VOCá: á has no capital of its own
    run.folder.write_file("VOC\xE6\x97\xA5.DAT", "");  // a character without a code
    run.folder.write_file("VOC\xE1.DAT", "");          // Latin-1, not UTF-8
    run.folder.write_file("VOC\x01.DAT", "");          // a control code
    run.folder.write_file("VOC\\1.DAT", "");           // "\" separates DOS path components
    // The first two files are found, the other four left out. The ñ turns into its capital, code
    // A5, while á keeps its small code A0.
    EXPECT_EQ(names(run.platform.files.search("VOC*.DAT")), "VOC\xA0.DAT VOCA\xA5O.DAT");
    // The code page 437 name leads back to the native file.
    EXPECT_EQ(run.platform.files.resolve("VOCA\xA5O.DAT"), run.folder.path() + "/voca\xC3\xB1o.dat");
}

}  // namespace
}  // namespace qu
