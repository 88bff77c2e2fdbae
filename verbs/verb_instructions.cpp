// The instructions pages of the two verb drills.
#include <string>
#include <vector>

#include "console/accent.h"
#include "console/screen_kit.h"
#include "verbs/verb_drill.h"

namespace qu {
namespace {

struct PageLine {
    int row;
    std::string text;
};

const std::string level_heading = "The verbs come in four levels of difficulty:";
const std::string level_1 = "  1  regular -ar verbs such as hablar;";
const std::string level_2 = "  2  -er and -ir verbs without changes in their vowels;";
const std::string level_3 = "  3  common irregular verbs and verbs whose vowels change;";
const std::string level_4 = "  4  irregular verbs that are less common.";
const std::string wrong_kept = "Wrong answers are kept, and you may do them again after the test.";
const std::string quit_any_time = "You may quit almost any time by typing q or \\.";

const std::vector<PageLine> tiempos_page = {
    {3, "This program drills the tenses of Spanish verbs."},
    {4, "  "},
    {5, "First choose the tenses you want in the test. A verb form is then"},
    {6, "shown, and you name its tense by pressing the key listed at the"},
    {7, "bottom of the screen before the time runs out. From the menu you"},
    {8, "may change the time allowed for each answer and the number of"},
    {9, "words in a test."},
    {11, level_heading},
    {12, level_1},
    {13, level_2},
    {14, level_3},
    {15, level_4},
    {17, "To avoid confusion, the first person plural forms of the present"},
    {18, "and the preterite are left out: in many verbs the two are the"},
    {19, "same (hablamos)."},
    {21, wrong_kept},
    {22, quit_any_time},
};

const std::vector<PageLine> conjugar_page = {
    {3, "This program drills the forms of Spanish verbs."},
    {4, std::string(54, ' ')},
    {5, "First choose the tenses you want in the test. The program then asks"},
    {6, "for the form of a given infinitive for a given person in one of the"},
    {7, "tenses you chose."},
    {9, level_heading},
    {10, level_1},
    {11, level_2},
    {12, level_3},
    {13, level_4},
    {15, "Type your answers in lower case, with ' after a vowel for its accent:"},
    {16, std::string("habi'a, the imperfect of haber, shows as hab") + cp::i_acute + "a. End each answer"},
    {17, "with Return or Enter."},
    {19, wrong_kept},
    {20, quit_any_time},
    {23, "    "},
};

}  // namespace

void show_verb_instructions(Platform& p, const VerbDrill& drill) {
    const bool tiempos = drill.program == WordDrill::tiempos;
    p.screen.clear();
    center_line(p, tiempos ? "SPANISH VERB TENSES" : "SPANISH VERBS", 1);
    for (const auto& line : tiempos ? tiempos_page : conjugar_page)
        write_at(p, 1, line.row, std::string(7, ' ') + line.text);
    write_at(p, 1, tiempos ? 24 : 22, std::string(19, ' ') + "PRESS RETURN OR ENTER TO CONTINUE");
    write_at(p, 1, tiempos ? 25 : 24, std::string(35, ' '));
    p.read_line();
    p.screen.clear();
}

}  // namespace qu
