// SPDX-License-Identifier: GPL-3.0-or-later
#include "vocab/vocab_instructions.h"

#include <string>
#include <string_view>
#include <vector>

#include "console/accent.h"
#include "console/drill_kit.h"

namespace qu {
namespace {

// The indent of 8 counts towards the width of the row: a line of 67 characters ends in column 75.
std::string text(std::string_view line) { return std::string(8, ' ') + std::string(line); }
std::string blanks(std::size_t n) { return std::string(n, ' '); }

// Starts in column 24, after the 23 blanks; both pages put it on their last row but one.
const std::string continue_line = blanks(23) + "PRESS RETURN TO CONTINUE";

// Rows 4 to 25.
std::vector<std::string> gener_page() {
    // The accented first letter comes from a named constant as a single char, so this word is put
    // together at run time.
    const std::string aguila = std::string(1, cp::a_acute) + "guila";
    // Each element is one screen row, the empty ones too: 22 elements fill rows 4 to 25. A row
    // added here needs another taken out, or the page runs past row 25.
    return {
        text("This drill shows you a Spanish noun without its article and asks"),
        text("for its gender. You have a fixed time to answer: press f for"),
        text("femenino or m for masculino. The program tells you whether you"),
        text("were right, wrong or too late, and gives the noun with its article."),
        text("A countdown under the noun shows the seconds you have left."),
        text("After each pass you may go over the nouns you missed again."),
        text("Press q or \\ instead of an answer to stop the drill."),
        "",
        text("From the starting menu you can set the time allowed for an answer,"),
        text("the number of words in a test, the files the words come from and"),
        text("the disk drive and directory of the data files."),
        "",
        text("Some hints: nouns ending in -a are usually feminine, nouns ending"),
        text("in -o masculine, and nouns in -ista are often masculine too."),
        text("The confusing cases are feminine nouns in -a that begin with a"),
        text("stressed a: they take the article el, as agua and " + aguila + " do."),
        text("Singular, they look masculine; plural, they show their gender:"),
        text("las aguas. So the answer to el agua is, paradoxically,"),
        text("\"el agua es femenino\"."),
        blanks(2),
        continue_line,
        blanks(37),
    };
}

// Rows 4 to 24.
std::vector<std::string> palab_page() {
    // These 21 elements end one row higher than the gender page. The text describes how the menus
    // and the typed test behave, so a change to their keys or defaults has to be carried over here
    // by hand.
    return {
        text("This program tests your knowledge of the meaning of words and"),
        text("phrases, taken from files of Spanish and English words. You can"),
        text("take it as a multiple-choice test or as a fill-in-the-blank test,"),
        text("from English to Spanish or from Spanish to English. For words you"),
        text("have not learned yet, start with multiple choice. The length of"),
        text("the test and its format can be changed from the starting menu."),
        blanks(1),
        text("On every menu, an answer shown in brackets, such as [Y], is the"),
        text("one taken when you just press Return."),
        text("In the fill-in-the-blank test, typing ? and Return shows a small"),
        text("hint, once for each word."),
        blanks(1),
        text("Type the answer exactly: letters, capitals and accents all count,"),
        text("so type el a'guila for the eagle. Spanish nouns usually need their"),
        text("article, and English verbs need \"to\": to eat."),
        blanks(41),
        text("Press \\ to quit at almost any question."),
        blanks(2),
        blanks(2),
        continue_line,
        blanks(37),
    };
}

}  // namespace

// Only `generos` gets the gender page; another value gets the vocabulary page. The page is built
// anew on each call, and the menu loop draws its own screen afterwards.
void show_vocab_instructions(Platform& p, WordDrill drill) {
    const bool gener = drill == WordDrill::generos;
    p.screen.clear();
    center_line(p, gener ? "SPANISH NOUN GENDERS" : "SPANISH-ENGLISH VOCABULARY", 2);
    // The title stands in row 2, so two line ends bring the page to row 4.
    p.screen.write("\r\n\r\n");
    const std::vector<std::string> page = gener ? gener_page() : palab_page();
    for (std::size_t i = 0; i < page.size(); ++i) {
        p.screen.write(page[i]);
        // No line end follows the last row: after row 25 it would take the cursor below the page,
        // and a 25-row screen would scroll the title up.
        if (i + 1 < page.size()) p.screen.write("\r\n");
    }
    // Waits for Return; the text typed before it is dropped.
    p.read_line();
}

}  // namespace qu
