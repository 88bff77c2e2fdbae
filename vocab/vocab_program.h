// SPDX-License-Identifier: GPL-3.0-or-later
// The shell both vocabulary drills share: start-up with the data files of the current
// directory, the seven-item main menu, a test with its reviews, the settings, the change
// of data directory and the end.
#pragma once

#include "platform/platform.h"
#include "platform/random.h"
#include "support/data_files.h"
#include "support/directory_stack.h"
#include "support/settings_dialogs.h"
#include "vocab/vocab_quiz.h"
#include "vocab/word_pool.h"

namespace qu {

// One program's state for the whole run. `drill` is WordDrill::generos (QU_GENER) or
// WordDrill::palabras (QU_PALAB).
struct VocabDrill {
    WordDrill drill = WordDrill::palabras;
    DataFileList files;
    DirectoryStack directories;
    int low = 1;
    int high = 0;
    WordPool pool;
    int test_length = 100;
    int answer_centis = 300;  // QU_GENER only
    TestFormat format = TestFormat::type_in;
    Direction direction = Direction::english_words;
    Random random;
};

// The start values of either program.
VocabDrill start_vocab_drill(WordDrill drill);

// The main menu: '1' to '7', '\', 'Q' or 'q' (Return gives '2', '7' gives 'Q').
char vocab_menu(Platform& p, const VocabDrill& state);
// One test over the current range, with the reviews of wrong answers.
void run_vocab_test(Platform& p, VocabDrill& state);

// The whole program.
[[noreturn]] void run_vocab_program(Platform& p, WordDrill drill);
void run_qu_palab(Platform& p);
void run_qu_gener(Platform& p);

}  // namespace qu
