// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/number_answer.h"

#include <cstdint>
#include <string_view>

#include "console/accent.h"
#include "numbers/number_words.h"
#include "platform/keys.h"

namespace qu {
namespace {

// Edits one answer line key by key, keeping the text in line and the text on the screen in step.
// Editing and recall keys are handled in the loop of read_number_answer, and characters go through
// take_key. The previous try is copied first, and answer is replaced only after Return.
void append_shown(Platform& p, std::string& line, std::string_view text) {
    p.screen.write(text);
    line += text;
}

void take_key(Platform& p, std::string& line, std::uint8_t k) {
    // Converting before cutting lets an accent marker still work on a full line: it changes the
    // last letter and adds no length.
    std::string result = accent_to_display(line + static_cast<char>(k)).substr(0, number_answer_capacity);
    if (result.size() > line.size()) {
        p.screen.write(k);
    } else {
        // The key accented the last letter, or the line is full: rewrite the last cell.
        p.screen.write(8);
        p.screen.write(static_cast<std::uint8_t>(result.back()));
    }
    line = result;
}

}  // namespace

void read_number_answer(Platform& p, std::string& answer) {
    const std::string recall = answer;
    std::string line;
    for (;;) {
        std::uint8_t k = p.read_key();
        if (k == key::enter) {
            p.screen.write(k);
            break;
        }
        if (k == key::backspace) {
            erase_last_character(p.screen, line);
            continue;
        }
        if (k != key::extended) {
            // Control keys other than the editing ones have no place in a number word.
            if (k >= 32) take_key(p, line, k);
            continue;
        }
        // An extended key comes as two reads; the second must be taken even for an ignored key, or
        // it would pass for a typed character.
        std::uint8_t scan = p.read_key();
        if (key::erases_last_character(scan)) {
            erase_last_character(p.screen, line);
            continue;
        }
        switch (scan) {
            case key::scan::f1:
            case key::scan::up:
                // Recall goes by position, not content: with "dos" recalled and "x" typed, this
                // adds "os".
                if (recall.size() > line.size()) append_shown(p, line, std::string_view(recall).substr(line.size()));
                break;
            case key::scan::right:
                if (recall.size() > line.size()) append_shown(p, line, std::string_view(recall).substr(line.size(), 1));
                break;
            default: break;
        }
    }
    answer = line;
}

}  // namespace qu
