// SPDX-License-Identifier: GPL-3.0-or-later
// An export of another trainer (Anki, CSV, KVTML) made into a vocabulary list as qu_import
// makes it: every pair kept must be one the drills read back exactly as it was written,
// with its noun mark, and the list must read as no more and no fewer pairs.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "formats/vocab_file.h"
#include "fuzz/fuzz_input.h"
#include "import/delimited.h"
#include "import/kvtml.h"
#include "import/list_pairs.h"
#include "import/source_text.h"
#include "platform/cp437.h"
#include "platform/files.h"

using namespace qu;

namespace {

std::optional<import::SourceTable> read_export(std::string bytes) {
    if (import::looks_like_xml(bytes)) {
        std::string error;
        return import::read_kvtml(bytes, error);
    }
    return import::read_delimited(import::decode_source(std::move(bytes)).utf8);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto table = read_export(std::string(fuzz::as_text(data, size)));
    if (!table) return 0;
    std::string error;
    // The first byte, when there is one, names the columns as the options would.
    import::ColumnOptions options;
    if (size > 0 && data[0] % 3 == 1) options = {data[0] % 5, std::nullopt};
    const auto columns = import::choose_columns(*table, options, error);
    if (!columns) return 0;
    std::vector<import::ImportFinding> findings;
    const auto pairs = import::make_pairs(*table, *columns, findings);
    for (const auto& finding : findings) fuzz::require(!finding.what.empty(), "a finding says what is wrong");

    fuzz::write_input("VOCIMPORT.DAT", import::list_text(pairs));
    fuzz::FuzzPlatform run;
    try {
        auto file = TextFile::open(run.platform, "VOCIMPORT.DAT");
        fuzz::require(file.has_value(), "the list written can be opened");
        std::size_t read = 0;
        while (!file->at_end()) {
            const auto pair = read_vocab_pair(*file);
            if (!pair) continue;
            fuzz::require(read < pairs.size(), "the list reads as no more pairs than were written");
            const import::ListPair& written = pairs[read++];
            fuzz::require(pair->english == utf8_to_cp437(written.english), "the English reads as written");
            fuzz::require(pair->spanish == utf8_to_cp437(written.spanish), "the Spanish reads as written");
            fuzz::require((pair->word_class == WordClass::noun) == written.noun, "a noun keeps its mark");
        }
        fuzz::require(read == pairs.size(), "every pair written is read");
    } catch (const ProgramEnd&) {}
    return 0;
}
