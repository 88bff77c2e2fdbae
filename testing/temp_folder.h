// SPDX-License-Identifier: GPL-3.0-or-later
// A real folder under the system's temporary directory, removed with everything in it
// when the object goes.
#pragma once

#include <string>

namespace qu::testing {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    // Writes `content` (bytes as given) to `name` inside the folder; returns its path.
    std::string write_file(const std::string& name, const std::string& content) const;
    std::string make_folder(const std::string& name) const;

private:
    std::string path_;
};

}  // namespace qu::testing
