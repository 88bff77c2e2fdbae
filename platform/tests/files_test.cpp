// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "platform/files.h"
#include "platform/text_encoding.h"
#include "testing/program_run.h"
#include "testing/skip.h"

namespace qu {
namespace {

using testing::VirtualRun;

TEST(FileSystem, NamesMatchIgnoringCaseAndProgramsMapToNativeNames) {
    VirtualRun run;
    run.folder.write_file("Qu_Conju.CFG", "x");
    run.folder.write_file("qu_seman", "");
    run.folder.make_folder("WORDS");
    auto& files = run.platform.files;
    EXPECT_EQ(files.resolve("QU_CONJU.CFG"), run.folder.path() + "/Qu_Conju.CFG");
    EXPECT_EQ(files.resolve("words"), run.folder.path() + "/WORDS");
    EXPECT_EQ(files.resolve("words\\"), run.folder.path() + "/WORDS");
    EXPECT_EQ(files.resolve("missing.dat"), std::nullopt);
    EXPECT_EQ(files.program_path("QU_SEMAN.EXE"), run.folder.path() + "/qu_seman");
    EXPECT_EQ(files.program_path("QU_CALEN.EXE"), run.folder.path() + "/qu_calen");
    EXPECT_TRUE(files.can_open_for_reading("Qu_Seman.exe"));
    EXPECT_TRUE(files.can_open_for_reading("qu_conju.cfg"));
    EXPECT_FALSE(files.can_open_for_reading("WORDS"));
}

TEST(FileSystem, ProgramPathOfAnEmptyNameIsRefused) {
    VirtualRun run;
    EXPECT_THROW(run.platform.files.program_path(""), std::invalid_argument);
}

TEST(TextFile, LinesEndAtCrLfAreCutAt255AndStopAtCtrlZ) {
    VirtualRun run;
    std::string long_line(300, 'x');
    run.folder.write_file("T.DAT", "one\r\n\r\n" + long_line +
                                       "\r\ntwo\nthree\x1A"
                                       "after\r\n");
    auto file = TextFile::open(run.platform, "t.dat");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->read_line(), "one");
    EXPECT_EQ(file->read_line(), "");
    EXPECT_EQ(file->read_line(), std::string(255, 'x'));
    EXPECT_EQ(file->read_line(), "two");
    EXPECT_EQ(file->read_line(), "three");
    EXPECT_TRUE(file->at_end());
    EXPECT_EQ(file->read_line(), std::nullopt);
    EXPECT_EQ(file->read_char(), std::nullopt);
}

TEST(TextFile, LastLineWithoutLineEndAndCharacters) {
    VirtualRun run;
    run.folder.write_file("a.dat", "ab\r\nsun");
    auto file = TextFile::open(run.platform, "A.DAT");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->read_char(), 'a');
    EXPECT_EQ(file->read_line(), "b");
    EXPECT_EQ(file->read_line(), "sun");
    EXPECT_TRUE(file->at_end());
    EXPECT_FALSE(TextFile::open(run.platform, "missing.dat"));
    run.folder.make_folder("DIR.DAT");
    EXPECT_FALSE(TextFile::open(run.platform, "DIR.DAT"));
}

// Opening a FIFO for reading waits for a writer: the type must be checked first, or a
// FIFO named like the launcher would hang every drill's ending.
TEST(FileSystem, FifosAndFoldersAreNotReadableFiles) {
    VirtualRun run;
    ASSERT_EQ(::mkfifo((run.folder.path() + "/qu_lanza").c_str(), 0600), 0);
    run.folder.make_folder("Folder.DAT");
    auto& files = run.platform.files;
    EXPECT_FALSE(files.can_open_for_reading(files.program_path("QU_LANZA.EXE")));
    EXPECT_FALSE(TextFile::open(run.platform, "QU_LANZA"));
    EXPECT_FALSE(files.can_open_for_reading("FOLDER.DAT"));
}

// A UTF-8 file is read as code page 437 whichever line ends it uses.
TEST(TextFile, Utf8FilesAreReadAsCodePage437WithAnyLineEnd) {
    for (const std::string line_end : {"\r\n", "\n", "\r"}) {
        VirtualRun run;
        run.folder.write_file("U.DAT",
                              "\xEF\xBB\xBF"
                              "uno" +
                                  line_end +
                                  "ma\xC3\xB1"
                                  "ana" +
                                  line_end + line_end + "fin");
        auto file = TextFile::open(run.platform, "U.DAT");
        ASSERT_TRUE(file);
        EXPECT_EQ(file->read_char(), 'u') << "after a byte-order mark";
        EXPECT_EQ(file->read_line(), "no");
        EXPECT_EQ(file->read_line(),
                  "ma\xA4"
                  "ana");
        EXPECT_EQ(file->read_line(), "");
        EXPECT_EQ(file->read_line(), "fin");
        EXPECT_TRUE(file->at_end());
    }
}

// The readers name the place of what they read by the file's line number, which every
// line end counts once, and the length a line had before its cut.
TEST(TextFile, CountsLinesOfEveryLineEndAndKeepsTheLengthBeforeTheCut) {
    VirtualRun run;
    run.folder.write_file("L.DAT", "a\r\nb\nc\rd\r\n" + std::string(300, 'x') + "\r\ne");
    auto file = TextFile::open(run.platform, "L.DAT");
    ASSERT_TRUE(file);
    for (int line = 1; line <= 4; ++line) {
        EXPECT_EQ(file->line_number(), line);
        file->read_line();
    }
    EXPECT_EQ(file->read_line(), std::string(255, 'x'));
    EXPECT_EQ(file->last_line_length(), 300u);
    EXPECT_EQ(file->read_char(), 'e');
    EXPECT_EQ(file->line_number(), 6);
}

// The file is read a chunk at a time: a letter whose bytes the end of a chunk parts reads
// whole, and the encoding the first chunk shows holds for the whole file.
TEST(TextFile, ReadsChunkByChunkWithLettersAcrossTheirEdge) {
    VirtualRun run;
    std::string text =
        "ma\xC3\xB1"
        "ana\r\n";
    while (text.size() + 102 < text_chunk_size - 1) text += std::string(100, 'x') + "\r\n";
    text += std::string(text_chunk_size - 3 - text.size(), 'x') + "\r\n";
    text +=
        "\xC3\xB1"
        "y\r\nlast";  // the ñ begins on the chunk's last byte
    run.folder.write_file("C.DAT", text);
    auto file = TextFile::open(run.platform, "C.DAT");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->read_line(),
              "ma\xA4"
              "ana");
    int lines = 1;
    std::string line = "x";
    for (; line.starts_with('x'); ++lines) line = file->read_line().value_or("");
    EXPECT_EQ(line, "\xA4y");
    EXPECT_EQ(file->read_line(), "last");
    EXPECT_EQ(file->line_number(), lines + 1);
}

// A file the program cannot read is passed over like one it cannot open.
TEST(TextFile, AFileWhoseFirstReadFailsReadsAsEmpty) {
    // Reading this file fails with an input/output error on Linux.
    VirtualRun run;
    auto file = TextFile::open(run.platform, "/proc/self/mem");
    if (!file) QU_SKIP_UNLESS_CI("no file here whose reading fails");
    EXPECT_TRUE(file->at_end());
    EXPECT_EQ(file->read_line(), std::nullopt);
}

}  // namespace
}  // namespace qu
