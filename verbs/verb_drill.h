// SPDX-License-Identifier: GPL-3.0-or-later
// The two verb drills: QU_TIEMP names the tense of a shown form against the clock,
// QU_CONJU types the form for a person and tense. Both share their start, menu, test
// with its review of wrong answers, and end; they differ in the quiz, the menu and the
// instructions.
#pragma once

#include "platform/platform.h"
#include "platform/random.h"
#include "support/data_files.h"
#include "support/directory_stack.h"
#include "support/settings_dialogs.h"
#include "verbs/verb_pool.h"

namespace qu {

// The state of one run.
struct VerbDrill {
    WordDrill program = WordDrill::conjugar;  // tiempos or conjugar
    VerbPool pool;
    DataFileList files;
    DirectoryStack directories;
    int test_length = 100;
    int max_level = hardest_level;
    TenseSet tenses;
    int answer_centis = 300;  // QU_TIEMP only
    bool running = true;
    Random random;
};

// A drill with its start values for `program`; nothing is read or shown.
VerbDrill new_verb_drill(WordDrill program);

// The main menu; returns the key chosen (Return gives '2', the test).
char verb_menu(Platform& p, const VerbDrill& drill);
// One test: questions from the pool and the data files, passes until no answer is wrong
// or the learner declines the review.
void run_verb_test(Platform& p, VerbDrill& drill);

// The whole programs.
void run_qu_tiemp(Platform& p);
void run_qu_conju(Platform& p);

}  // namespace qu
