// SPDX-License-Identifier: GPL-3.0-or-later
#include "verbs/verb_instructions.h"

#include <string>
#include <vector>

#include "console/accent.h"
#include "console/drill_kit.h"

namespace qu {
namespace {

// Builds the text pages that introduce the two verb drills and shows the one that fits the running
// drill. Shared blocks of lines are joined with the drill's own lines into one body per drill when
// the program starts. show_verb_instructions then picks title, body and prompt rows and hands the
// page to show_instructions_page. The shared blocks stand above the bodies because objects in one
// source file are initialized in order of definition, and the bodies copy from them.
const ItemList levels = {
    "The verbs come in four levels of difficulty:",
    "  1  regular -ar verbs such as hablar;",
    "  2  -er and -ir verbs without changes in their vowels;",
    "  3  common irregular verbs and verbs whose vowels change;",
    "  4  irregular verbs that are less common.",
};
const ItemList wrong_kept = {
    "Wrong answers are kept, and you may do them again after the test.",
    "You may quit almost any time by typing q or \\.",
};

// Takes its left side by value, so a chain of + grows a temporary and leaves the shared blocks as
// they were.
ItemList operator+(ItemList a, const ItemList& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// From row 3, one line a row; an empty line leaves its row blank.
const ItemList tiempos_body =
    ItemList{
        "This program drills the tenses of Spanish verbs.",
        "",
        "First choose the tenses you want in the test. A verb form is then",
        "shown, and you name its tense by pressing the key listed at the",
        "bottom of the screen before the time runs out. From the menu you",
        "may change the time allowed for each answer and the number of",
        "words in a test.",
        "",
    } +
    levels +
    ItemList{
        "",
        "To avoid confusion, the first person plural forms of the present",
        "and the preterite are left out: in many verbs the two are the",
        "same (hablamos).",
        "",
    } +
    wrong_kept;

// These 18 lines fill rows 3 to 20. The std::string around the first piece makes + join text
// instead of working on a bare literal.
const ItemList conjugar_body =
    ItemList{
        "This program drills the forms of Spanish verbs.",
        "",
        "First choose the tenses you want in the test. The program then asks",
        "for the form of a given infinitive for a given person in one of the",
        "tenses you chose.",
        "",
    } +
    levels +
    ItemList{
        "",
        "Type your answers in lower case, with ' after a vowel for its accent:",
        std::string("habi'a, the imperfect of haber, shows as hab") + cp::i_acute + "a. End each answer",
        "with Return or Enter.",
        "Reflexive verbs are answered with their pronoun: me levanto.",
    } +
    wrong_kept;

}  // namespace

void show_verb_instructions(Platform& p, const VerbDrill& drill) {
    const bool tiempos = drill.program == WordDrill::tiempos;
    InstructionsPage page;
    page.title = tiempos ? "SPANISH VERB TENSES" : "SPANISH VERBS";
    page.title_row = 1;
    page.body_column = 8;
    page.body_row = 3;
    page.body = tiempos ? tiempos_body : conjugar_body;
    page.prompt = "PRESS RETURN OR ENTER TO CONTINUE";
    page.prompt_column = 20;
    // Leaves one blank row under the body: the 20 lines of tiempos end in row 22, the 18 of the
    // other drill in row 20. A line added to a body or a shared block moves its end, so these rows
    // must follow.
    page.prompt_row = tiempos ? 24 : 22;
    page.input_row = page.prompt_row + (tiempos ? 1 : 2);
    page.input_blanks = 35;
    show_instructions_page(p, page);
}

}  // namespace qu
