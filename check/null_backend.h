// SPDX-License-Identifier: GPL-3.0-or-later
// A backend that shows nothing and reads no keys: the data checker uses the drills'
// readers, which need a platform, but never its screen.
#pragma once

#include <optional>
#include <string>

#include "platform/backend.h"

namespace qu::check {

class NullBackend : public Backend {
public:
    void wait(const TextScreen&, KeyBuffer&, std::optional<Centis>, bool) override {}
    Centis monotonic_now() override { return Centis{0}; }
    LocalTime local_time() override { return LocalTime{}; }
    ChildResult run_child(const TextScreen&, const std::string&, const std::string&) override { return {2, 0}; }
    void shut_down(int, const std::string&) override {}
};

}  // namespace qu::check
