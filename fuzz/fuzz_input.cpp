// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/fuzz_input.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>

namespace qu::fuzz {
namespace {

// Gives the process one scratch folder and the helpers that write inputs and stop on a broken
// check. The folder object makes a randomly named directory when it is constructed and deletes it
// with its contents when it is destroyed. write_input reaches the single instance through
// input_folder, so the first write also makes the folder.
class InputFolder {
public:
    InputFolder() {
        std::random_device random;
        path_ = (std::filesystem::temp_directory_path() / ("quintaro-fuzz-" + std::to_string(random()))).string();
        // create_directory returns false when the name is already taken, so a folder that existed
        // before is not adopted here and later deleted.
        if (!std::filesystem::create_directory(path_)) throw std::runtime_error("cannot make " + path_);
    }
    ~InputFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    InputFolder(const InputFolder&) = delete;
    InputFolder& operator=(const InputFolder&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace

const std::string& input_folder() {
    // The one object that lives across inputs: libFuzzer calls the target again and again
    // in one process, and the folder is made once.
    static const InputFolder folder;
    return folder.path();
}

void write_input(const std::string& name, std::string_view bytes) {
    std::ofstream out(input_folder() + "/" + name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed open and a failed write both leave the stream in a failed state, so one test covers
    // the two.
    if (!out) throw std::runtime_error("cannot write " + name);
}

void require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "broken: %s\n", what);
    // Unlike an exception, abort cannot be caught by a try block in a target.
    std::abort();
}

// The view borrows the buffer and is valid only as long as `data` is.
std::string_view as_text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace qu::fuzz
