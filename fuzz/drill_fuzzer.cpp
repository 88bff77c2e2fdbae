// SPDX-License-Identifier: GPL-3.0-or-later
// A whole drill on the virtual platform, the fuzzer's bytes as the learner's keys: the
// first byte chooses the drill, every other byte is one key. The word-based drills find
// the shipped lists in their folder. The run ends when the drill ends (with code 0) or
// when the keys run out.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "calendar/days_drill.h"
#include "calendar/months_drill.h"
#include "fuzz/fuzz_input.h"
#include "numbers/numbers_drill.h"
#include "verbs/verb_drill.h"
#include "vocab/vocab_program.h"

using namespace qu;

namespace {

const std::array<std::function<void(Platform&)>, 7> drills = {
    run_qu_tiemp, run_qu_conju, run_qu_gener, run_qu_palab, run_qu_numer, run_qu_seman, run_qu_calen,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool lists_copied = [] {
        for (const auto& entry : std::filesystem::directory_iterator(QUINTARO_DATA_FOLDER)) {
            const std::string extension = entry.path().extension().string();
            if (extension == ".DAT" || extension == ".CFG")
                std::filesystem::copy_file(entry.path(), fuzz::input_folder() + "/" + entry.path().filename().string(),
                                           std::filesystem::copy_options::overwrite_existing);
        }
        return true;
    }();
    (void)lists_copied;
    if (size == 0) return 0;
    fuzz::FuzzPlatform run;
    run.backend.type(fuzz::as_text(data + 1, size - 1));
    try {
        const int exit_code = run_program(run.platform, drills[data[0] % drills.size()]);
        fuzz::require(exit_code == 0, "a drill ends with code 0");
    } catch (const ScriptExhausted&) {}
    return 0;
}
