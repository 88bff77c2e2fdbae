// SPDX-License-Identifier: GPL-3.0-or-later
// A configuration file saved in UTF-8 gives its titles in code page 437, counted in letters.
#include <string>

#include <gtest/gtest.h>

#include "support/data_files.h"
#include "testing/program_run.h"

namespace qu {
namespace {

TEST(ConfigFileEncodings, Utf8TitlesAreConvertedBeforeTheyAreCut) {
    testing::VirtualRun run;
    run.folder.write_file("VOC01.DAT", "sun,el sol\r\n");
    run.folder.write_file("VOC02.DAT", "sun,el sol\r\n");
    // 35 letters, eleven of them accented: 46 bytes in UTF-8.
    const std::string title_utf8 = "Días y años: canción, océano, ñúíóé";
    const std::string title_cp437 =
        "D\xA1"
        "as y a\xA4"
        "os: canci\xA2"
        "n, oc\x82"
        "ano, \xA4\xA3\xA1\xA2\x82";
    ASSERT_EQ(title_cp437.size(), data_file_field_capacity);
    run.folder.write_file("Qu_PALAB.CFG", "VOC01.DAT," + title_utf8 + "\nVOC02.DAT,Más\n");
    DataFileList list;
    ASSERT_EQ(read_config_file(run.platform, "Qu_PALAB.CFG", list), 2);
    EXPECT_EQ(list.at(1).title, title_cp437);
    EXPECT_EQ(list.at(2).title, "M\xA0s");
}

}  // namespace
}  // namespace qu
