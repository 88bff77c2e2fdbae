// SPDX-License-Identifier: GPL-3.0-or-later
// Both verb drills whole, on the virtual platform, with small data files whose forms name
// their verb, tense and person, so the script can answer each question as it comes.
#include "verbs/verb_drill.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "formats/verb_names.h"
#include "platform/cp437.h"
#include "platform/keys.h"
#include "platform/screen_text.h"
#include "testing/program_run.h"
#include "testing/text.h"
#include "verb_fixtures.h"
#include "verbs/tense_quiz.h"

namespace qu {
namespace {

using testing::framed_text;
using testing::row;
using testing::VirtualRun;

// Plays sessions of both drills from the menu to the exit. The script cannot know which question
// comes next, so a check reads it from the screen, works out the answer and types it. Keys typed
// by a check go to the end of the script; what follows a pass is therefore handed over as a
// callback and queued after the last answer. The questions seen are collected in asked and
// examined once the program has ended.
bool shows(const TextScreen& s, int row_number, const std::string& text) {
    return row(s, row_number).find(text) != std::string::npos;
}

// A question as the screen shows it.
struct Asked {
    std::string infinitive;
    // -1 stands for a label that was not recognised on the screen.
    int tense = -1;
    int person = -1;
    // The form the data files hold for this question; usable once infinitive, tense and person
    // have been read.
    std::string expected() const { return testing::generated_form(infinitive, tense, person); }
};

// QU_CONJU's question: the tense in brackets on row 4, "person  << infinitive >>" on row 6.
Asked read_form_question(const TextScreen& s) {
    Asked a;
    const std::string tense = framed_text(s, 4);
    // Turns the label back into its number by trying each tense. Tense 0 needs its own text
    // because QU_CONJU shows it as "presente de indicativo", and labels are converted because the
    // screen is read as UTF-8.
    for (int t = 0; t < tense_count; ++t)
        if (tense == "(" + cp437_to_utf8(t == 0 ? "presente de indicativo" : tense_names[t]) + ")") a.tense = t;
    const std::string shown = framed_text(s, 6);
    const auto open = shown.find("  << ");
    const auto close = shown.find(" >>");
    if (open != std::string::npos && close != std::string::npos) {
        for (int p = 0; p < person_count; ++p)
            if (shown.substr(0, open) == cp437_to_utf8(person_labels[p])) a.person = p;
        // The opening mark with its blanks takes five characters: in "Yo  << ganar >>" open is 2
        // and close is 12, so the infinitive is the 5 characters from position 7.
        a.infinitive = shown.substr(open + 5, close - open - 5);
    }
    if (a.tense < 0 || a.person < 0) ADD_FAILURE() << "no question on the screen\n" << screen_dump(s);
    return a;
}

// QU_TIEMP's question: the form alone on row 10.
Asked read_tense_question(const TextScreen& s) {
    Asked a;
    const std::string form = framed_text(s, 10);
    // The last underscore is followed by exactly one digit for the tense and one for the person:
    // "ganar_03" is ganar, tense 0, person 3, with mark 5 and size 8.
    const auto mark = form.rfind('_');
    if (mark == std::string::npos || mark + 3 != form.size()) {
        ADD_FAILURE() << "no question on the screen\n" << screen_dump(s);
        return a;
    }
    a.infinitive = form.substr(0, mark);
    a.tense = form[mark + 1] - '0';
    a.person = form[mark + 2] - '0';
    return a;
}

// Common ground for the session tests: each queues its script, starts the program with run.run and
// then examines asked. The helpers below only queue steps, so the order of the calls is the order
// of the session.
class VerbDrillRun : public ::testing::Test {
protected:
    VirtualRun run;
    // Filled while the program runs, in the order of asking; a question answered with q is in it
    // too.
    std::vector<Asked> asked;

    // From the next key wait on, answers `count` QU_CONJU questions with what `typed`
    // gives (a quit ends the pass) and then runs `after`. Keys typed by a check go to the
    // end of the script, so each check queues the next one.
    void answer_forms(int count, std::function<std::string(int, const Asked&)> typed, std::function<void()> after = {},
                      int index = 0) {
        // Everything is captured by copy, because the check runs long after this call has
        // returned.
        run.backend.check([=, this](const TextScreen& s) {
            Asked a = read_form_question(s);
            asked.push_back(a);
            const std::string answer = typed(index, a);
            run.backend.type(answer + "\r");
            const bool quit = answer == "q";
            if (!quit) run.backend.type("\r");  // PRESS RETURN TO CONTINUE
            // Goes on with one question less and the next index. The last answer and a quit both
            // lead to after instead, which may be empty and is tested before the call.
            if (!quit && count > 1)
                answer_forms(count - 1, typed, after, index + 1);
            else if (after)
                after();
        });
    }

    // The same for QU_TIEMP: `typed` gives the key (or keys) pressed.
    void answer_tenses(int count, std::function<std::string(int, const Asked&)> typed, std::function<void()> after = {},
                       int index = 0) {
        run.backend.check([=, this](const TextScreen& s) {
            Asked a = read_tense_question(s);
            asked.push_back(a);
            const std::string keys = typed(index, a);
            // Two characters starting with a zero stand for an extended key. Both codes are sent
            // together, so the scan code is already waiting when the feedback begins.
            if (keys.size() == 2 && keys[0] == 0)
                run.backend.press_extended(static_cast<std::uint8_t>(keys[1]));  // both codes at once
            else
                run.backend.type(keys);
            // No Return is typed here: a single key answers, and the next question comes by itself
            // after the feedback.
            if (keys != "q" && count > 1)
                answer_tenses(count - 1, typed, after, index + 1);
            else if (after)
                after();
        });
    }

    // Expects the question that follows a pass with wrong answers. It does not reply, so the
    // caller types Return to accept or n to decline.
    void expect_review_question() {
        run.backend.check(
            [](const TextScreen& s) { EXPECT_EQ(framed_text(s, 8), "Review incorrect answers ([Y]/n)?"); });
    }
    // The title is copied because callers pass a temporary string that is gone when the check
    // runs.
    void expect_menu(const std::string& title) {
        run.backend.check([title](const TextScreen& s) { EXPECT_EQ(framed_text(s, 2), title) << screen_dump(s); });
    }
    // The verbs asked, without repeats, for tests that care about which verbs were drawn and not
    // how often.
    std::set<std::string> asked_infinitives() const {
        std::set<std::string> infinitives;
        for (const auto& a : asked) infinitives.insert(a.infinitive);
        return infinitives;
    }
};

// An answer function for a pass without mistakes; it ignores the index.
std::string right_form(int, const Asked& a) { return a.expected(); }

// The instructions pages: the rows that place each paragraph, QU_CONJU's line on the
// pronoun of reflexive verbs in the row before its last paragraph, and the Return wait on
// the last row of each page.
TEST(VerbInstructions, PlaceTheirParagraphsAndWaitForReturnOnTheirLastRow) {
    const std::string indent(7, ' ');
    const std::string prompt = std::string(19, ' ') + "PRESS RETURN OR ENTER TO CONTINUE";
    // One entry for each program: the menu key that quits it, the rows to compare, where "" means
    // an empty row, and the row on which the cursor waits for Return.
    const struct {
        void (*program)(Platform&);
        std::string title;
        std::string quit;
        std::vector<std::pair<int, std::string>> rows;
        int input_row;
    } pages[] = {
        {run_qu_conju,
         "SPANISH VERBS",
         "7",
         {{3, indent + "This program drills the forms of Spanish verbs."},
          {9, indent + "The verbs come in four levels of difficulty:"},
          {15, indent + "Type your answers in lower case, with ' after a vowel for its accent:"},
          {17, indent + "with Return or Enter."},
          {18, indent + "Reflexive verbs are answered with their pronoun: me levanto."},
          {19, indent + "Wrong answers are kept, and you may do them again after the test."},
          {20, indent + "You may quit almost any time by typing q or \\."},
          {21, ""},
          {22, prompt},
          {23, ""}},
         24},
        {run_qu_tiemp,
         "SPANISH VERB TENSES",
         "8",
         {{3, indent + "This program drills the tenses of Spanish verbs."},
          {11, indent + "The verbs come in four levels of difficulty:"},
          {17, indent + "To avoid confusion, the first person plural forms of the present"},
          {21, indent + "Wrong answers are kept, and you may do them again after the test."},
          {23, ""},
          {24, prompt}},
         25},
    };
    for (const auto& page : pages) {
        VirtualRun run;
        // One verb is enough to reach the menu; with no data file the program would open its
        // dialog first, and the 1 would go there.
        run.folder.write_file("QCJ01.DAT", testing::verb_block("ganar", 1));
        run.backend.type("1").check([&page](const TextScreen& s) {
            EXPECT_TRUE(shows(s, 1, page.title)) << row(s, 1);
            for (const auto& [number, text] : page.rows) EXPECT_ROW(s, number, text) << page.title;
            EXPECT_EQ(s.cursor_row(), page.input_row) << page.title;
            EXPECT_EQ(s.cursor_column(), 36) << page.title;
        });
        // Return leads back to the menu, from where the quit key must end the program with status
        // 0.
        run.backend.type("\r").check([&page](const TextScreen& s) { EXPECT_EQ(framed_text(s, 2), page.title); });
        run.backend.type(page.quit);
        EXPECT_EQ(run.run(page.program), 0) << page.title;
    }
}

TEST_F(VerbDrillRun, ConjuPassWithRightAndWrongAnswersAQuitAndTheReview) {
    run.folder.write_file("QCJ01.DAT", testing::verb_block("ganar", 1));
    run.backend.type("3").type("1\r");  // presente only: six questions
    expect_menu("SPANISH VERBS");
    run.backend.type("\r");  // Return starts a test
    // The first answer is right, the next two have an x added and are wrong, and the fourth is q.
    // That leaves five of the six questions for the review.
    answer_forms(
        4, [](int i, const Asked& a) { return i == 0   ? a.expected()
                                              : i == 3 ? std::string("q")
                                                       : a.expected() + "x"; },
        [this] {
            expect_review_question();
            run.backend.type("\r");
            // Two wrong and three never asked.
            run.backend.check([](const TextScreen& s) {
                EXPECT_EQ(row(s, 15, 2, 79), "     Left:   5                 Right:   0                 Wrong:   0");
            });
            // The review is a pass of its own, so its answers are counted from index 0 again.
            answer_forms(5, right_form, [this] {
                expect_menu("SPANISH VERBS");  // no review after a pass without mistakes
                run.backend.type("7");
                // The credits stand during a pause and wait for no key.
                run.backend.check_during_pause([](const TextScreen& s) {
                    EXPECT_TRUE(shows(s, 14, "Thank you for practising.")) << "no launcher here: the credits";
                });
            });
        });
    EXPECT_EQ(run.run(run_qu_conju), 0);
    // Four questions up to the quit and five in the review; the quit question is asked in both.
    ASSERT_EQ(asked.size(), 9u);
    std::set<int> persons;
    for (const auto& a : asked) {
        EXPECT_EQ(a.infinitive, "ganar");
        EXPECT_EQ(a.tense, 0);
        persons.insert(a.person);
    }
    EXPECT_EQ(persons.size(), 6u) << "nosotros too: QU_CONJU asks every form";
    // The review asks exactly the wrong and the unasked questions.
    std::set<int> reviewed;
    // The first four entries belong to the first pass, so the review starts at index 4.
    for (std::size_t i = 4; i < asked.size(); ++i) reviewed.insert(asked[i].person);
    // The question answered right in the first pass must not come back.
    EXPECT_EQ(reviewed.count(asked[0].person), 0u);
    EXPECT_EQ(reviewed.size(), 5u);
}

TEST_F(VerbDrillRun, TiempPassDeclinedReviewAndNoCreditsBesideTheLauncher) {
    run.folder.write_file("QCJ01.DAT", testing::verb_block("ganar", 1));
    // An empty file of this name is enough to count as the launcher, and the program then ends
    // without credits.
    run.folder.write_file("qu_lanza", "");
    run.backend.type("3").type("14\r");  // presente and futuro
    run.backend.check([](const TextScreen& s) {
        EXPECT_EQ(framed_text(s, 2), "SPANISH VERB TENSES");
        EXPECT_EQ(framed_text(s, 9), "<3>  Chooses tenses to include");
        EXPECT_EQ(framed_text(s, 11), "<4>  Set length of test (now 100)");
    });
    run.backend.type("4").type("1");  // 25 questions
    // The number is padded to three places, so 25 has a blank more in front than 100.
    run.backend.check([](const TextScreen& s) { EXPECT_EQ(framed_text(s, 11), "<4>  Set length of test (now  25)"); });
    run.backend.type("2").check([](const TextScreen& s) {
        // Tense 1 is not chosen, so the line keeps the five blanks before its first item. It has
        // 28 characters and starts at column 26, hence 24 blanks before those five.
        EXPECT_EQ(row(s, 5, 2, 79), std::string(24, ' ') + "     7-presente     0-futuro");
    });
    run.backend.type("g");
    // Eleven questions: presente without nosotros, and futuro. The second is answered
    // with a wrong key and the third with an arrow, which counts as late.
    answer_tenses(
        11,
        [](int i, const Asked& a) {
            // Each of the two chosen tenses gets the key of the other, which is a valid key and
            // still wrong.
            if (i == 1) return std::string(a.tense == 0 ? "0" : "7");
            if (i == 2) return testing::extended_key(key::scan::right);
            return std::string(1, tense_answer_key(a.tense));
        },
        [this] {
            // The second and third answers were not right, so the review is offered.
            expect_review_question();
            run.backend.type("n");
            expect_menu("SPANISH VERB TENSES");
            run.backend.type("8");
        });
    EXPECT_EQ(run.run(run_qu_tiemp), 0);
    // Two tenses of six persons make twelve, less the one that is left out; the length of 25 does
    // not add any.
    ASSERT_EQ(asked.size(), 11u);
    for (const auto& a : asked) EXPECT_FALSE(a.person == 3 && a.tense == 0) << "no nosotros of presente";
    const Centis at_end = run.backend.elapsed();
    EXPECT_EQ(run.platform.screen.bells_rung(), 1);
    // Eleven answers with a second of feedback each take 1100 hundredths; the other 400 are room
    // for the end of the pass.
    EXPECT_LT(at_end, 11 * 100 + 300 + 100) << "no credits: the launcher is present";
}

TEST_F(VerbDrillRun, TiempWithOneTenseMustChooseAgainAndCannotStartATest) {
    run.folder.write_file("QCJ01.DAT", testing::verb_block("ganar", 1));
    // One tense is too few for QU_TIEMP, so the message and a second round follow.
    run.backend.type("3").type("2\r");
    run.backend.check_during_pause(
        [](const TextScreen& s) { EXPECT_EQ(framed_text(s, 12), "You must choose at least 2 tenses."); });
    run.backend.type("3\r");  // the second choice stands: one tense again
    expect_menu("SPANISH VERB TENSES");
    // With one tense no test starts, whether by 2 or by Return: the menu stays and row 12 shows no
    // message.
    run.backend.type("2");  // does nothing
    run.backend.check([](const TextScreen& s) {
        EXPECT_EQ(framed_text(s, 2), "SPANISH VERB TENSES");
        EXPECT_EQ(framed_text(s, 12), "");
    });
    run.backend.type("\r");  // nor does Return
    expect_menu("SPANISH VERB TENSES");
    // The menu takes q as well as its own digit for quitting.
    run.backend.type("q");
    EXPECT_EQ(run.run(run_qu_tiemp), 0);
}

TEST_F(VerbDrillRun, WithoutDataFilesTheDialogComesFirstAndQuittingItEndsTheProgram) {
    run.backend.check([](const TextScreen& s) {
        // This check comes before any key, so it sees the very first screen.
        EXPECT_EQ(row(s, 3, 10, 79), "There are no data files here.  Do you want to:");
        EXPECT_EQ(screen_dump(s).find("SPANISH"), std::string::npos) << "no menu before the dialog";
    });
    // In this dialog 2 quits; the program still ends with status 0, after the credits.
    run.backend.type("2");
    EXPECT_EQ(run.run(run_qu_conju), 0);
    EXPECT_GE(run.backend.elapsed(), 250) << "the credits";
}

TEST_F(VerbDrillRun, ALevelOfTwoAsksOnlyTheEasierVerbsTestAfterTest) {
    // Ten verbs at each of the levels 3, 2 and 4. The names begin with their group, so the
    // infinitive alone tells which level a question came from.
    run.folder.write_file("QCJ01.DAT", testing::verb_blocks("hard", 10, 3) + testing::verb_blocks("easy", 10, 2) +
                                           testing::verb_blocks("harder", 10, 4));
    run.backend.type("4").type("2");  // QU_CONJU's item 4 is the level
    run.backend.type("5").type("1");  // and 5 the length: 25
    // Stops each test at its third question without a mistake, so the menu follows directly.
    auto two_right_then_quit = [](int i, const Asked& a) { return i == 2 ? std::string("q") : a.expected(); };
    run.backend.type("2");
    // The second test is queued from the end of the first, to show that the level still holds when
    // questions are drawn again.
    answer_forms(3, two_right_then_quit, [=, this] {
        expect_menu("SPANISH VERBS");  // no wrong answers, no review
        run.backend.type("2");
        answer_forms(3, two_right_then_quit, [this] { run.backend.type("7"); });
    });
    EXPECT_EQ(run.run(run_qu_conju), 0);
    ASSERT_EQ(asked.size(), 6u);
    // Four letters are enough, since "hard" and "harder" both differ from "easy" there.
    for (const auto& infinitive : asked_infinitives()) EXPECT_EQ(infinitive.substr(0, 4), "easy") << infinitive;
}

TEST_F(VerbDrillRun, AnotherDirectoryEmptiesThePoolSoTheNextTestAsksItsVerbs) {
    // Makes the test folder the root of drive C, so that the program can change to OTHER and back
    // by DOS paths.
    run.platform.files.map_drive('C', run.folder.path());
    run.platform.files.change_directory("C:\\");
    run.folder.write_file("QCJ01.DAT", testing::verb_blocks("alpha", 40, 1));
    run.folder.make_folder("OTHER");
    run.folder.write_file("OTHER/QCJ01.DAT", testing::verb_blocks("beta", 5, 1));
    // Quits at the second question, which leaves alpha questions unasked when the directory
    // changes.
    auto one_right_then_quit = [](int i, const Asked& a) { return i == 1 ? std::string("q") : a.expected(); };
    run.backend.type("5").type("1");  // 25 questions: most alpha verbs stay in the pool
    run.backend.type("2");
    answer_forms(2, one_right_then_quit, [=, this] {
        // The data directory is changed from the menu between the two tests, in two steps: first
        // the drive, then the subdirectory.
        run.backend.type("6").type("\r");  // the drive menu: Return keeps C
        run.backend.check(
            [](const TextScreen& s) { EXPECT_EQ(framed_text(s, 8), "Enter subdirectory of data files:"); });
        run.backend.type("OTHER\r");
        run.backend.type("2");
        answer_forms(2, one_right_then_quit, [this] { run.backend.type("7"); });
    });
    EXPECT_EQ(run.run(run_qu_conju), 0);
    // Two questions from each test, the second of each being the one answered with q. Both after
    // the change must be beta verbs, although alpha verbs were left over.
    ASSERT_EQ(asked.size(), 4u);
    EXPECT_EQ(asked[0].infinitive.substr(0, 5), "alpha");
    EXPECT_EQ(asked[2].infinitive.substr(0, 4), "beta");
    EXPECT_EQ(asked[3].infinitive.substr(0, 4), "beta");
    EXPECT_EQ(run.platform.files.dos_directory(), "C:\\") << "the starting directory again at the end";
}

}  // namespace
}  // namespace qu
