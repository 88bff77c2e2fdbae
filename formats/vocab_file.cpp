// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/vocab_file.h"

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

// A field as written is kept for the report up to the length of a line.
constexpr std::size_t reported_field_capacity = max_line_length;

// Skips breaks, takes off a mark (setting `word_class`) and collects the field up to the
// next break, which is consumed with it.
std::string read_field(TextFile& file, WordClass& word_class, VocabFieldRead* read) {
    std::string field;
    auto next = file.read_char();
    while (next && is_word_break(static_cast<char>(*next))) next = file.read_char();
    if (!next) return field;
    // The character just read is on the line the file stands on, unless it ended a line.
    if (read) read->line = file.line_number();
    if (auto marked = class_of_mark(static_cast<char>(*next))) {
        word_class = *marked;
        if (read) read->mark = static_cast<char>(*next);
        next = file.read_char();
    }
    while (next && !is_word_break(static_cast<char>(*next))) {
        if (field.size() < vocab_field_capacity) field.push_back(static_cast<char>(*next));
        if (read) {
            ++read->length;
            if (read->text.size() < reported_field_capacity) read->text.push_back(static_cast<char>(*next));
        }
        next = file.read_char();
    }
    return field;
}

}  // namespace

std::optional<VocabPair> read_vocab_pair(TextFile& file, VocabPairRead* read) {
    if (read) *read = VocabPairRead{};
    VocabPair pair;
    pair.english = read_field(file, pair.word_class, read ? &read->english : nullptr);
    pair.spanish = read_field(file, pair.word_class, read ? &read->spanish : nullptr);
    if (pair.english.empty() || pair.spanish.empty()) return std::nullopt;
    return pair;
}

VocabWord make_vocab_word(VocabPair pair, const std::string& title) {
    return VocabWord{std::move(pair.english), accent_to_display(pair.spanish), pair.word_class, title};
}

}  // namespace qu
