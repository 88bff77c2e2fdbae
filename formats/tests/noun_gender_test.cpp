// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/noun_gender.h"

#include <gtest/gtest.h>

#include <string>

namespace qu {
namespace {

TEST(NounGender, TakesTheArticlesGenderExceptForFeminineNounsAfterEl) {
    const struct {
        std::string spanish;
        std::string noun;
        char gender;
    } cases[] = {
        {"el agua", "agua", 'f'},            // short, begins and ends with a
        {"el \xA0guila", "\xA0guila", 'f'},  // stressed initial á
        {"el \xA0rea", "\xA0rea", 'f'},
        {"el alma", "alma", 'f'},
        {"el aroma", "aroma", 'm'},        // five letters
        {"el \xA0rbol", "\xA0rbol", 'm'},  // does not end in a
        {"los aromas", "aromas", 'm'},
        {"el mapa", "mapa", 'm'},  // does not begin with a
        {"la mano", "mano", 'f'},
        {"las aguas", "aguas", 'f'},
        // The first word counts, and the whole text must end in a.
        {"el agua fr\xA1"
         "a",
         "agua fr\xA1"
         "a",
         'f'},
        {"el ama de casa", "ama de casa", 'f'},
        {"el agua mineral", "agua mineral", 'm'},
        {"el atleta", "atleta", 'm'},
        // Only the masculine article is looked at again.
        {"la amiga", "amiga", 'f'},
    };
    for (const auto& c : cases) {
        const NounGender result = noun_gender(c.spanish);
        EXPECT_EQ(result.gender, c.gender) << c.spanish;
        EXPECT_EQ(result.noun, c.noun) << c.spanish;
    }
}

TEST(NounGender, KnowsTheFourArticles) {
    for (const char* text : {"el sol", "los libros", "la casa", "las casas"})
        EXPECT_TRUE(begins_with_article(text)) << text;
    for (const char* text : {"casa", " la casa", "El sol", "la", "lo bueno", "ellos"})
        EXPECT_FALSE(begins_with_article(text)) << text;
}

}  // namespace
}  // namespace qu
