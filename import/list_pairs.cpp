// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/list_pairs.h"

#include <algorithm>
#include <functional>
#include <unordered_map>
#include <utility>

#include "check/findings.h"
#include "formats/noun_gender.h"
#include "formats/vocab_file.h"
#include "import/html_text.h"
#include "import/languages.h"
#include "import/source_text.h"
#include "platform/cp437.h"
#include "platform/text_encoding.h"

namespace qu::import {
namespace {

// Turns a table read from an export into pairs and the pairs into the text of a list.
// choose_columns comes first, as it may move a header row out of the records; make_pairs then
// cleans the two wanted fields with field_text and tests them with field_fault. A record ends
// either as a pair or as one finding with its line. list_text relies on those tests, since it
// joins the fields without quoting or checking them.
constexpr std::string_view nbsp = "\xC2\xA0";

// The widest record counts, as does the row of names, since records may differ in length: 2 names
// and a record of 3 fields give 3.
std::size_t column_count(const SourceTable& table) {
    std::size_t count = table.column_names.size();
    for (std::size_t record = 0; record < table.rows.size(); ++record)
        count = std::max(count, table.rows.field_count(record));
    return count;
}

// The first column that holds note fields and is not `taken`.
std::optional<std::size_t> first_free_column(const SourceTable& table, std::optional<std::size_t> taken) {
    // With `taken` empty, the comparison below holds for any column, so none is passed over on its
    // account.
    const std::size_t count = column_count(table);
    for (std::size_t column = 0; column < count; ++column)
        if (!table.is_special(column) && column != taken) return column;
    return std::nullopt;
}

std::optional<std::size_t> column_naming(const SourceTable& table, Language language) {
    for (std::size_t column = 0; column < table.column_names.size(); ++column)
        if (!table.is_special(column) && language_named(table.column_names[column]) == language) return column;
    return std::nullopt;
}

// A first row is a header when its fields name a language, each language once: a row that
// names one language twice ("Spanish,español", "English,inglés") is a pair like any other.
bool is_header_row(const Records& rows, std::size_t record) {
    // "English,Spanish,Notes" counts 1 and 1 and is a header; one language alone is enough. A row
    // with neither is data.
    int english = 0, spanish = 0;
    for (std::size_t column = 0; column < rows.field_count(record); ++column) {
        const Language language = language_named(rows.field(record, column));
        english += language == Language::english;
        spanish += language == Language::spanish;
    }
    return english + spanish > 0 && english < 2 && spanish < 2;
}

// Anki's media references, "[sound:file.mp3]", which hold no text to ask.
std::string without_media(std::string text) {
    // A reference without its "]" stays in the text, and the break keeps the loop from finding it
    // for ever. "casa[sound:casa.mp3]" becomes "casa".
    for (std::size_t at; (at = text.find("[sound:")) != std::string::npos;) {
        std::size_t end = text.find(']', at);
        if (end == std::string::npos) break;
        text.erase(at, end + 1 - at);
    }
    return text;
}

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The field's text as a list holds it: markup and media references out, accents joined to
// their letters, no-break blanks as blanks, no byte-order marks, no blanks around it.
std::string field_text(const SourceTable& table, std::string_view source) {
    // Markup goes first, so that a no-break blank written as an entity is already a character when
    // the steps below look for it. The outer blanks go last, because taking out media and marks
    // can leave new ones at the ends.
    std::string field = table.html ? html_to_text(source) : std::string(source);
    if (table.media_references) field = without_media(std::move(field));
    field = compose_accents(std::move(field));
    for (std::size_t at; (at = field.find(nbsp)) != std::string::npos;) field.replace(at, nbsp.size(), " ");
    // A byte-order mark inside a field is invisible; at the start of the list the drills
    // would take it for the file's own.
    for (std::size_t at; (at = field.find(byte_order_mark)) != std::string::npos;)
        field.erase(at, byte_order_mark.size());
    std::size_t first = 0, last = field.size();
    while (first < last && is_blank(field[first])) ++first;
    while (last > first && is_blank(field[last - 1])) --last;
    // The end is cut before the start, since `last` counts from the old start. For "  casa " first
    // is 2 and last is 6: cutting to 6 and then dropping 2 leaves "casa". A field of blanks
    // becomes empty.
    field.resize(last);
    field.erase(0, first);
    return field;
}

// The characters of a UTF-8 text: the bytes that do not continue a sequence.
std::size_t characters(std::string_view utf8) {
    // The "ñ" in "niño" is two bytes, the second a continuation, so 5 bytes count as 4 characters.
    return static_cast<std::size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The standard library has no hash for a pair. The factor makes the order count, so a pair and its
// reverse usually hash differently.
struct PairHash {
    std::size_t operator()(const std::pair<std::string_view, std::string_view>& pair) const {
        const std::hash<std::string_view> hash;
        return hash(pair.first) * 31 + hash(pair.second);
    }
};

// Relies on next_utf8 to move `at` forward over what it accepts. An empty text passes.
bool is_utf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();)
        if (!next_utf8(text, at)) return false;
    return true;
}

// Why the drills cannot take the field as it is written, or nothing.
std::optional<std::string> field_fault(const std::string& text, std::string_view what) {
    // A KVTML file's text comes as its XML holds it, which may break UTF-8; the list must not.
    if (!is_utf8(text)) return "the " + std::string(what) + " holds bytes that are not UTF-8";
    // For the messages alone; the tests go on with `text`.
    std::string shown = text;
    for (std::size_t at; (at = shown.find('\n')) != std::string::npos;) shown.replace(at, 1, " | ");
    const std::string quoted = check::quoted(shown);
    // Has to stand before the test of the first character, as front() needs a text that is not
    // empty.
    if (text.empty()) return "the " + std::string(what) + " is empty";
    if (text.find('\n') != std::string::npos)
        return "the " + std::string(what) + " " + quoted + " holds a line break (shown as |)";
    if (text.find('\t') != std::string::npos) return "the " + std::string(what) + " " + quoted + " holds a tab";
    // Line breaks and tabs have returned above with their own messages, so this meets the rest,
    // such as a carriage return inside the field. The text is not quoted here.
    if (std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < ' ' || c == 127; }))
        return "the " + std::string(what) + " holds a control character";
    // list_text puts a bare comma between the two fields, so one inside a field would shift what
    // follows it.
    if (text.find(',') != std::string::npos)
        return "the " + std::string(what) + " " + quoted + " holds a comma, which separates the fields of a list";
    // list_text itself writes "-" before a noun, so a field that begins with one could not be told
    // from a marked noun.
    if (text.front() == '-' || text.front() == '*' || text.front() == '/')
        return "the " + std::string(what) + " " + quoted + " begins with " + text.front() +
               ", which a list reads as a word-class mark";
    // Measured in characters, not bytes, so accents do not shorten what fits. A field of exactly
    // the capacity is accepted.
    if (std::size_t length = characters(text); length > vocab_field_capacity)
        return "the " + std::string(what) + " " + quoted + " is " + std::to_string(length) +
               " characters long; the drills keep " + std::to_string(vocab_field_capacity);
    return std::nullopt;
}

}  // namespace

std::optional<Columns> choose_columns(SourceTable& table, const ColumnOptions& options, std::string& error) {
    // Done even when the options name the columns, or the header would be taken as a pair. A table
    // that already has names keeps its first row. The fields are copied before the row is dropped.
    if (table.column_names.empty() && !table.rows.empty() && is_header_row(table.rows, 0)) {
        table.column_names = table.rows.fields(0);
        table.rows.drop_front(1);
    }
    std::optional<std::size_t> english = options.english, spanish = options.spanish;
    std::string chosen_by = "the options";
    // Headings are consulted when neither option is given. With --english 2 alone, the Spanish is
    // the first free column, whatever the headings say.
    if (!english && !spanish) {
        english = column_naming(table, Language::english);
        spanish = column_naming(table, Language::spanish);
        chosen_by = table.format == "KVTML" ? "the locales" : "the header";
        // One language found in the names is enough to say they decided; the other column then
        // comes from the order below.
        if (!english && !spanish) chosen_by = "the order of the columns";
    }
    // The English is filled first, so with nothing known it gets the first free column and the
    // Spanish the next one.
    if (!english) english = first_free_column(table, spanish);
    if (!spanish) spanish = first_free_column(table, english);
    const std::size_t count = column_count(table);
    // An option may name a column beyond the table, so the range is tested before make_pairs uses
    // it. --spanish 5 on 3 columns gives "has 3 columns, fewer than the options name".
    if (!english || !spanish || *english >= count || *spanish >= count) {
        error = "has " + std::to_string(count) + (count == 1 ? " column" : " columns") +
                (english && spanish && (*english >= count || *spanish >= count)
                     ? ", fewer than the options name"
                     : "; it takes two, the English and the Spanish");
        return std::nullopt;
    }
    // Happens when both options give the same number, since the search above passes over the
    // column already taken.
    if (*english == *spanish) {
        error = "the English and the Spanish cannot both come from column " + std::to_string(*english + 1);
        return std::nullopt;
    }
    return Columns{*english, *spanish, chosen_by};
}

std::vector<ListPair> make_pairs(const SourceTable& table, const Columns& columns,
                                 std::vector<ImportFinding>& findings) {
    std::vector<ListPair> pairs;
    // Each pair written and its line; the texts are those of `pairs`, which never grows
    // past its reserve, so they stay where they are.
    pairs.reserve(table.rows.size());
    std::unordered_map<std::pair<std::string_view, std::string_view>, int, PairHash> written;
    written.reserve(table.rows.size());
    for (std::size_t record = 0; record < table.rows.size(); ++record) {
        const int line = table.rows.line(record);
        // Collects what is wrong with both fields, so that one finding tells the user everything
        // to mend in the record.
        std::vector<std::string> faults;
        std::string texts[2];
        const std::pair<std::size_t, std::string_view> wanted[2] = {{columns.english, "English"},
                                                                    {columns.spanish, "Spanish"}};
        for (int i = 0; i < 2; ++i) {
            const auto [column, what] = wanted[i];
            // Records may be shorter than the widest one, by which the columns were checked.
            if (column >= table.rows.field_count(record)) {
                faults.push_back("has no column " + std::to_string(column + 1) + " (the " + std::string(what) + ")");
                continue;
            }
            texts[i] = field_text(table, table.rows.field(record, column));
            if (auto fault = field_fault(texts[i], what)) faults.push_back(*fault);
        }
        // Looked up when both fields are good, because otherwise a text may be missing or unfit.
        // The cleaned texts are compared, so pairs that differed just in markup or outer blanks
        // are the same, and the first one stays.
        if (faults.empty())
            if (auto first = written.find({texts[0], texts[1]}); first != written.end())
                faults.push_back("the pair \"" + texts[0] + "\", \"" + texts[1] + "\" stands on line " +
                                 std::to_string(first->second) + " already");
        if (!faults.empty()) {
            std::string what = faults.front();
            for (std::size_t i = 1; i < faults.size(); ++i) what += "; " + faults[i];
            findings.push_back({line, what + "; left out"});
            continue;
        }
        // Has to be asked before the next line moves the text away.
        const bool noun = begins_with_article(texts[1]);
        const ListPair& pair = pairs.emplace_back(ListPair{std::move(texts[0]), std::move(texts[1]), noun});
        // The key is made from the stored pair, as `texts` has been moved from and ends with this
        // turn of the loop.
        written.emplace(std::pair<std::string_view, std::string_view>{pair.english, pair.spanish}, line);
    }
    return pairs;
}

std::string list_text(const std::vector<ListPair>& pairs) {
    std::size_t size = 0;
    // The 4 bytes are the noun mark, the comma and the CR LF. The noun pair "cat" and "el gato"
    // takes 3 + 7 + 4 = 14; other pairs use one byte less.
    for (const ListPair& pair : pairs) size += pair.english.size() + pair.spanish.size() + 4;
    std::string text;
    text.reserve(size);
    for (const ListPair& pair : pairs) text += (pair.noun ? "-" : "") + pair.english + "," + pair.spanish + "\r\n";
    return text;
}

}  // namespace qu::import
