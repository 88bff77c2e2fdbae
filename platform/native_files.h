// SPDX-License-Identifier: GPL-3.0-or-later
// Native file helpers shared by the platform's file view; qu_import asks `dos_form` too, so a
// list it writes has a name the drills can open. Nothing else above platform/ uses them.
#pragma once

#include <optional>
#include <string>

namespace qu::native {

// `name` inside the native folder `folder` ("/" joins without doubling the separator).
std::string join(const std::string& folder, const std::string& name);
bool exists(const std::string& path);
bool is_directory(const std::string& path);
bool is_regular_file(const std::string& path);
// The name as a DOS program sees it: code page 437 in capitals, or nothing when the
// native name is not UTF-8, has a character without a code or holds a "\".
std::optional<std::string> dos_form(const std::string& native_name);
std::string dos_upper(std::string text);
// A descriptor open for reading on a regular file, or -1. The file type is checked before
// the open, since opening a FIFO or a device can block or act, and again on the open
// descriptor in case the entry was replaced meanwhile.
int open_regular_file(const std::string& path);

}  // namespace qu::native
