// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/native_files.h"

#include <cstdint>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/cp437.h"

namespace qu::native {

// Wraps file tests, opening and name conversion for native paths. The three tests share one stat
// helper, and open_regular_file starts from the last of them, then checks the type again on the
// descriptor it got.
std::string join(const std::string& folder, const std::string& name) {
    return folder == "/" ? "/" + name : folder + "/" + name;
}

namespace {

// stat follows symbolic links, so a link has its target's type and a dangling one counts as
// absent, as does a path that stat fails on for another reason.
std::optional<mode_t> file_type(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return st.st_mode & S_IFMT;
}

}  // namespace

bool exists(const std::string& path) { return file_type(path).has_value(); }

bool is_directory(const std::string& path) { return file_type(path) == S_IFDIR; }

bool is_regular_file(const std::string& path) { return file_type(path) == S_IFREG; }

std::string dos_upper(std::string text) {
    for (char& c : text) c = static_cast<char>(cp437_upper(static_cast<std::uint8_t>(c)));
    return text;
}

std::optional<std::string> dos_form(const std::string& native_name) {
    // A DOS path splits at "\": a name holding one could be listed but never opened.
    if (native_name.find('\\') != std::string::npos) return std::nullopt;
    auto cp437 = utf8_to_cp437_exact(native_name);
    if (!cp437) return std::nullopt;
    return dos_upper(*cp437);
}

int open_regular_file(const std::string& path) {
    if (!is_regular_file(path)) return -1;
    // O_NONBLOCK keeps this open from waiting for a writer if a FIFO has taken the file's place
    // since the test.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    int flags = ::fcntl(fd, F_GETFL);
    // The flag was needed only for the open; callers get ordinary blocking reads.
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

}  // namespace qu::native
