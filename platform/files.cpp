#include "platform/files.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/platform.h"

namespace qu {
namespace {

std::string native_separators(std::string name) {
    for (char& c : name)
        if (c == '\\') c = '/';
    return name;
}

bool exists(const std::string& path) {
    struct stat st{};
    return ::stat(path.c_str(), &st) == 0;
}

// The entry of `directory` whose name equals `name` ignoring case, if any.
std::optional<std::string> find_ignoring_case(const std::string& directory, const std::string& name) {
    DIR* dir = ::opendir(directory.empty() ? "." : directory.c_str());
    if (!dir) return std::nullopt;
    std::optional<std::string> found;
    while (dirent* e = ::readdir(dir)) {
        if (::strcasecmp(e->d_name, name.c_str()) == 0) {
            found = e->d_name;
            break;
        }
    }
    ::closedir(dir);
    return found;
}

}  // namespace

FileSystem::FileSystem(std::string current_directory) : current_(std::move(current_directory)) {}

std::optional<std::string> FileSystem::resolve(const std::string& dos_name) const {
    std::string name = native_separators(dos_name);
    if (name.empty()) return std::nullopt;
    std::string path = name.front() == '/' ? name : current_ + "/" + name;
    if (exists(path)) return path;
    // Match the last component without regard to case.
    auto slash = path.find_last_of('/');
    std::string folder = path.substr(0, slash);
    auto entry = find_ignoring_case(folder, path.substr(slash + 1));
    if (!entry) return std::nullopt;
    return folder + "/" + *entry;
}

std::string FileSystem::program_path(const std::string& dos_name) const {
    std::string name = native_separators(dos_name);
    auto dot = name.rfind('.');
    if (dot != std::string::npos && ::strcasecmp(name.c_str() + dot, ".EXE") == 0) {
        name.erase(dot);
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (auto path = resolve(name)) return *path;
    return name.front() == '/' ? name : current_ + "/" + name;
}

bool FileSystem::can_open_for_reading(const std::string& dos_name) const {
    auto path = resolve(dos_name);
    if (!path) return false;
    int fd = ::open(path->c_str(), O_RDONLY);
    if (fd < 0) return false;
    struct stat st{};
    bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    ::close(fd);
    return regular;
}

std::optional<TextFile> TextFile::open(Platform& platform, const std::string& dos_name) {
    auto path = platform.files.resolve(dos_name);
    if (!path) return std::nullopt;
    struct stat st{};
    if (::stat(path->c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    std::FILE* f = std::fopen(path->c_str(), "rb");
    if (!f) return std::nullopt;
    return TextFile(platform, f, dos_name);
}

TextFile::TextFile(Platform& platform, std::FILE* file, std::string name)
    : platform_(&platform), file_(file), name_(std::move(name)) {}

int TextFile::next() {
    // The file is read by one thread only: the unlocked form keeps a read of tens of
    // thousands of short fields fast.
    int c = getc_unlocked(file_.get());
    if (c == EOF && std::ferror(file_.get())) {
        int err = errno;
        platform_->fail("Error reading " + name_ + ": " + std::strerror(err) + " (error " +
                        std::to_string(err) + ")");
    }
    return c;
}

int TextFile::peek() {
    int c = next();
    if (c != EOF) std::ungetc(c, file_.get());
    return c;
}

bool TextFile::at_end() {
    int c = peek();
    return c == EOF || c == end_of_file_mark;
}

std::optional<std::uint8_t> TextFile::read_char() {
    if (at_end()) return std::nullopt;
    return static_cast<std::uint8_t>(next());
}

std::optional<std::string> TextFile::read_line() {
    if (at_end()) return std::nullopt;
    std::string line;
    for (;;) {
        int c = peek();
        if (c == EOF || c == end_of_file_mark) return line;
        next();
        if (c == '\n') return line;
        if (c == '\r') {
            if (peek() == '\n') next();
            return line;
        }
        if (line.size() < max_line_length) line.push_back(static_cast<char>(c));
    }
}

}  // namespace qu
