/*
 * Turns the characters of a vocabulary file into pairs, and pairs into drill words. A pair takes
 * two calls of the field reader, which share one class variable, so a later mark replaces an
 * earlier one. From "-the house,la casa" comes a noun pair, whose Spanish turns to display form
 * only in the last step.
 */
#include "vocab/vocab_file.h"

#include <utility>

#include "console/accent.h"

namespace qu {
namespace {

std::optional<WordClass> class_of_mark(char ch) {
    switch (ch) {
        case '-': return WordClass::noun;
        case '*': return WordClass::verb;
        case '/': return WordClass::adjective;
        default: return std::nullopt;
    }
}

// Skips breaks, takes off a mark (setting `word_class`) and collects the field up to the
// next break, which is consumed with it.
std::string read_field(TextFile& file, WordClass& word_class) {
    std::string field;
    auto next = file.read_char();
    while (next && is_word_break(static_cast<char>(*next))) next = file.read_char();
    if (!next) return field;
    if (auto marked = class_of_mark(static_cast<char>(*next))) {
        word_class = *marked;
        next = file.read_char();
    }
    while (next && !is_word_break(static_cast<char>(*next))) {
        // Surplus characters are still read, or they would begin the next field.
        if (field.size() < vocab_field_capacity) field.push_back(static_cast<char>(*next));
        next = file.read_char();
    }
    return field;
}

}  // namespace

std::optional<VocabPair> read_vocab_pair(TextFile& file) {
    VocabPair pair;
    pair.english = read_field(file, pair.word_class);
    pair.spanish = read_field(file, pair.word_class);
    // Tested after both reads, so a rejected pair has used up its two fields and the next call
    // stays in step.
    if (pair.english.empty() || pair.spanish.empty()) return std::nullopt;
    return pair;
}

VocabWord make_vocab_word(VocabPair pair, const std::string& title) {
    return VocabWord{std::move(pair.english), accent_to_display(pair.spanish), pair.word_class, title};
}

}  // namespace qu
