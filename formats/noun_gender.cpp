// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/noun_gender.h"

#include <optional>

#include "console/accent.h"

namespace qu {
namespace {

struct Article {
    std::string_view text;
    char gender;
};

// Tried in this order at the start of the text.
constexpr Article articles[] = {{"el ", masculine}, {"los ", masculine}, {"la ", feminine}, {"las ", feminine}};

std::optional<Article> opening_article(std::string_view spanish) {
    for (const auto& article : articles)
        if (spanish.starts_with(article.text)) return article;
    return std::nullopt;
}

// Shorter first words ending in a are the short feminine nouns of everyday use (agua,
// alma, aula); el aroma, five letters, is masculine.
constexpr std::size_t short_word_length = 5;

}  // namespace

bool begins_with_article(std::string_view spanish) { return opening_article(spanish).has_value(); }

NounGender noun_gender(std::string_view spanish) {
    const auto article = opening_article(spanish);
    if (!article) return {masculine, std::string(spanish)};
    NounGender result{article->gender, std::string(spanish.substr(article->text.size()))};
    const std::string& noun = result.noun;
    if (result.gender == masculine && !noun.empty() && (noun.front() == 'a' || noun.front() == cp::a_acute) &&
        spanish.back() == 'a') {
        const std::size_t first_word = noun.find(' ') == std::string::npos ? noun.size() : noun.find(' ');
        if (noun.front() == cp::a_acute || first_word < short_word_length) result.gender = feminine;
    }
    return result;
}

}  // namespace qu
