// SPDX-License-Identifier: GPL-3.0-or-later
#include "testing/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace qu::testing {

// Creates a uniquely named folder, writes files and subfolders inside it on request, and deletes
// the whole tree on destruction.
TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quintaro-XXXXXX").string();
    // mkdtemp replaces the X's in place, so `pattern` holds the real name afterwards.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

TempFolder::~TempFolder() {
    // Taking an error code keeps remove_all from throwing filesystem errors out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::write_file(const std::string& name, const std::string& content) const {
    std::string file = path_ + "/" + name;
    // The temporary stream closes at the end of this statement, before the path is returned.
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

std::string TempFolder::make_folder(const std::string& name) const {
    std::string folder = path_ + "/" + name;
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace qu::testing
