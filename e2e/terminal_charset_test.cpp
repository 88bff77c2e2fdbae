// SPDX-License-Identifier: GPL-3.0-or-later
// The real programs in a pseudo-terminal, byte for byte: in the 8-bit locales
// es_ES.ISO-8859-1 and -15 every first screen is written in the locale's charset with
// the frames in the line-drawing set and no byte 0x80-0x9F, and typed single bytes are
// letters; in any locale a terminal's answers and slow escape sequences never reach an
// answer as keys.
#include <gtest/gtest.h>

#include <chrono>
#include <clocale>
#include <cstdlib>
#include <locale.h>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "bench/pty_child.h"
#include "platform/cp437.h"
#include "testing/skip.h"
#include "testing/tmux_session.h"
#include "testing/vt_screen.h"

namespace qu::testing {
namespace {

using bench::Child;

struct Charset {
    const char* locale;
    int iso8859_part;
};
constexpr Charset latin1{"es_ES.ISO-8859-1", 1}, latin9{"es_ES.ISO-8859-15", 15};

bool locale_installed(const char* name) {
    locale_t l = newlocale(LC_CTYPE_MASK, name, static_cast<locale_t>(nullptr));
    if (l) freelocale(l);
    return l != nullptr;
}

// CI makes the locales (scripts/ensure-deps.sh); elsewhere a missing one skips.
#define REQUIRE_LOCALE(name)     \
    if (!locale_installed(name)) \
    QU_SKIP_UNLESS_CI("locale " << name << " is missing: localedef -i es_ES -f ... " << name)

// A program of the suite in a pseudo-terminal of 80 x 25, what it wrote read into a screen.
struct PtyProgram {
    Child child;
    VtScreen screen;
    std::string bytes;  // everything written so far

    PtyProgram(const std::string& program, const std::string& locale, std::vector<char32_t> charset = {})
        : child(bench::start({suite_folder() + "/" + program}, suite_folder(), locale)),
          screen(25, 80, std::move(charset)) {
        settle(5000);
    }
    ~PtyProgram() { bench::stop(child); }
    PtyProgram(const PtyProgram&) = delete;
    PtyProgram& operator=(const PtyProgram&) = delete;

    // Reads until the program has been quiet a moment; `first_ms` waits for it to begin.
    void settle(int first_ms = 400) {
        std::string more = bench::read_until_quiet(child, 400, first_ms).first;
        bytes += more;
        screen.feed(more);
    }
    void type(const std::string& keys) {
        bench::send(child, keys);
        settle();
    }
};

// Double lines on a UTF-8 terminal are single ones in the line-drawing set.
std::string as_single_lines(const std::string& row) {
    static const std::pair<const char*, const char*> lines[] = {
        {"═", "─"}, {"║", "│"}, {"╔", "┌"}, {"╗", "┐"}, {"╚", "└"}, {"╝", "┘"}, {"╠", "├"}, {"╣", "┤"},
        {"╦", "┬"}, {"╩", "┴"}, {"╬", "┼"}, {"╟", "├"}, {"╢", "┤"}, {"╤", "┬"}, {"╧", "┴"},
    };
    std::string out = row;
    for (const auto& [from, to] : lines)
        for (std::size_t at; (at = out.find(from)) != std::string::npos;) out.replace(at, std::string(from).size(), to);
    return out;
}

std::string c1_bytes(const std::string& bytes) {
    std::string found;
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80 && static_cast<unsigned char>(c) <= 0x9F)
            found += std::to_string(static_cast<unsigned char>(c)) + " ";
    return found;
}

struct FirstScreen : ::testing::TestWithParam<std::tuple<const char*, Charset>> {};

// The first screen in the 8-bit charset is the UTF-8 terminal's, frames in single lines.
TEST_P(FirstScreen, InTheLocalesOwnCharsetWithoutC1Bytes) {
    auto [program, charset] = GetParam();
    REQUIRE_LOCALE(charset.locale);
    PtyProgram utf8(program, "C.UTF-8");
    PtyProgram eight_bit(program, charset.locale, iso8859_characters(charset.iso8859_part));
    EXPECT_EQ(c1_bytes(eight_bit.bytes), "");
    for (int r = 0; r < 25; ++r)
        EXPECT_EQ(eight_bit.screen.row(r), as_single_lines(utf8.screen.row(r))) << "row " << r + 1;
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, FirstScreen,
                         ::testing::Combine(::testing::Values("qu_lanza", "qu_tiemp", "qu_conju", "qu_gener",
                                                              "qu_palab", "qu_numer", "qu_seman", "qu_calen"),
                                            ::testing::Values(latin1, latin9)),
                         [](const auto& test) {
                             return std::string(std::get<0>(test.param)) + "_" +
                                    std::to_string(std::get<1>(test.param).iso8859_part);
                         });

// The days drill's question row ("¿Qué es mañana?" or "¿Qué era ayer?").
std::string question_row(const PtyProgram& p) {
    for (const std::string& row : p.screen.rows())
        if (row.find("¿Qu") != std::string::npos) return row;
    return "(no question row)";
}

// What is typed after the question, without the blanks that follow.
std::string answer(const PtyProgram& p) {
    std::string row = question_row(p);
    std::size_t at = row.find("?  ");
    if (at == std::string::npos) return "(no answer)";
    std::string text = row.substr(at + 3);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// The quiz screen of the days drill in ISO-8859-1: its Spanish letters as single bytes,
// and the letters typed either way in the answer.
TEST(EightBitTerminal, TypedSingleBytesAndAccentNotationGiveTheSameLetters) {
    REQUIRE_LOCALE(latin1.locale);
    for (const char* typed : {"sa'bado",
                              "s\xE1"
                              "bado"}) {
        PtyProgram days("qu_seman", latin1.locale, iso8859_characters(1));
        days.type("\r");
        EXPECT_NE(question_row(days).find("¿Qué e"), std::string::npos) << "the question in its own charset";
        days.type(typed);
        EXPECT_EQ(answer(days), "sábado") << typed;
        EXPECT_EQ(c1_bytes(days.bytes), "");
    }
}

// A terminal's answers typed into an answer line leave it as it was; an arrow key
// whose bytes come 50 ms apart still acts (Left erases the last letter).
TEST(TerminalInput, AnswersOfTheTerminalAndSlowKeysNeverBecomeTyping) {
    struct Case {
        const char* name;
        std::vector<std::string> pieces;  // sent 50 ms apart
        const char* answer;
    } cases[] = {
        {"device attributes", {"\033[?64;1;2;6;9;15;16;17;18;21;22;28c"}, "abc"},
        {"cursor position report", {"\033[12;40R"}, "abc"},
        {"focus reports", {"\033[I", "\033[O"}, "abc"},
        {"paste markers", {"\033[200~", "\033[201~"}, "abc"},
        {"an arrow key in two pieces", {"\033[", "D"}, "ab"},
        {"an arrow key in three pieces", {"\033", "[", "D"}, "ab"},
    };
    PtyProgram days("qu_seman", "C.UTF-8");
    days.type("\r");
    days.type("abc");
    for (const auto& c : cases) {
        for (const std::string& piece : c.pieces) {
            bench::send(days.child, piece);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        days.settle();
        EXPECT_EQ(answer(days), c.answer) << c.name;
        if (answer(days) == "ab") days.type("c");  // the same answer line for the next case
    }
}

// With ESCDELAY=0 a lone Esc counts at once, yet an arrow key's bytes, which come
// together, stay one key however long the program takes between reading them.
TEST(TerminalInput, WithNoEscapeDelayAnArrowKeyIsStillOneKey) {
    const char* own = std::getenv("ESCDELAY");
    const std::string kept = own ? own : "";
    ::setenv("ESCDELAY", "0", 1);
    PtyProgram days("qu_seman", "C.UTF-8");
    if (own)
        ::setenv("ESCDELAY", kept.c_str(), 1);
    else
        ::unsetenv("ESCDELAY");
    days.type("\r");
    days.type("abc");
    for (int i = 0; i < 40; ++i) bench::send(days.child, "x\033[D");  // Left erases the x
    days.settle();
    EXPECT_EQ(answer(days), "abc");
}

std::string score_row(const PtyProgram& p) {
    for (const std::string& row : p.screen.rows())
        if (row.find("Wrong:") != std::string::npos) return row;
    return "(no score row)";
}

// In a timed drill any key counts as an answer: a terminal's answers must not, and a lone
// Esc must, at once to the learner's eye.
TEST(TerminalInput, InATimedDrillTheTerminalsAnswersAreNoKeysAndALoneEscIsOne) {
    PtyProgram genders("qu_gener", "C.UTF-8");
    genders.type("\r");
    genders.type(" ");
    ASSERT_NE(score_row(genders).find("Wrong:   0"), std::string::npos) << score_row(genders);
    genders.type("\033[?62;22c\033[I\033[24;80R");
    EXPECT_NE(score_row(genders).find("Wrong:   0"), std::string::npos) << score_row(genders);
    bench::send(genders.child, "\033");
    // The answer shows within a quarter of a second of the key.
    std::string shown = bench::read_until_quiet(genders.child, 100, 250).first;
    genders.screen.feed(shown);
    EXPECT_NE(score_row(genders).find("Wrong:   1"), std::string::npos) << score_row(genders);
}

// Ctrl-L draws the whole screen again over what another program wrote on the terminal
// (a `wall` message), and is no key of the answer.
TEST(TerminalInput, CtrlLRepaintsTheScreen) {
    PtyProgram days("qu_seman", "C.UTF-8");
    days.type("\r");
    days.type("ab");
    std::vector<std::string> before = days.screen.rows();
    days.screen.feed("\r\nBroadcast message from root@host:\r\nthe system is going down\r\n");
    ASSERT_NE(days.screen.rows(), before);
    days.type("\x0c");
    EXPECT_EQ(days.screen.rows(), before);
    days.type("c");
    EXPECT_EQ(answer(days), "abc");
}

}  // namespace
}  // namespace qu::testing
