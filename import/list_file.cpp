// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/list_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

namespace qu::import {
namespace fs = std::filesystem;
namespace {

// Writes the list to a temporary file first and gives it the final name when all bytes are out.
// open_temporary makes that file, and write_list_file fills and closes it, then renames or links
// it, removing it on the failures it handles. Closer closes the file if it is still held when its
// owner goes.
struct Closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// A new file beside `path`, opened for writing; its name in `temporary`.
std::unique_ptr<std::FILE, Closer> open_temporary(const fs::path& path, fs::path& temporary, std::string& error) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = path;
        // For VOC01.DAT the first try is .VOC01.DAT.qu_import-0. Staying in the same folder lets
        // the file be renamed or linked into place.
        temporary.replace_filename("." + path.filename().string() + ".qu_import-" + std::to_string(attempt));
        // The "x" makes fopen fail when the name exists, so a file already there is not
        // overwritten and the next number is tried.
        if (std::FILE* file = std::fopen(temporary.c_str(), "wbx")) return std::unique_ptr<std::FILE, Closer>(file);
        if (errno != EEXIST) break;
    }
    error = std::strerror(errno);
    return nullptr;
}

}  // namespace

WriteOutcome write_list_file(const std::string& path, const std::string& text, bool replace, std::string& error) {
    std::error_code code;
    // symlink_status does not follow a link, so a link that leads nowhere also counts as existing.
    if (!replace && fs::exists(fs::symlink_status(path, code))) return WriteOutcome::exists;
    fs::path temporary;
    auto file = open_temporary(fs::path(path), temporary, error);
    if (!file) return WriteOutcome::failed;
    const bool wrote = std::fwrite(text.data(), 1, text.size(), file.get()) == text.size();
    // Kept now because fclose may change errno.
    const int write_error = errno;
    // fclose writes out what is still buffered, so its failure counts as a failed write. release()
    // keeps Closer from closing the file twice.
    const bool closed = std::fclose(file.release()) == 0;
    if (!wrote || !closed) {
        error = std::strerror(wrote ? errno : write_error);
        fs::remove(temporary, code);
        return WriteOutcome::failed;
    }
    if (replace) {
        fs::rename(temporary, path, code);
    } else {
        // A link fails when the name exists, so a file made meanwhile is never replaced.
        fs::create_hard_link(temporary, path, code);
        std::error_code ignored;
        if (code == std::errc::file_exists || (code && fs::exists(fs::symlink_status(path, ignored)))) {
            fs::remove(temporary, ignored);
            return WriteOutcome::exists;
        }
        if (code) {
            code.clear();
            fs::rename(temporary, path, code);  // a file system without hard links
        } else {
            // The link gave the same file a second name; taking away the first leaves the list at
            // `path`.
            fs::remove(temporary, ignored);
        }
    }
    if (code) {
        // Read before the next line, which sets `code` anew.
        error = code.message();
        fs::remove(temporary, code);
        return WriteOutcome::failed;
    }
    return WriteOutcome::written;
}

}  // namespace qu::import
