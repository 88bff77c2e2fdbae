// SPDX-License-Identifier: GPL-3.0-or-later
#include "vocab/vocab_program.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "testing/program_run.h"
#include "vocab/tests/quiz_fixtures.h"

namespace qu {
namespace {

using testing::centred;
using testing::row;
using testing::VirtualRun;

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? "" : text.substr(first);
}

// Lines "english<i>,spanish<i>" for i from 1 to `count`, with `tag` in both fields.
std::string word_lines(int count, const std::string& tag) {
    std::string content;
    for (int i = 1; i <= count; ++i) content += tag + std::to_string(i) + ",es" + tag + std::to_string(i) + "\r\n";
    return content;
}

// The question on a type-in screen and its expected answer in these fixtures.
std::string question(const TextScreen& s) { return trimmed(row(s, 8, 2, 79)); }
std::string answer_of(const std::string& english) { return "es" + english; }

// A script of keys, each followed by a look at the screen where the program next waits
// for a key. Checks queued from inside a check would come after the whole script, so the
// stages are chained one after the other.
struct Stage {
    std::string keys;
    std::function<void(const TextScreen&)> check;
};
void run_stages(VirtualRun& run, std::vector<Stage> stages, std::size_t from = 0) {
    if (from == stages.size()) return;
    run.backend.type(stages[from].keys);
    if (!stages[from].check) return run_stages(run, stages, from + 1);
    run.backend.check([&run, stages, from](const TextScreen& s) {
        stages[from].check(s);
        run_stages(run, stages, from + 1);
    });
}

struct Program {
    std::function<void(Platform&)> run;
    const char* title;
    const char* third_item;
    const char* fifth_item;
    const char* length;
};
const Program palab{run_qu_palab, "SPANISH VOCABULARY", "Select vocabulary files to include", "Change test format",
                    "100"};
const Program gener{run_qu_gener, "SPANISH NOUN GENDERS:", "Select vocabulary files to include.", "Set speed of test",
                    "50"};

TEST(VocabProgram, MenusShowTheirItemsAndTheTestLength) {
    for (const Program* program : {&palab, &gener}) {
        VirtualRun run;
        run.folder.write_file("VOC01.DAT", word_lines(3, "w"));
        run.backend.check([program](const TextScreen& s) {
            EXPECT_EQ(row(s, 2, 2, 79), centred(program->title));
            const std::vector<std::string> items = {"Instructions",
                                                    "[ Start Vocabulary Test ]",
                                                    program->third_item,
                                                    std::string("Change length of test (now ") + program->length + ")",
                                                    program->fifth_item,
                                                    "Change directory or drive for data files",
                                                    "Quit"};
            for (int i = 1; i <= 7; ++i)
                EXPECT_EQ(row(s, 2 * i + 3, 25, 79),
                          "<" + std::to_string(i) + ">  " + items[static_cast<std::size_t>(i - 1)]);
        });
        // Other keys show the menu again; the length dialog's second choice is 25.
        run.backend.type("8").type("x").type("4").type("2").check(
            [](const TextScreen& s) { EXPECT_EQ(row(s, 11, 30, 79), "Change length of test (now 25)"); });
        run.backend.type("q");
        EXPECT_EQ(run.run(program->run), 0) << program->title;
    }
}

TEST(VocabProgram, InstructionsPagesEndWithTheirContinueLine) {
    const struct {
        const Program* program;
        const char* title;
        int continue_row;
    } cases[] = {{&palab, "SPANISH-ENGLISH VOCABULARY", 23}, {&gener, "SPANISH NOUN GENDERS", 24}};
    for (const auto& c : cases) {
        VirtualRun run;
        run.folder.write_file("VOC01.DAT", word_lines(3, "w"));
        run_stages(run,
                   {
                       {"1",
                        [&c](const TextScreen& s) {
                            EXPECT_EQ(trimmed(row(s, 2)), c.title);
                            EXPECT_EQ(row(s, 3), "");
                            EXPECT_EQ(row(s, 4).substr(0, 9), "        T");
                            EXPECT_EQ(row(s, c.continue_row), std::string(23, ' ') + "PRESS RETURN TO CONTINUE");
                            EXPECT_EQ(s.cursor_row(), c.continue_row + 1);
                            EXPECT_EQ(s.cursor_column(), 38);
                        }},
                       {"\r", [&c](const TextScreen& s) { EXPECT_EQ(row(s, 2, 2, 79), centred(c.program->title)); }},
                       {"q", nullptr},
                   });
        EXPECT_EQ(run.run(c.program->run), 0) << c.title;
    }
}

TEST(VocabProgram, WithoutDataFilesTheDialogComesFirstAndMayEndTheProgram) {
    VirtualRun run;
    run.backend.check(
        [](const TextScreen& s) { EXPECT_EQ(row(s, 3, 10, 79), "There are no data files here.  Do you want to:"); });
    run.backend.type("2");
    EXPECT_EQ(run.run(run_qu_gener), 0);
}

TEST(VocabProgram, EveryQuitKeyEndsAndTheCreditsComeOnlyWithoutTheLauncher) {
    for (const char* key : {"7", "q", "Q", "\\"}) {
        for (bool launcher : {false, true}) {
            VirtualRun run;
            run.folder.write_file("VOC01.DAT", word_lines(3, "w"));
            if (launcher) run.folder.write_file("qu_lanza", "");
            run.backend.type(key);
            EXPECT_EQ(run.run(run_qu_palab), 0) << key;
            // The credits stand for two and a half seconds.
            EXPECT_EQ(run.backend.elapsed() >= 250, !launcher) << key;
        }
    }
}

// From the type-in question on `s` on, answers `questions` questions right, then checks
// the screen after them with `then`.
void answer_type_in(VirtualRun& run, const TextScreen& s, int questions, std::function<void(const TextScreen&)> then) {
    run.backend.type(answer_of(question(s)) + "\r").type("\r");
    if (questions == 1)
        run.backend.check(then);
    else
        run.backend.check(
            [&run, questions, then](const TextScreen& next) { answer_type_in(run, next, questions - 1, then); });
}

TEST(VocabProgram, TheReviewAsksTheWrongWordsAgainUntilDeclined) {
    VirtualRun run;
    run.folder.write_file("VOC01.DAT", word_lines(10, "w"));
    std::vector<std::string> asked;
    std::set<std::string> wrong;
    std::function<void(const TextScreen&)> pass = [&](const TextScreen& s) {
        const std::string english = question(s);
        asked.push_back(english);
        // The first two words of the first pass are answered wrongly, and in the review
        // the first word of the second pass once more.
        const bool answer_wrongly = asked.size() <= 2 || asked.size() == 11;
        if (answer_wrongly && asked.size() <= 2) wrong.insert(english);
        run.backend.type((answer_wrongly ? "x" : answer_of(english)) + "\r").type("\r");
        if (asked.size() == 10 || asked.size() == 12) {
            run.backend.check([&](const TextScreen& review) {
                EXPECT_EQ(row(review, 8, 2, 79), centred("Review incorrect answers ([Y]/n)?"));
                if (asked.size() == 10) {
                    run.backend.type("\r").check([&](const TextScreen& second) {
                        EXPECT_EQ(row(second, 15, 7, 15), "Left:   2");
                        pass(second);
                    });
                } else {
                    run.backend.type("n").check([](const TextScreen& menu) {
                        EXPECT_EQ(row(menu, 7, 25, 79), "<2>  [ Start Vocabulary Test ]");
                    });
                    run.backend.type("q");
                }
            });
        } else {
            run.backend.check(pass);
        }
    };
    run.backend.type("\r").check(pass);
    EXPECT_EQ(run.run(run_qu_palab), 0);
    ASSERT_EQ(asked.size(), 12u);
    EXPECT_EQ(std::set<std::string>(asked.begin(), asked.begin() + 10).size(), 10u);
    EXPECT_EQ(std::set<std::string>(asked.begin() + 10, asked.end()), wrong);
}

TEST(VocabProgram, FewerThanFiveWordsAreTypedInWhateverTheFormat) {
    VirtualRun run;
    run.folder.write_file("VOC01.DAT", word_lines(3, "few"));
    run.folder.write_file("VOC02.DAT", word_lines(6, "many"));
    // Multiple choice with English words; then the range of the first file alone.
    run.backend.type("5").type("2").type("\r").type("3").type("1").type("1").type("\r");
    run.backend.check([&](const TextScreen& s) {
        EXPECT_EQ(row(s, 5, 25, 27), "");  // no numbered alternatives
        answer_type_in(run, s, 3, [&](const TextScreen& menu) {
            EXPECT_EQ(row(menu, 2, 2, 79), centred("SPANISH VOCABULARY"));
            run.backend.type("3").type("2").type("2").type("\r").check(
                [](const TextScreen& choice) { EXPECT_EQ(row(choice, 5, 25, 27), "<1>"); });
            run.backend.type("q").type("q");  // a multiple-choice answer needs no Return
        });
    });
    EXPECT_EQ(run.run(run_qu_palab), 0);
}

TEST(VocabProgram, TheSameRangeKeepsThePoolAndAnotherEmptiesIt) {
    VirtualRun run;
    run.folder.write_file("VOC01.DAT", word_lines(60, "old"));
    run.folder.write_file("VOC02.DAT", word_lines(5, "two"));
    auto first_question_is_old = [](bool expected) {
        return [expected](const TextScreen& s) { EXPECT_EQ(question(s).starts_with("old"), expected) << question(s); };
    };
    run_stages(run, {
                        // Test length 25, files 1 to 1: 25 words are asked and 35 stay in the pool.
                        {"4231"
                         "1\r",
                         first_question_is_old(true)},
                        {"q\r", [&](const TextScreen&) { run.folder.write_file("VOC01.DAT", word_lines(60, "new")); }},
                        // The same range again: the next test comes from the pool, not from the changed file.
                        {"311\r", first_question_is_old(true)},
                        // Another range: the pool is emptied and the files are read anew.
                        {"q\r312\r", first_question_is_old(false)},
                        {"q\rq", nullptr},
                    });
    EXPECT_EQ(run.run(run_qu_palab), 0);
}

TEST(VocabProgram, ANewFileListEmptiesThePool) {
    // Words of the old list must not fill the next test under their old titles.
    VirtualRun run;
    run.folder.write_file("VOC01.DAT", word_lines(60, "old"));
    run.folder.write_file("VOC02.DAT", word_lines(5, "two"));
    run_stages(run,
               {
                   {"4231"
                    "1\r",
                    [](const TextScreen& s) { EXPECT_TRUE(question(s).starts_with("old")) << question(s); }},
                   {"q\r", [&](const TextScreen&) { run.folder.write_file("VOC01.DAT", word_lines(60, "new")); }},
                   // The directory dialog, left at once: the list is read again all the same.
                   {"6q\r", [](const TextScreen& s) { EXPECT_FALSE(question(s).starts_with("old")) << question(s); }},
                   {"q\rq", nullptr},
               });
    EXPECT_EQ(run.run(run_qu_palab), 0);
}

TEST(VocabProgram, QuGenerAsksTheNounsOfItsFilesAndReviewsTheWrongOne) {
    VirtualRun run;
    run.folder.write_file("VOC01.DAT", "-the day,el di'a\r\n-the hand,la mano\r\n*to eat,comer\r\ngreen,verde\r\n");
    const std::map<std::string, std::string> gender = {{"día", "m"}, {"mano", "f"}};
    std::vector<std::string> asked;
    std::function<void(const TextScreen&)> answer = [&](const TextScreen& s) {
        const std::string noun = trimmed(row(s, 12, 2, 79));
        asked.push_back(noun);
        ASSERT_TRUE(gender.contains(noun)) << noun;
        // The first noun is answered wrongly once.
        const std::string key = asked.size() == 1 ? (gender.at(noun) == "m" ? "f" : "m") : gender.at(noun);
        run.backend.type(key);
        if (asked.size() == 2) {
            run.backend.check([&](const TextScreen& review) {
                EXPECT_EQ(row(review, 8, 2, 79), centred("Review incorrect answers ([Y]/n)?"));
                run.backend.type("y").type(" ").check(answer);
            });
        } else if (asked.size() == 3) {
            run.backend.check([&](const TextScreen& menu) {
                EXPECT_EQ(row(menu, 2, 2, 79), centred("SPANISH NOUN GENDERS:"));
                run.backend.type("q");
            });
        } else {
            run.backend.check(answer);
        }
    };
    run.backend.type("2").check([&](const TextScreen& s) {
        EXPECT_EQ(row(s, 12, 2, 79), centred("PRESS A KEY TO BEGIN"));
        run.backend.type(" ").check(answer);
    });
    EXPECT_EQ(run.run(run_qu_gener), 0);
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[2], asked[0]);
}

}  // namespace
}  // namespace qu
