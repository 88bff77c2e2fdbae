// SPDX-License-Identifier: GPL-3.0-or-later
// A configuration file read as the word-based drills read it, in a folder where a few of
// the names it may give exist.
#include <cstdint>
#include <filesystem>
#include <string>

#include "fuzz/fuzz_input.h"
#include "support/data_files.h"

using namespace qu;

// Writes the fuzzer's bytes as a configuration file and reads it twice, first plainly and then
// with a line-by-line report. Both reads must list the same files in the same order, within the
// limits on entries and text length. The data files are laid out first, so that names in the input
// can match existing files.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A static initialiser runs once per process, so the fixed files are laid out on the first
    // input only; the configuration file is rewritten for each one.
    static const bool folder_laid_out = [] {
        fuzz::write_input("QCJ01.DAT", "hablar, to speak, L1\r\n");
        fuzz::write_input("VOC01.DAT", "-water,el agua\r\n");
        std::filesystem::create_directories(fuzz::input_folder() + "/Lists");
        fuzz::write_input("Lists/QCJ02.DAT", "ser, to be, L1\r\n");
        return true;
    }();
    (void)folder_laid_out;
    fuzz::write_input("Qu_Conju.CFG", fuzz::as_text(data, size));
    fuzz::FuzzPlatform run;
    try {
        DataFileList list;
        const int count = read_config_file(run.platform, "Qu_Conju.CFG", list);
        fuzz::require(count == list.count() && count <= max_data_files, "at most 99 entries, counted");
        for (const auto& entry : list.entries)
            fuzz::require(
                entry.name.size() <= data_file_field_capacity && entry.title.size() <= data_file_field_capacity,
                "names and titles keep at most 35 characters");
        // qu_check's read, each line reported, lists the same files.
        DataFileList reported;
        ConfigRead read;
        read_config_file(run.platform, "Qu_Conju.CFG", reported, &read);
        fuzz::require(reported.count() == count, "the checker's read lists as many files");
        int listed = 0;
        // Positions given to at() start at 1, hence the loop from 1 to count.
        for (int k = 1; k <= count; ++k)
            fuzz::require(reported.at(k).name == list.at(k).name && reported.at(k).title == list.at(k).title,
                          "the checker's read lists the same files");
        // Lines with another outcome may appear in the report; only the listed ones must add up to
        // count.
        for (const auto& line : read.lines) listed += line.outcome == ConfigLineRead::Outcome::listed;
        fuzz::require(listed == count, "each file listed is reported as listed");
        clear_data_files(run.platform, list);
        clear_data_files(run.platform, reported);
    } catch (const ProgramEnd&) {}
    return 0;
}
