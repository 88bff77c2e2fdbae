// SPDX-License-Identifier: GPL-3.0-or-later
#include "vocab/hint.h"

#include <gtest/gtest.h>

#include <string>

namespace qu {
namespace {

// Checks make_hint on a table of answers and hints. Besides plain articles it covers "el " inside
// a word, an article without its blank, and empty text; a failure prints the answer concerned.
TEST(MakeHint, ShowsTheArticleAndTheFirstLetter) {
    const struct {
        std::string answer;
        std::string hint;
    } cases[] = {
        {"el agua", "el a"},
        {"la casa", "la c"},
        {"las casas", "las c"},
        {"los libros", "los l"},
        {"comer", "c"},
        {"to eat", "t"},
        {"piel suave", "piel"},  // "el " inside its first five
        {"el", "e"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(make_hint(c.answer), c.hint) << c.answer;
}

}  // namespace
}  // namespace qu
