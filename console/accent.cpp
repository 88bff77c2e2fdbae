// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/accent.h"

namespace qu {
namespace {

// Converts accent notation in one pass over the text: a marker that follows its letter replaces
// that letter in the result, so two characters become one. The table decides which pairs count;
// "A'" has no entry and stays as typed.
struct AccentPair {
    char letter;
    char marker;
    char display;
};

constexpr AccentPair accent_pairs[] = {
    {'a', '\'', cp::a_acute}, {'e', '\'', cp::e_acute}, {'i', '\'', cp::i_acute}, {'o', '\'', cp::o_acute},
    {'u', '\'', cp::u_acute}, {'E', '\'', cp::E_acute}, {'n', '~', cp::n_tilde},  {'N', '~', cp::N_tilde},
};

}  // namespace

std::string accent_to_display(std::string_view text) {
    // The cut comes before the conversion, so markers count towards the limit: 35 characters with
    // one accent give 34.
    text = text.substr(0, answer_capacity);
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        bool converted = false;
        // The first character is never a marker; later ones look at what was built so far.
        if (i > 0 && !result.empty()) {
            for (const auto& pair : accent_pairs) {
                // A converted letter matches no entry, so in "a''" the second apostrophe stays.
                if (c == pair.marker && result.back() == pair.letter) {
                    result.back() = pair.display;
                    converted = true;
                    break;
                }
            }
        }
        if (!converted) result.push_back(c);
    }
    return result;
}

bool is_word_break(char ch) { return ch == ',' || ch == '\n' || ch == '\r' || ch == '\x1A'; }

}  // namespace qu
