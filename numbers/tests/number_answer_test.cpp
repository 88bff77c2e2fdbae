// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/number_answer.h"

#include <gtest/gtest.h>

#include <string>

#include "numbers/number_words.h"
#include "platform/cp437.h"
#include "platform/keys.h"
#include "testing/program_run.h"
#include "testing/text.h"

namespace qu {
namespace {

using testing::VirtualRun;

using testing::extended_key;
const std::string f1 = extended_key(key::scan::f1);
const std::string up = extended_key(key::scan::up);
const std::string left = extended_key(key::scan::left);
const std::string right = extended_key(key::scan::right);

// Seven blanks and two characters of prompt put the first letter of the answer in column 10.
const std::string prompt = std::string(7, ' ') + "? ";

// The drill's prompt, "? " from column 8 of row 19 in 40-column mode, then the answer line.
void start_prompt(VirtualRun& run) {
    run.platform.screen.set_mode(0);
    run.platform.screen.go_to(8, 19);
    run.platform.screen.write("? ");
}

// The string passed to read_number_answer works both ways: it goes in holding the recall text and
// comes back holding the answer. Each case checks the visible line as well as the returned string,
// so the two cannot drift apart.
TEST(NumberAnswer, RecallAndEditingKeys) {
    struct Case {
        const char* what;
        const char* recall_utf8;
        std::string keys;         // one byte a key; an extended key is 0 and its scan code
        const char* result_utf8;  // what the line shows and the answer returned
    };
    // Recall copies from the old answer at the position where the line now ends. After "c", two
    // right arrows add the i and the n of "cinco"; after "cincuenta", nine letters long, the five
    // letters of "cinco" have nothing left to give. In the edited word, two Backspaces cut
    // "veintidós" to "veintid", and o, apostrophe, s rebuild it. An accent replaces the vowel
    // already on the line, so it still works when all 20 places are taken.
    const Case cases[] = {
        {"F1 on an empty line", "cinco", f1, "cinco"},
        {"up arrow on an empty line", "cinco", up, "cinco"},
        {"F1 adds the missing end", "cinco", "ci" + f1, "cinco"},
        {"F1 with nothing beyond the line", "cinco", "cincuenta" + f1, "cincuenta"},
        {"right arrow, one letter each", "cinco", "c" + right + right, "cin"},
        {"right arrow past the end", "dos", right + right + right + right, "dos"},
        {"no recall text", "", f1 + up + right + "x", "x"},
        {"Backspace and left arrow on an empty line", "cinco", "\b" + left + "\bx", "x"},
        {"Backspace, Delete and left arrow delete", "", "cuatrxxx\b" + extended_key(key::scan::del) + left + "o",
         "cuatro"},
        {"Delete on an empty line", "", extended_key(key::scan::del) + "x", "x"},
        {"Home and Down are ignored", "", "seis" + extended_key(key::scan::home) + extended_key(key::scan::down),
         "seis"},
        {"a recalled word edited", "veintidós", f1 + "\b\bo's", "veintidós"},
        {"the 21st character is not taken", "", "abcdefghijklmnopqrstu", "abcdefghijklmnopqrst"},
        {"nor a 21st recalled one", "abcdefghijklmnopqrst", f1 + "u" + right, "abcdefghijklmnopqrst"},
        {"an accent on the 20th character", "", "abcdefghijklmnopqrse'", "abcdefghijklmnopqrsé"},
        {"control keys are ignored", "", "d\x07o\x1B\ts", "dos"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        VirtualRun run;
        start_prompt(run);
        run.backend.type(c.keys + "\r");
        // In code page 437 an accented letter is one byte, while in UTF-8 it is two, so the
        // conversion is what makes lengths and positions count letters.
        std::string answer = utf8_to_cp437(c.recall_utf8);
        run.call([&](Platform& p) { read_number_answer(p, answer); });
        EXPECT_ROW(run.platform.screen, 19, prompt + c.result_utf8);
        EXPECT_EQ(cp437_to_utf8(answer), c.result_utf8);
        EXPECT_EQ(run.platform.screen.cursor_column(), 1) << "Return is echoed";
    }
}

// The check between the typed pieces looks at the line before Return, so it shows that the accent
// is applied at once and not when the answer is finished.
TEST(NumberAnswer, AccentAppearsAsTheApostropheIsTyped) {
    VirtualRun run;
    start_prompt(run);
    run.backend.type("veintise")
        .check([](const TextScreen& s) { EXPECT_ROW(s, 19, prompt + "veintise"); })
        .type("'")
        .check([](const TextScreen& s) {
            EXPECT_ROW(s, 19, prompt + "veintisé");
            // The eight letters of "veintisé" fill columns 10 to 17. The apostrophe took no column
            // of its own, or the cursor would stand in 19.
            EXPECT_EQ(s.cursor_column(), 18);
        })
        .type("is\r");
    std::string answer;
    run.call([&](Platform& p) { read_number_answer(p, answer); });
    // Comparing with the table's own entry proves that the typed accent gives the same byte as the
    // stored word.
    EXPECT_EQ(answer, build_number_words()[26]);
}

}  // namespace
}  // namespace qu
