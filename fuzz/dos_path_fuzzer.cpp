// SPDX-License-Identifier: GPL-3.0-or-later
// A DOS path typed by the learner or read from a configuration file, resolved against
// the drives: C: the whole file system, A: and B: folders of the fuzzer's own. The input
// is one path per line; each is tried as a directory to change to, a file to find, a
// pattern to search and a program to start.
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "fuzz/fuzz_input.h"
#include "platform/file_system.h"

using namespace qu;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool folders_laid_out = [] {
        std::filesystem::create_directories(fuzz::input_folder() + "/Own/Lists");
        std::filesystem::create_directories(fuzz::input_folder() + "/Shipped");
        fuzz::write_input("Own/Lists/VOC01.DAT", "-water,el agua\r\n");
        fuzz::write_input("Shipped/QCJ01.DAT", "hablar, to speak, L1\r\n");
        return true;
    }();
    (void)folders_laid_out;
    FileSystem files(fuzz::input_folder());
    files.map_drive('A', fuzz::input_folder() + "/Own");
    files.map_drive('B', fuzz::input_folder() + "/Shipped");
    std::string_view rest = fuzz::as_text(data, size);
    // A few paths per input: each search may read a whole directory.
    for (int paths = 0; paths < 8 && !rest.empty(); ++paths) {
        const std::size_t end = rest.find('\n');
        const std::string path(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);

        const std::string before = files.dos_directory();
        if (!files.change_directory(path))
            fuzz::require(files.dos_directory() == before, "a refused change of directory changes nothing");
        fuzz::require(files.dos_directory().size() >= 2 && files.dos_directory()[1] == ':',
                      "the directory is named with its drive");
        files.resolve(path);
        files.can_open_for_reading(path);
        for (const auto& found : files.search(path))
            fuzz::require(!found.name.empty() && found.name != "." && found.name != "..",
                          "a search finds named entries, never . or ..");
        try {
            files.program_path(path);
        } catch (const std::invalid_argument&) {
            fuzz::require(path.empty(), "only an empty program name is refused");
        }
    }
    return 0;
}
