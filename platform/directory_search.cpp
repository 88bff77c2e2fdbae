// Directory search by wildcard, in a fixed order: readdir's order is arbitrary, and the
// numbers a learner picks files by must not change from one run to the next.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>
#include <dirent.h>
#include <string_view>

#include "platform/files.h"
#include "platform/native_files.h"

namespace qu {
namespace {

// "*" any run of characters, "?" exactly one; both texts are already in capitals.
bool matches_half(std::string_view pattern, std::string_view text) {
    std::size_t p = 0, t = 0;
    std::size_t star = std::string_view::npos, star_text = 0;
    while (t < text.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == text[t])) {
            ++p;
            ++t;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            star_text = t;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            t = ++star_text;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

std::pair<std::string_view, std::string_view> split_at_last_dot(std::string_view name) {
    auto dot = name.rfind('.');
    if (dot == std::string_view::npos) return {name, {}};
    return {name.substr(0, dot), name.substr(dot + 1)};
}

bool matches(std::string_view pattern, std::string_view name) {
    auto [pattern_base, pattern_extension] = split_at_last_dot(pattern);
    auto [base, extension] = split_at_last_dot(name);
    return matches_half(pattern_base, base) && matches_half(pattern_extension, extension);
}

}  // namespace

std::vector<DirectoryEntry> FileSystem::search(const std::string& pattern) const {
    // The folder part ("X:", "WORDS\", "\") is a path; the rest is the wildcard.
    std::size_t cut = pattern.find_last_of("\\/");
    if (cut == std::string::npos && pattern.size() >= 2 && pattern[1] == ':') cut = 1;
    std::string folder = cut == std::string::npos ? "" : pattern.substr(0, cut + 1);
    std::string wildcard = native::dos_upper(cut == std::string::npos ? pattern : pattern.substr(cut + 1));

    auto place = locate(folder);
    if (!place) return {};
    DIR* dir = ::opendir(place->native.c_str());
    if (!dir) return {};
    std::vector<std::pair<std::string, DirectoryEntry>> found;
    while (const dirent* e = ::readdir(dir)) {
        std::string native_name = e->d_name;
        if (native_name == "." || native_name == "..") continue;
        auto name = native::dos_form(native_name);
        if (!name || !matches(wildcard, *name)) continue;
        bool regular = native::is_regular_file(native::join(place->native, native_name));
        found.push_back({native_name, DirectoryEntry{*name, regular}});
    }
    ::closedir(dir);
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<DirectoryEntry> entries;
    entries.reserve(found.size());
    for (auto& f : found) entries.push_back(std::move(f.second));
    return entries;
}

}  // namespace qu
