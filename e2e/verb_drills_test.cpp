// SPDX-License-Identifier: GPL-3.0-or-later
// QU_CONJU and QU_TIEMP in a real terminal: their menus, accents typed in notation and
// as letters of the keyboard, a timed pass with its countdown, and the end with and
// without the launcher beside them.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "testing/temp_folder.h"
#include "testing/text.h"
#include "testing/tmux_session.h"

namespace qu::testing {
namespace {

// haber in the imperfect and the future: the answers of the typed pass.
const std::string haber =
    "haber, to have, L3\r\n"
    "(pres) he, has, ha, hemos, habe'is, han\r\n"
    "(pret) hube, hubiste, hubo, hubimos, hubisteis, hubieron\r\n"
    "(imperf) habi'a, habi'as, habi'a, habi'amos, habi'ais, habi'an\r\n"
    "(fut) habre', habra's, habra', habremos, habre'is, habra'n\r\n"
    "(cond) habri'a, habri'as, habri'a, habri'amos, habri'ais, habri'an\r\n"
    "(subj) haya, hayas, haya, hayamos, haya'is, hayan\r\n";

// Four questions for QU_TIEMP: the presente without vosotros, nosotros left out by the
// drill, and no other tense.
const std::string hablar =
    "hablar, to speak, L1\r\n"
    "(pres) hablo, hablas, habla, hablamos, hablan\r\n"
    "(pret) x\r\n(imperf) x\r\n(fut) x\r\n(cond) x\r\n(subj) x\r\n";

// The question of QU_CONJU as the rows show it: "Yo  << haber >>" and "(imperfecto)".
struct FormQuestion {
    std::string person;
    std::string tense;
};

FormQuestion read_form_question(const std::vector<std::string>& rows) {
    auto inside = [](const std::string& row) {
        auto first = row.find_first_not_of(" ║");
        auto last = row.find_last_not_of(" ║");
        return first == std::string::npos ? std::string() : row.substr(first, last - first + 1);
    };
    FormQuestion q;
    if (rows.size() < 10) return q;
    std::string person_line = inside(rows[5]);
    q.person = person_line.substr(0, person_line.find("  <<"));
    q.tense = inside(rows[3]);
    return q;
}

// The answers in accent notation, by person and tense.
std::string answer_for(const FormQuestion& q) {
    static const std::map<std::string, int> persons = {{"Yo", 0},       {"Tú", 1},       {"E'l", 2},
                                                       {"Nosotros", 3}, {"Vosotros", 4}, {"Ellos", 5}};
    static const char* const imperfect[] = {"habi'a", "habi'as", "habi'a", "habi'amos", "habi'ais", "habi'an"};
    static const char* const future[] = {"habre'", "habra's", "habra'", "habremos", "habre'is", "habra'n"};
    auto person = persons.find(q.person);
    if (person == persons.end()) return "?";
    return (q.tense == "(imperfecto)" ? imperfect : future)[person->second];
}

// Notation to the letters a Spanish keyboard sends: habre' becomes habré.
std::string as_typed_letters(const std::string& notation) {
    std::string out;
    for (char c : notation) {
        if (c != '\'') {
            out += c;
            continue;
        }
        const char vowel = out.back();
        out.pop_back();
        out += vowel == 'a' ? "á" : vowel == 'e' ? "é" : vowel == 'i' ? "í" : vowel == 'o' ? "ó" : "ú";
    }
    return out;
}

std::string shown_form(const std::string& notation) { return as_typed_letters(notation); }

struct VerbDrillInTmux : ::testing::Test {
    TempFolder folder;
    std::unique_ptr<TmuxSession> tmux;

    void start(const std::string& program, const std::string& title) {
        ASSERT_TRUE(copy_program(program, folder.path()));
        tmux = std::make_unique<TmuxSession>(folder.path() + "/" + program, folder.path());
        ASSERT_TRUE(tmux->wait_for_text(title)) << tmux->capture();
    }
    void place_launcher() { ASSERT_TRUE(copy_program("qu_lanza", folder.path())); }
};

TEST_F(VerbDrillInTmux, ConjuTypedPassWithLiveAccentsThenCreditsWithoutTheLauncher) {
    folder.write_file("QCJ01.DAT", haber);
    start("qu_conju", "SPANISH VERBS");
    auto rows = tmux->rows();
    ASSERT_GE(rows.size(), 25u);
    EXPECT_EQ(rows[0], "╔" + repeat("═", 78) + "╗");
    EXPECT_EQ(utf8_columns(rows[6], 25, 49), "<2>  [ Test verb tenses ]");
    EXPECT_EQ(utf8_columns(rows[12], 25, 57), "<5>  Set length of test (now 100)");
    EXPECT_EQ(utf8_columns(rows[16], 25, 33), "<7>  Quit");

    tmux->send_text("3");
    ASSERT_TRUE(tmux->wait_for_text("Choose tenses desired in test."));
    tmux->send_text("34");
    ASSERT_TRUE(tmux->wait_for_text("=> <4>  Futuro"));
    tmux->send_keys({"Enter"});
    ASSERT_TRUE(tmux->wait_for_text("SPANISH VERBS"));
    tmux->send_keys({"Enter"});
    ASSERT_TRUE(tmux->wait_for_text("Left:  12"));

    // Every answer of the pass: the first with an accent in notation letter by letter,
    // watching the accent appear, the others alternately in notation and as accented
    // letters (habré and habréis always as letters).
    bool watched_accent = false;
    for (int i = 0; i < 12; ++i) {
        ASSERT_TRUE(tmux->wait_for_text("Left: " + std::string(i < 3 ? " " : "  ") + std::to_string(12 - i)))
            << tmux->capture();
        FormQuestion q = read_form_question(tmux->rows());
        const std::string answer = answer_for(q);
        ASSERT_NE(answer, "?") << tmux->capture();
        const std::string label = q.person + " ";
        const auto mark = answer.find('\'');
        if (!watched_accent && mark != std::string::npos) {
            watched_accent = true;
            tmux->send_text(answer.substr(0, mark));
            ASSERT_TRUE(tmux->wait_for_text(label + answer.substr(0, mark))) << tmux->capture();
            tmux->send_text("'");
            ASSERT_TRUE(tmux->wait_for_text(label + shown_form(answer.substr(0, mark + 1)))) << tmux->capture();
            tmux->send_text(answer.substr(mark + 1));
        } else {
            // Every é goes in as the letter itself.
            const bool as_letters = i % 2 || answer.find("e'") != std::string::npos;
            tmux->send_text(as_letters ? as_typed_letters(answer) : answer);
        }
        ASSERT_TRUE(tmux->wait_for_text(label + shown_form(answer))) << tmux->capture();
        tmux->send_keys({"Enter"});
        ASSERT_TRUE(tmux->wait_for_text("¡Muy Bien!")) << "answer " << answer << "\n" << tmux->capture();
        tmux->send_keys({"Enter"});
        ASSERT_TRUE(tmux->wait_until_gone("¡Muy Bien!"));
    }
    // No wrong answers: no review, the menu again.
    ASSERT_TRUE(tmux->wait_for_text("<7>  Quit")) << tmux->capture();
    tmux->send_text("7");
    ASSERT_TRUE(tmux->wait_for_text("Thank you for practising.")) << tmux->capture();
    EXPECT_EQ(tmux->wait_for_exit(10), 0);
}

TEST_F(VerbDrillInTmux, TiempTimedPassWithATimeOutThenQuitBesideTheLauncher) {
    folder.write_file("QCJ01.DAT", hablar);
    place_launcher();
    start("qu_tiemp", "SPANISH VERB TENSES");
    EXPECT_EQ(utf8_columns(tmux->rows()[18], 25, 33), "<8>  Quit");
    tmux->send_text("7");
    ASSERT_TRUE(tmux->wait_for_text("Number of seconds to answer:"));
    tmux->send_text("1");
    tmux->send_keys({"Enter"});
    ASSERT_TRUE(tmux->wait_for_text("<7>  Set speed of test"));
    tmux->send_keys({"Enter"});
    ASSERT_TRUE(tmux->wait_for_text("PRESS A KEY TO BEGIN")) << tmux->capture();
    tmux->send_text("g");

    // Four presente forms: the first is left to time out, the others answered with 7.
    for (int left = 4; left >= 1; --left) {
        ASSERT_TRUE(tmux->wait_for_text("Left:   " + std::to_string(left))) << tmux->capture();
        ASSERT_TRUE(tmux->wait_for_text("seconds left")) << tmux->capture();
        if (left == 4) {
            ASSERT_TRUE(tmux->wait_for_text("Time's up!  Answer:   ", 5)) << tmux->capture();
        } else {
            tmux->send_text("7");
            ASSERT_TRUE(tmux->wait_for_text("¡Si'!")) << tmux->capture();
        }
        EXPECT_NE(tmux->capture().find(" es presente"), std::string::npos);
        // The feedback stays a second; the next question comes when it is gone.
        ASSERT_TRUE(tmux->wait_until_gone(" es presente")) << tmux->capture();
    }
    ASSERT_TRUE(tmux->wait_for_text("Review incorrect answers ([Y]/n)?", 10)) << tmux->capture();
    tmux->send_text("n");
    ASSERT_TRUE(tmux->wait_for_text("<8>  Quit")) << tmux->capture();
    // The launcher is beside the drill: the credits are left to it. They would be cleared
    // before the end, so the program's output is searched for them.
    tmux->record_output(folder.path() + "/output");
    tmux->send_text("8");
    EXPECT_EQ(tmux->wait_for_exit(10), 0);
    EXPECT_EQ(tmux->recorded_output().find("QUINTARO"), std::string::npos) << tmux->capture();
}

TEST_F(VerbDrillInTmux, TheLauncherListsBothAndStartsQuTiemp) {
    folder.write_file("QCJ01.DAT", hablar);
    place_launcher();
    for (const char* name : {"qu_conju", "qu_tiemp"}) ASSERT_TRUE(copy_program(name, folder.path()));
    start("qu_lanza", "Timed test of verb tenses");
    EXPECT_NE(tmux->capture().find("<1>  [ Verb tests ]"), std::string::npos) << tmux->capture();
    EXPECT_NE(tmux->capture().find("<2>  Timed test of verb tenses"), std::string::npos) << tmux->capture();
    tmux->send_text("2");
    ASSERT_TRUE(tmux->wait_for_text("SPANISH VERB TENSES")) << tmux->capture();
    tmux->send_text("q");
    ASSERT_TRUE(tmux->wait_for_text("Timed test of verb tenses")) << tmux->capture();
    EXPECT_EQ(tmux->capture().find("SPANISH VERB TENSES"), std::string::npos);
}

}  // namespace
}  // namespace qu::testing
