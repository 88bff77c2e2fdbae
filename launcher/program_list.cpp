// SPDX-License-Identifier: GPL-3.0-or-later
#include "launcher/program_list.h"

namespace qu {

// Holds the drills in a fixed order and filters them by which program files are found, so the
// resulting list keeps table order whatever the folder's order.
const std::array<ProgramEntry, 7> program_table = {{
    {"QU_PALAB.EXE", "Vocabulary tests"},
    {"QU_CONJU.EXE", "Verb tests"},
    {"QU_SEMAN.EXE", "Days of the week"},
    {"QU_CALEN.EXE", "Months of the year"},
    {"QU_NUMER.EXE", "Numbers and arithmetic"},
    {"QU_GENER.EXE", "Timed test of noun genders"},
    {"QU_TIEMP.EXE", "Timed test of verb tenses"},
}};

ProgramList build_program_list(Platform& p) {
    ProgramList programs;
    for (const ProgramEntry& entry : program_table) {
        // Seven entries stay below the limit of ten, so this stops nothing unless the table grows.
        if (programs.size() >= max_programs) break;
        if (p.files.find_program(entry.file)) programs.push_back(entry);
    }
    return programs;
}

}  // namespace qu
