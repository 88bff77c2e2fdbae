// SPDX-License-Identifier: GPL-3.0-or-later
// Which language a column heading or a locale names: a code ("en", "es", "es_ES",
// "en-GB") or a name in English or Spanish ("English", "Spanish", "Español", "Inglés").
#pragma once

#include <string_view>

namespace qu::import {

enum class Language { none, english, spanish };

Language language_named(std::string_view name);

}  // namespace qu::import
