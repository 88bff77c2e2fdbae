// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/start_folder.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <unistd.h>
#include <utility>

namespace qu {
namespace {

// The longest DOS name the programs open in a folder ("Qu_Conju.CFG"), with its "/".
constexpr std::size_t room_for_a_name = 13;

}  // namespace

StartFolder find_start_folder() {
    const std::unique_ptr<char, decltype(&std::free)> name(::getcwd(nullptr, 0), &std::free);
    if (!name) {
        const int error = errno;
        return {std::nullopt, std::string("The current folder has no name to use (") + std::strerror(error) +
                                  ", error " + std::to_string(error) + ")."};
    }
    std::string path = name.get();
    // A longer path would be named, but no file in it could be opened by its name.
    if (path.size() + room_for_a_name >= PATH_MAX)
        return {std::nullopt,
                "The current folder's path (" + std::to_string(path.size()) + " bytes) is too long to open its files."};
    return {std::move(path), {}};
}

}  // namespace qu
