// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/delimited.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <string>

namespace qu::import {
namespace {

// Turns delimited text into a table of records. read_delimited takes Anki's header lines off the
// top, settles the separator from a header, a "sep=" line or a guess, and hands the rest to
// read_records, which splits it into fields. next_line moves the shared position past each line
// end, while the callers count lines themselves so that records keep their line in the source. The
// separator has to be settled before the column names and the records are split.
bool is_line_end(char c) { return c == '\n' || c == '\r'; }

// The bytes of UTF-8 letters can be negative as plain char, which tolower does not accept, hence
// the cast to unsigned char.
std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The result points into the caller's text and must not outlive it.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// Anki's names for its separators, or the character itself.
std::optional<char> separator_named(std::string_view value) {
    const std::string name = lower(trimmed(value));
    struct Named {
        std::string_view name;
        char separator;
    };
    static constexpr Named names[] = {{"comma", ','}, {"semicolon", ';'}, {"tab", '\t'},
                                      {"space", ' '}, {"pipe", '|'},      {"colon", ':'}};
    for (const Named& n : names)
        if (n.name == name) return n.separator;
    // The untrimmed value is used here, because trimming would leave nothing of a separator that
    // is itself a tab or a space.
    if (value.size() == 1) return value.front();
    return std::nullopt;
}

// Turns a column number counted from 1 into an index counted from 0: "3" gives 2, while "", "0",
// "3x" and "1001" give nothing. The upper limit also bounds how far read_delimited grows
// table.special.
std::optional<std::size_t> column_number(std::string_view value) {
    value = trimmed(value);
    std::size_t number = 0;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // No export has a thousand columns; a larger number is a fault, not a column.
    if (error != std::errc() || end != value.data() + value.size() || number == 0 || number > 1000) return std::nullopt;
    return number - 1;
}

// One line of the text from `at`, without its line end; `at` moves past the line end.
std::string_view next_line(std::string_view text, std::size_t& at) {
    std::size_t start = at;
    while (at < text.size() && !is_line_end(text[at])) ++at;
    std::string_view line = text.substr(start, at - start);
    // CR LF counts as one line end. At the end of the text `at` stays at text.size().
    if (at < text.size() && text[at] == '\r') {
        ++at;
        if (at < text.size() && text[at] == '\n') ++at;
    } else if (at < text.size()) {
        ++at;
    }
    return line;
}

// The separator of a CSV file's first record: what stands outside quotes most.
char guess_separator(std::string_view text) {
    std::size_t at = 0;
    std::string_view line;
    // Blank lines before the first record are passed over; if there is nothing else, all counts
    // stay 0 and the comma is returned.
    while (at < text.size() && trimmed(line = next_line(text, at)).empty()) {}
    std::size_t commas = 0, semicolons = 0, tabs = 0;
    bool quoted = false;
    for (char c : line) {
        // A doubled quote flips the flag twice and so changes nothing. In "a,b";c;d the comma is
        // not counted and the two semicolons win.
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        commas += c == ',';
        semicolons += c == ';';
        tabs += c == '\t';
    }
    // A tab wins a tie with either of the others, and a comma wins a tie with a semicolon.
    if (tabs > 0 && tabs >= commas && tabs >= semicolons) return '\t';
    return semicolons > commas ? ';' : ',';
}

// KWordQuiz writes the document's title and author as two records before the words.
bool is_kwordquiz_preamble(const Records& rows, std::size_t record) {
    return rows.field_count(record) > 0 && (rows.field(record, 0) == "Title:" || rows.field(record, 0) == "Author:");
}

}  // namespace

Records read_records(std::string_view text, char separator, bool comments, int first_line) {
    Records rows;
    rows.reserve(text.size());
    std::string field;
    int line = first_line;
    std::size_t at = 0;
    while (at < text.size()) {
        if (is_line_end(text[at])) {
            next_line(text, at);
            ++line;
            continue;
        }
        // Tested only where a record would start, so a '#' in a later field or on a continued line
        // of a quoted field is data.
        if (comments && text[at] == '#') {
            next_line(text, at);
            ++line;
            continue;
        }
        // The record gets the line it starts on; line breaks inside its quoted fields advance the
        // count only afterwards.
        rows.start_record(line);
        bool record_ended = false;
        while (!record_ended) {
            if (at < text.size() && text[at] == '"') {
                ++at;
                for (;;) {
                    // A quote that is never closed runs to the end of the text, and what was
                    // gathered is still added as a field.
                    if (at >= text.size()) break;
                    char c = text[at];
                    if (c == '"') {
                        // The doubled quote has to be looked for before the closing one: "a""b"
                        // gives a"b.
                        if (at + 1 < text.size() && text[at + 1] == '"') {
                            field += '"';
                            at += 2;
                            continue;
                        }
                        ++at;
                        break;
                    }
                    // `c` still holds the CR, so the test below sees a line end, while `at` now
                    // stands on the LF: the pair becomes one '\n' and one line.
                    if (c == '\r' && at + 1 < text.size() && text[at + 1] == '\n') ++at;
                    if (is_line_end(c)) {
                        ++line;
                        field += '\n';
                    } else {
                        field += c;
                    }
                    ++at;
                }
            }
            // Up to the separator or the line end; a quote here is an ordinary character.
            while (at < text.size() && text[at] != separator && !is_line_end(text[at])) field += text[at++];
            rows.add_field(field);
            field.clear();
            // After a separator the loop always runs once more, even at the end of the text, so
            // "a," gives two fields, the second empty.
            if (at < text.size() && text[at] == separator) {
                ++at;
            } else {
                record_ended = true;
                if (at < text.size()) {
                    next_line(text, at);
                    ++line;
                }
            }
        }
    }
    return rows;
}

SourceTable read_delimited(std::string_view text) {
    SourceTable table;
    std::optional<char> separator;
    std::vector<std::pair<std::string, std::string>> headers;
    static constexpr std::string_view anki_keys[] = {
        "separator",       "html",        "tags",        "columns",    "notetype", "deck",
        "notetype column", "deck column", "tags column", "guid column"};
    // Anki's header lines, "#key:value" with one of its keys, stand at the top of the file.
    std::size_t at = 0;
    int line = 1;
    while (at < text.size() && text[at] == '#') {
        std::size_t start = at;
        std::string_view header = next_line(text, at);
        std::size_t colon = header.find(':');
        std::string key = colon == std::string_view::npos ? "" : lower(trimmed(header.substr(1, colon - 1)));
        if (std::find(std::begin(anki_keys), std::end(anki_keys), key) == std::end(anki_keys)) {
            // A '#' line without a known key is no header. Going back to its start leaves it to
            // read_records, which skips it as a comment or reads it as data.
            at = start;
            break;
        }
        headers.emplace_back(key, std::string(header.substr(colon + 1)));
        ++line;
    }
    const bool anki_headers = !headers.empty();
    for (const auto& [key, value] : headers) {
        // The last separator header counts, and one with an unknown value leaves the separator
        // open for the steps below.
        if (key == "separator") separator = separator_named(value);
        if (key == "html") table.html = lower(trimmed(value)) == "true";
        if (key.ends_with(" column"))
            if (auto column = column_number(value)) {
                // "#tags column:4" gives index 3, so the vector grows to 4 entries and the last is
                // marked.
                if (table.special.size() <= *column) table.special.resize(*column + 1);
                table.special[*column] = true;
            }
    }
    std::string_view body = text.substr(at);
    // Excel's own hint, "sep=;", on the first line.
    if (!separator && body.starts_with("sep=") && body.size() > 4 && !is_line_end(body[4]) &&
        (body.size() == 5 || is_line_end(body[5]))) {
        separator = body[4];
        std::size_t after = 0;
        next_line(body, after);
        body.remove_prefix(after);
        ++line;
    }
    // From here on the separator is set, which the uses of *separator below rely on.
    if (!separator) separator = guess_separator(body);
    // A tab-separated file without headers is an older Anki export, or KWordQuiz's.
    const bool anki = anki_headers || *separator == '\t';
    table.format = anki_headers ? "Anki" : anki ? "tab-separated text" : "CSV";
    table.media_references = anki;
    // This needs a second pass over the headers, since "columns" may stand before "separator" and
    // is split with the final separator.
    for (const auto& [key, value] : headers)
        if (key == "columns")
            if (Records names = read_records(value, *separator, false); !names.empty())
                for (const std::string& name : names.fields(0)) table.column_names.emplace_back(trimmed(name));
    // `line` is where the body starts: after two header lines the first line of the body is
    // counted as 3.
    table.rows = read_records(body, *separator, anki, line);
    std::size_t preamble = 0;
    while (preamble < 2 && preamble < table.rows.size() && is_kwordquiz_preamble(table.rows, preamble)) ++preamble;
    table.rows.drop_front(preamble);
    return table;
}

}  // namespace qu::import
