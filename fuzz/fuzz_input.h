// SPDX-License-Identifier: GPL-3.0-or-later
// What the fuzz targets share: a folder of their own for the inputs that must be files,
// and a virtual platform whose current directory it is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/platform.h"
#include "platform/virtual/virtual_backend.h"

namespace qu::fuzz {

// A folder under the system's temporary directory, made at the first call and removed
// when the process ends; every input of the process is written into it.
const std::string& input_folder();

// Writes `bytes` to `name` in the input folder.
void write_input(const std::string& name, std::string_view bytes);

std::string_view as_text(const std::uint8_t* data, std::size_t size);

// Stops the run with `what` when a property the code promises does not hold, so that
// libFuzzer keeps the input that broke it.
void require(bool holds, const char* what);

// A virtual platform started in the input folder. A run ends through ProgramEnd (a
// failing read, the program's end) or ScriptExhausted (the keys ran out), which the
// targets catch: both are ordinary endings here.
struct FuzzPlatform {
    VirtualBackend backend;
    Platform platform{backend, input_folder(), normal_attribute};
};

}  // namespace qu::fuzz
