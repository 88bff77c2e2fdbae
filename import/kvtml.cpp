// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/kvtml.h"

#include <algorithm>
#include <cctype>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "import/languages.h"

namespace qu::import {
namespace {

// Recognises XML by its first bytes and turns a KVTML document into a SourceTable, the form in
// which the choice of columns and the making of pairs take it. The identifiers set the number and
// order of the columns, and translations are put into them by id, whatever their order inside an
// entry. Byte offsets from pugixml become line numbers for the messages.
std::string trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return std::string(text);
}

// The line of the file at byte `offset`, from 1.
int line_at(std::string_view bytes, std::ptrdiff_t offset) {
    // A negative offset means the place is not known; 0 then stands for no line.
    if (offset < 0) return 0;
    std::size_t end = std::min(bytes.size(), static_cast<std::size_t>(offset));
    return 1 + static_cast<int>(std::count(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
}

}  // namespace

bool looks_like_xml(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    // Text in UTF-16: after the mark the '<' is byte 2 when the low byte comes first (FF FE 3C 00)
    // and byte 3 when the high byte does (FE FF 00 3C).
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        return (bytes.size() > 2 && bytes[2] == '<') || (bytes.size() > 3 && bytes[3] == '<');
    }
    std::size_t at = 0;
    while (at < bytes.size() && std::isspace(static_cast<unsigned char>(bytes[at]))) ++at;
    return at < bytes.size() && bytes[at] == '<';
}

std::optional<SourceTable> read_kvtml(std::string_view bytes, std::string& error) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(bytes.data(), bytes.size());
    if (!parsed) {
        error = "not well-formed XML at line " + std::to_string(line_at(bytes, parsed.offset)) + ": " +
                parsed.description();
        return std::nullopt;
    }
    const pugi::xml_node root = document.child("kvtml");
    const pugi::xml_node identifiers = root.child("identifiers");
    const pugi::xml_node entries = root.child("entries");
    // Asking a missing node for a child gives another empty node, so all three can be tested
    // together here.
    if (!root || !identifiers || !entries) {
        error = root ? "holds no KVTML 2 identifiers and entries (a KVTML 1 file can be saved again as "
                       "KVTML 2 in KWordQuiz or Parley)"
                     : "is XML but not KVTML";
        return std::nullopt;
    }
    SourceTable table;
    table.format = "KVTML";
    std::vector<std::string> ids;  // the identifiers' ids in the order of the file
    for (const pugi::xml_node identifier : identifiers.children("identifier")) {
        ids.push_back(identifier.attribute("id").value());
        std::string locale = trimmed(identifier.child_value("locale"));
        std::string name = trimmed(identifier.child_value("name"));
        // A locale "de" with the name "German" gives "German"; without a name the locale stays,
        // even if it names no language.
        table.column_names.push_back(language_named(locale) != Language::none || name.empty() ? locale : name);
    }
    for (const pugi::xml_node entry : entries.children("entry")) {
        if (trimmed(entry.child_value("inactive")) == "true") continue;
        // One text for each identifier, empty at first, so an entry that lacks a translation keeps
        // its other texts in their columns. The views point into `document` and must be handed
        // over before it goes.
        std::vector<std::string_view> texts(ids.size());
        for (const pugi::xml_node translation : entry.children("translation")) {
            // A translation whose id no identifier has is passed over.
            auto column = std::find(ids.begin(), ids.end(), translation.attribute("id").value());
            if (column != ids.end())
                texts[static_cast<std::size_t>(column - ids.begin())] = translation.child_value("text");
        }
        table.rows.start_record(line_at(bytes, entry.offset_debug()));
        for (std::string_view text : texts) table.rows.add_field(text);
    }
    return table;
}

}  // namespace qu::import
