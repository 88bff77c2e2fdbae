// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/import_run.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "check/findings.h"
#include "import/delimited.h"
#include "import/kvtml.h"
#include "import/list_file.h"
#include "import/list_pairs.h"
#include "import/source_text.h"
#include "import/written_check.h"
#include "platform/native_files.h"
#include "platform/version.h"

namespace qu::import {
namespace {

// Carries one import from the command line to an exit code. parse_options fills Options;
// import_export reads the export into a table, has the columns chosen and the pairs made, and
// returns the list as text together with what the summary needs. run_import then judges the output
// name, writes the list and has the written file checked. The findings gathered on the way are
// printed at once, and run_import uses them again for the count of records left out and for the
// exit code. Steps that fail leave their reason in an `error` string that the caller puts into its
// message.
constexpr const char* usage =
    "Usage: qu_import [--english N] [--spanish N] [--force] FILE -o VOCnn.DAT\n"
    "       qu_import --version\n"
    "Writes a Quintaro vocabulary list from an export of another trainer: Anki's \"Notes in\n"
    "Plain Text\", CSV (comma or semicolon, as spreadsheets and KWordQuiz save it) or KVTML 2\n"
    "(KWordQuiz, Parley). The English and Spanish columns come from --english N and\n"
    "--spanish N (counted from 1), else from the file's header or locales, else English first.\n"
    "  -o, --output FILE  the list to write; an existing file only with --force\n"
    "  --force            replace an existing list\n"
    "Fields the drills cannot read as written are reported at their line and left out.\n"
    "Exit code 0 when the list was written and is clean, 1 when it was written with\n"
    "findings, 2 when nothing was written. See quintaro-lists(5).\n";

// What parse_options makes of the command line. With `help` or `version` set, `source` and
// `output` may be empty, so run_import has to look at those two flags first.
struct Options {
    std::string source, output;
    // Counted from 0 here though the user counts from 1: --english 2 is kept as 1. A column not
    // given stays empty and is left for choose_columns to find.
    ColumnOptions columns;
    bool force = false;
    bool help = false;
    bool version = false;
};

// The options, or nothing with `error` set.
std::optional<Options> parse_options(const std::vector<std::string>& arguments, std::string& error) {
    Options options;
    // Set by "--"; what follows is taken as a file name even when it begins with a dash.
    bool only_files = false;
    std::vector<std::string> files;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string argument = arguments[i];
        std::optional<std::string> value;
        // Splits "--english=2" into the option "--english" and the value "2". The first '='
        // divides, so a value may hold more of them. Short options are not split.
        if (!only_files && argument.starts_with("--") && argument.find('=') != std::string::npos) {
            value = argument.substr(argument.find('=') + 1);
            argument.resize(argument.find('='));
        }
        // A value joined with '=' comes first; otherwise the next argument is used, and moving `i`
        // past it keeps the loop from reading it again as a file or an option.
        auto take_value = [&]() -> std::optional<std::string> {
            if (value) return value;
            if (i + 1 < arguments.size()) return arguments[++i];
            error = argument + " needs a value";
            return std::nullopt;
        };
        auto take_column = [&](std::optional<std::size_t>& column) {
            auto text = take_value();
            if (!text) return false;
            std::size_t number = 0;
            // from_chars stops at the first character that is no digit, so `end` must reach the
            // end of the text: "2x" is refused. Zero is refused too, since taking 1 from it below
            // would wrap round to a huge column.
            auto [end, failed] = std::from_chars(text->data(), text->data() + text->size(), number);
            if (failed != std::errc() || end != text->data() + text->size() || number == 0 || number > 1000) {
                error = argument + " takes a column number from 1: \"" + *text + "\"";
                return false;
            }
            column = number - 1;
            return true;
        };
        // This test stands before the option names so that after "--" nothing is matched against
        // them. A lone "-" also counts as a file name.
        if (only_files || argument == "-" || !argument.starts_with("-")) {
            files.push_back(argument);
        } else if (argument == "--") {
            only_files = true;
        } else if (argument == "-h" || argument == "--help") {
            options.help = true;
        } else if (argument == "-v" || argument == "--version") {
            options.version = true;
        } else if (argument == "--force") {
            options.force = true;
        } else if (argument == "-o" || argument == "--output") {
            auto output = take_value();
            if (!output) return std::nullopt;
            options.output = *output;
        } else if (argument == "--english") {
            if (!take_column(options.columns.english)) return std::nullopt;
        } else if (argument == "--spanish") {
            if (!take_column(options.columns.spanish)) return std::nullopt;
        } else {
            error = "unknown option " + argument;
            return std::nullopt;
        }
    }
    // Returns before the files are looked at, so that --help works without an export or a list
    // named.
    if (options.help || options.version) return options;
    if (files.size() != 1) {
        error = files.empty() ? "no export named" : "one export at a time";
        return std::nullopt;
    }
    if (options.output.empty()) {
        error = "no list named: -o VOCnn.DAT";
        return std::nullopt;
    }
    options.source = files.front();
    return options;
}

std::optional<std::string> read_file(const std::string& path, std::string& error) {
    std::error_code code;
    // Asked first because on some systems a folder opens like a file and fails only when it is
    // read. A path that does not exist gives false here and gets its reason from the open below.
    if (std::filesystem::is_directory(path, code)) {
        error = "is a folder";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = std::strerror(errno);
        return std::nullopt;
    }
    // A word list is far smaller; the records keep their offsets in 32 bits.
    const std::uintmax_t size = std::filesystem::file_size(path, code);
    // When the size cannot be told, `code` is set, and both this limit and the reserve below are
    // skipped.
    if (!code && size > (std::uintmax_t{1} << 30)) {
        error = "larger than 1 GB";
        return std::nullopt;
    }
    std::string bytes;
    if (!code) bytes.reserve(size);
    // The last read usually comes up short and fails, yet gcount still holds its bytes. With 70000
    // bytes the first read gives 65536, the second fails with 4464 that are appended, and the
    // third gives 0 and ends the loop.
    char block[65536];
    while (in.read(block, sizeof block) || in.gcount() > 0) bytes.append(block, static_cast<std::size_t>(in.gcount()));
    // The loop ends the same way at the end of the file and at a read error; bad() tells the two
    // apart, so that a part of a file is not taken for the whole.
    if (in.bad()) {
        error = std::strerror(errno);
        return std::nullopt;
    }
    return bytes;
}

// The list's name as the drills see it, or nothing when they could never open it (a name
// holding "\\" or a character code page 437 lacks).
std::optional<std::string> name_for_the_drills(const std::string& path) {
    // The folders of the path do not count: lists/VOC01.DAT is judged as VOC01.DAT.
    return native::dos_form(std::filesystem::path(path).filename().string());
}

// True when the drills find the list by its name alone, without a configuration file.
bool listed_by_prefix(const std::string& dos_name) { return dos_name.starts_with("VOC") && dos_name.ends_with(".DAT"); }

// What the export gave: the list's text and what the summary tells of it.
struct Imported {
    // Filled last, by list_text, and emptied by run_import once the file is written; the other
    // fields stay for the summary.
    std::string list;
    std::size_t pairs = 0, nouns = 0;
    std::string format, english_column, spanish_column, chosen_by;
};

// Reads the export and makes the list, reporting on `out` what it leaves out; nothing,
// with the reason on `err`, when nothing can be written. What it reads is let go before
// it returns, so the check that follows has the memory.
std::optional<Imported> import_export(const Options& options, std::vector<ImportFinding>& findings, std::ostream& out,
                                      std::ostream& err) {
    const std::string& source = options.source;
    std::string error;
    auto bytes = read_file(source, error);
    if (!bytes) {
        err << "qu_import: cannot read " << source << ": " << error << "\n";
        return std::nullopt;
    }
    std::optional<SourceTable> table;
    // The test runs on the raw bytes, before any decoding, because pugixml works out the encoding
    // of an XML file by itself.
    if (looks_like_xml(*bytes)) {
        table = read_kvtml(*bytes, error);
    } else {
        const SourceText text = decode_source(std::move(*bytes));
        if (text.read_as_windows_1252) findings.push_back({0, "not UTF-8; read as Windows-1252"});
        table = read_delimited(text.utf8);
    }
    // The table is read further below, so its rows must not point into these bytes.
    bytes.reset();
    if (!table) {
        err << "qu_import: " << source << ": " << error << "; nothing written\n";
        return std::nullopt;
    }
    // May take a header row off the table and keep it as the column names, so it has to run before
    // make_pairs, which would otherwise treat that row as a pair.
    const auto columns = choose_columns(*table, options.columns, error);
    if (!columns) {
        err << "qu_import: " << source << ": " << error << "; nothing written\n";
        return std::nullopt;
    }
    std::vector<ListPair> pairs = make_pairs(*table, *columns, findings);
    for (const ImportFinding& finding : findings)
        out << source << ":" << (finding.line > 0 ? std::to_string(finding.line) + ":" : "") << " " << finding.what
            << "\n";
    if (pairs.empty()) {
        err << "qu_import: " << source << ": no pair could be read; nothing written\n";
        return std::nullopt;
    }
    // Turns a column counted from 0 into the user's words: 0 with the heading English becomes
    // column 1 ("English"). A table may have fewer names than columns, hence the test.
    auto column = [&](std::size_t number) {
        std::string text = "column " + std::to_string(number + 1);
        if (number < table->column_names.size()) text += " (\"" + table->column_names[number] + "\")";
        return text;
    };
    // Built while the table still exists, since column() reads its headings and the format comes
    // from it. The list and the count of nouns are filled in afterwards.
    Imported imported{
        {}, pairs.size(), 0, table->format, column(columns->english), column(columns->spanish), columns->chosen_by};
    // Let go before list_text builds a second copy of the pairs' texts.
    table.reset();
    for (const ListPair& pair : pairs) imported.nouns += pair.noun;
    imported.list = list_text(pairs);
    return imported;
}

}  // namespace

int run_import(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    std::string error;
    const auto options = parse_options(arguments, error);
    // A wrong command line shows the usage on `err` with code 2, while --help shows the same text
    // on `out` with code 0.
    if (!options) {
        err << "qu_import: " << error << "\n" << usage;
        return 2;
    }
    if (options->help) {
        out << usage;
        return 0;
    }
    if (options->version) {
        out << "quintaro " << quintaro_version << "\n";
        return 0;
    }
    const std::string& source = options->source;
    std::vector<ImportFinding> findings;
    auto imported = import_export(*options, findings, out, err);
    if (!imported) return 2;

    const std::string& output = options->output;
    // Judged before the write, so that no list is left on the disk that the drills could not open.
    const auto dos_name = name_for_the_drills(output);
    if (!dos_name) {
        err << "qu_import: the drills cannot open a list named " << std::filesystem::path(output).filename().string()
            << " (it holds a \\ or a letter code page 437 lacks). Nothing written\n";
        return 2;
    }
    switch (write_list_file(output, imported->list, options->force, error)) {
        case WriteOutcome::written: break;
        case WriteOutcome::exists:
            err << "qu_import: " << output << " exists; give --force to replace it. Nothing written\n";
            return 2;
        case WriteOutcome::failed: err << "qu_import: cannot write " << output << ": " << error << "\n"; return 2;
    }
    // Swapping with an empty string gives the memory back; clear() would usually keep it reserved.
    std::string().swap(imported->list);
    // Gets the path and not the text, so `imported->list` is no longer needed here.
    const WrittenCheck check = check_written_list(output);
    for (const std::string& finding : check.findings) out << finding << "\n";

    std::size_t left_out = 0;
    for (const ImportFinding& finding : findings) left_out += finding.line > 0;
    out << "Read " << source << " (" << imported->format << "): the English from " << imported->english_column
        << ", the Spanish from " << imported->spanish_column << ", by " << imported->chosen_by << ".\n";
    out << "Wrote " << output << ": " << check::count_of(imported->pairs, "pair") << ", " << imported->nouns
        << " of them nouns for QU_GENER; " << check::count_of(left_out, "record") << " left out.\n";
    out << "The check of " << output << " found "
        << (check.problems == 0 ? std::string("no problems")
                                : check::count_of(static_cast<std::size_t>(check.problems), "problem"))
        << ".\n";
    // Such a list is written all the same; this is a hint and does not change the exit code.
    if (!listed_by_prefix(*dos_name))
        out << "The drills list VOC*.DAT files by themselves; name " << output << " in Qu_PALAB.CFG to offer it.\n";
    for (const std::string& problem : check.errors) err << "qu_import: " << problem << "\n";
    if (!check.errors.empty()) return 2;
    // Both must be clean for 0: a remark on the encoding alone gives 1, although no record was
    // lost.
    return findings.empty() && check.problems == 0 ? 0 : 1;
}

}  // namespace qu::import
