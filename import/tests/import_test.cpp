// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "import/delimited.h"
#include "import/html_text.h"
#include "import/import_run.h"
#include "import/languages.h"
#include "import/list_pairs.h"
#include "import/source_text.h"
#include "testing/temp_folder.h"

namespace qu::import {
namespace {

using testing::TempFolder;

// Checks the import at two levels. The first tests call the decoding, the record reading, the
// choice of columns and the making of pairs directly on short literals, so that a fault shows in
// the step that has it. The ImportRun tests call run_import in-process on real files and compare
// the exit code, the messages and the bytes of the list. Across them, 0 stands for a clean run or
// the help, 1 for a list written with something to report, and 2 for a run that was refused or
// wrote nothing.
std::string fixture(const std::string& name) { return std::string(QUINTARO_IMPORT_FIXTURES) + "/" + name; }

// Binary mode keeps CR LF as it stands, so the tests can compare line ends. A file that cannot be
// opened gives an empty string, not an error.
std::string read_all(const std::string& path) {
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

// qu_import run in-process with its output in a temporary folder.
struct ImportRun {
    // Must stay above `list`, whose initial value is built from the folder's path: members are
    // initialised in the order they are declared.
    TempFolder folder;
    std::string list = folder.path() + "/VOC30.DAT";
    std::string out, err;
    int exit_code = -1;

    // Each run replaces out, err and the exit code, while the folder and the files in it stay.
    // Checks on messages therefore see the last run only, and a list written by one run is still
    // there for the next.
    int run(std::vector<std::string> arguments) {
        std::ostringstream o, e;
        exit_code = run_import(arguments, o, e);
        out = o.str();
        err = e.str();
        return exit_code;
    }
    int import(const std::string& source, std::vector<std::string> more = {}) {
        // The options in `more` come before the export and -o, so a test passes just what differs
        // from a plain import, such as --force.
        more.insert(more.end(), {source, "-o", list});
        return run(more);
    }
    std::string written() const { return read_all(list); }
    // Looks in the standard output only; tests of refusals search `err` themselves.
    bool says(const std::string& text) const { return out.find(text) != std::string::npos; }
};

// Copies the rows into nested vectors, which EXPECT_EQ can compare and print. The line numbers are
// lost here and need a check of their own.
std::vector<std::vector<std::string>> fields_of(const Records& rows) {
    std::vector<std::vector<std::string>> fields;
    for (std::size_t record = 0; record < rows.size(); ++record) fields.push_back(rows.fields(record));
    return fields;
}

TEST(Records, AreReadAsRfc4180ReadsThem) {
    using Rows = std::vector<std::vector<std::string>>;
    struct Case {
        std::string text;
        char separator;
        Rows rows;
        std::vector<int> lines;
    };
    const Case cases[] = {
        {"a,b\r\nc,d\r\n", ',', {{"a", "b"}, {"c", "d"}}, {1, 2}},
        {"a,b\nc,d", ',', {{"a", "b"}, {"c", "d"}}, {1, 2}},
        {"a,b\rc,d\r", ',', {{"a", "b"}, {"c", "d"}}, {1, 2}},
        // Quotes hold separators, quotes written twice and line breaks; lines count on.
        {"\"a,b\",\"say \"\"hola\"\"\"\r\n\"two\r\nlines\",x\r\nlast,y",
         ',',
         {{"a,b", "say \"hola\""}, {"two\nlines", "x"}, {"last", "y"}},
         {1, 2, 4}},
        // Empty lines are no records; empty fields are fields.
        {"\r\n\r\na;;\r\n", ';', {{"a", "", ""}}, {3}},
        // A quote inside an unquoted field is an ordinary character.
        {"5\" disk\tdisco\n", '\t', {{"5\" disk", "disco"}}, {1}},
        // A quote never closed runs to the end.
        {"\"open,x\n", ',', {{"open,x\n"}}, {1}},
    };
    for (const auto& c : cases) {
        const auto rows = read_records(c.text, c.separator, false);
        EXPECT_EQ(fields_of(rows), c.rows) << c.text;
        // Collected from the records because fields_of leaves the line numbers out.
        std::vector<int> lines;
        for (std::size_t record = 0; record < rows.size(); ++record) lines.push_back(rows.line(record));
        EXPECT_EQ(lines, c.lines) << c.text;
    }
}

TEST(Delimited, HonoursAnkisHeaderLinesAndGuessesCsvSeparators) {
    SourceTable anki = read_delimited(
        "#separator:Semicolon\n#html:true\n#columns:GUID;English;Spanish\n#guid column:1\n# a comment\n"
        "x1;water;el agua\n#note;not a record\n");
    EXPECT_EQ(anki.format, "Anki");
    EXPECT_TRUE(anki.html);
    EXPECT_EQ(anki.column_names, (std::vector<std::string>{"GUID", "English", "Spanish"}));
    // The export counts its columns from 1 and is_special from 0, so "guid column:1" marks column
    // 0.
    EXPECT_TRUE(anki.is_special(0));
    EXPECT_FALSE(anki.is_special(1));
    EXPECT_EQ(fields_of(anki.rows), (std::vector<std::vector<std::string>>{{"x1", "water", "el agua"}}));
    EXPECT_EQ(anki.rows.line(0), 6);

    EXPECT_EQ(read_delimited("water\tel agua\n").format, "tab-separated text");
    // A column number no export has is passed over.
    EXPECT_FALSE(read_delimited("#tags column:1111111111111111111\na\tb\n").is_special(0));
    // The comma stands inside quotes and must not count in the guess; both semicolons stand
    // outside, which makes three fields.
    SourceTable semicolons = read_delimited("\"a,b\";c;d\n");
    EXPECT_EQ(semicolons.format, "CSV");
    EXPECT_EQ(fields_of(semicolons.rows), (std::vector<std::vector<std::string>>{{"a,b", "c", "d"}}));
    // Excel's separator hint is honoured and is no record.
    SourceTable hinted = read_delimited("sep=;\r\nwater;el agua, la\r\n");
    // With the semicolon given by the hint, the comma in the second field is plain text and the
    // record has two fields, not three.
    EXPECT_EQ(fields_of(hinted.rows), (std::vector<std::vector<std::string>>{{"water", "el agua, la"}}));
    // The hint is left out of the records but keeps its place in the count, so findings still name
    // the line an editor shows.
    EXPECT_EQ(hinted.rows.line(0), 2);
    // In a CSV file "#" is text, even with a colon.
    EXPECT_EQ(read_delimited("#1,uno\n").rows.size(), 1u);
    EXPECT_EQ(fields_of(read_delimited("#1: one,uno\n").rows),
              (std::vector<std::vector<std::string>>{{"#1: one", "uno"}}));
}

TEST(SourceText, TakesOffTheMarkAndReadsUtf16AndWindows1252) {
    struct Case {
        std::string bytes, utf8;
        bool windows_1252;
    };
    // The UTF-16 cases give their length, 6, because they hold zero bytes at which a plain literal
    // would end. The first literal is split after the mark since the letter a is a hex digit and
    // would be read as part of the \xBF escape.
    const Case cases[] = {
        {"\xEF\xBB\xBF"
         "a\xC3\xB1o",
         "a\xC3\xB1o", false},
        {std::string("\xFF\xFE"
                     "a\0\xF1\0",
                     6),
         "a\xC3\xB1", false},
        {std::string("\xFE\xFF\0a\0\xF1", 6), "a\xC3\xB1", false},
        {"a\xF1o \x93x\x94", "a\xC3\xB1o \xE2\x80\x9Cx\xE2\x80\x9D", true},
    };
    for (const auto& c : cases) {
        const SourceText text = decode_source(c.bytes);
        EXPECT_EQ(text.utf8, c.utf8) << c.bytes;
        EXPECT_EQ(text.read_as_windows_1252, c.windows_1252) << c.bytes;
    }
    // e followed by a combining acute is é; a mark after another letter stays.
    EXPECT_EQ(compose_accents("cafe\xCC\x81 nin\xCC\x83o x\xCC\x81"), "caf\xC3\xA9 ni\xC3\xB1o x\xCC\x81");
}

TEST(HtmlText, TakesOutTagsAndDecodesEntities) {
    struct Case {
        std::string html, text;
    };
    // A div gives a line break on each side, so two in a row leave an empty line between their
    // texts. &nbsp; becomes U+00A0 and not a plain space. A < that opens no tag and an entity with
    // an unknown name stay as they are written.
    const Case cases[] = {
        {"<b>el</b> <i style=\"x\">agua</i>", "el agua"},
        {"comer<br>tomar", "comer\ntomar"},
        {"<div>uno</div><div>dos</div>", "\nuno\n\ndos\n"},
        {"el&nbsp;&aacute;guila &amp; &lt;3&gt; &#241; &#xF1;", "el\xC2\xA0\xC3\xA1guila & <3> \xC3\xB1 \xC3\xB1"},
        {"a < b &unknown; & c<!-- note -->", "a < b &unknown; & c"},
    };
    for (const auto& c : cases) EXPECT_EQ(html_to_text(c.html), c.text) << c.html;
}

TEST(Languages, CodesAndNamesInEnglishAndSpanish) {
    struct Case {
        std::string name;
        Language language;
    };
    // Case, spaces around the name and a region after - or _ make no difference. "esp" shows that
    // the beginning of a name is not enough.
    const Case cases[] = {
        {"en", Language::english},
        {"en_GB", Language::english},
        {" English ", Language::english},
        {"Ingl\xC3\xA9s", Language::english},
        {"es-ES", Language::spanish},
        {"Spanish", Language::spanish},
        {"ESPA\xC3\x91OL", Language::spanish},
        {"Castellano", Language::spanish},
        {"Front", Language::none},
        {"esp", Language::none},
        {"", Language::none},
    };
    for (const auto& c : cases) EXPECT_EQ(language_named(c.name), c.language) << c.name;
}

TEST(Columns, OptionsThenHeaderThenTheFirstTwoNoteColumns) {
    struct Case {
        std::string text;
        ColumnOptions options;
        std::size_t english, spanish;
        std::size_t rows_left;
    };
    // Columns are counted from 0 here. A header that names only English, as in
    // "Notes;English;Other", leaves the Spanish to the first other column, 0. The same holds for
    // options: with only the Spanish given as 2, the English falls to column 0. In the case with
    // guid and deck columns both are passed over, which leaves 2 and 3.
    const Case cases[] = {
        {"Espa\xC3\xB1ol,Notes,English\nla casa,x,house\n", {}, 2, 0, 1},
        {"Spanish,English\nla casa,house\n", {0, 1}, 0, 1, 1},  // the options win over the header
        {"Notes;English;Other\nx;house;la casa\n", {}, 1, 0, 1},
        {"#guid column:1\n#deck column:2\ng\td\twater\tel agua\n", {}, 2, 3, 1},
        {"house,la casa,x\n", {{}, 2}, 0, 2, 1},
        {"house,la casa\n", {}, 0, 1, 1},
        // A first row naming one language twice is a pair, not a header.
        {"Spanish,espa\xC3\xB1ol\nwater,el agua\n", {}, 0, 1, 2},
        {"English,ingl\xC3\xA9s\nwater,el agua\n", {}, 0, 1, 2},
    };
    for (const auto& c : cases) {
        SourceTable table = read_delimited(c.text);
        std::string error;
        auto columns = choose_columns(table, c.options, error);
        // Stops the test here when nothing was chosen, since the lines below dereference the
        // result.
        ASSERT_TRUE(columns) << c.text << ": " << error;
        EXPECT_EQ(columns->english, c.english) << c.text;
        EXPECT_EQ(columns->spanish, c.spanish) << c.text;
        // Shows whether the first row was taken for a header: two rows of text leave 1 when it was
        // and 2 when it was kept as a pair. A header goes even when the options choose the
        // columns.
        EXPECT_EQ(table.rows.size(), c.rows_left) << c.text;
    }
    // Three choices that cannot give a pair: an export with one column, a column number past the
    // last one, and the same column for both languages.
    for (auto [text, options] : {std::pair{"house\n", ColumnOptions{}}, std::pair{"a,b\n", ColumnOptions{0, 5}},
                                 std::pair{"a,b\n", ColumnOptions{1, 1}}}) {
        SourceTable table = read_delimited(text);
        std::string error;
        EXPECT_FALSE(choose_columns(table, options, error)) << text;
        EXPECT_FALSE(error.empty());
    }
}

TEST(Pairs, FieldsTheDrillsCannotReadAreReportedAndLeftOut) {
    SourceTable table = read_delimited(
        "house,la casa\n"
        "\"eggs, fried\",huevos fritos\n"
        "-ing form,el gerundio\n"
        "the very long English phrase of forty letters,frase\n"
        "  blank  ,\"  el agua \"\n"
        "house,la casa\n"
        ",vac\xC3\xADo\n"
        "alone\n"
        "\xEF\xBB\xBF*to be,ser\n"
        "kitchen,la coc\x9Fna\n");
    std::string error;
    auto columns = choose_columns(table, {}, error);
    ASSERT_TRUE(columns);
    std::vector<ImportFinding> findings;
    const auto pairs = make_pairs(table, *columns, findings);
    EXPECT_EQ(list_text(pairs), "-house,la casa\r\n-blank,el agua\r\n");
    // ImportFinding has no comparison of its own, so the findings are turned into pairs that
    // EXPECT_EQ can compare in one go, order included.
    std::vector<std::pair<int, std::string>> found;
    for (const auto& f : findings) found.emplace_back(f.line, f.what);
    EXPECT_EQ(found,
              (std::vector<std::pair<int, std::string>>{
                  {2, "the English \"eggs, fried\" holds a comma, which separates the fields of a list; left out"},
                  {3, "the English \"-ing form\" begins with -, which a list reads as a word-class mark; left out"},
                  {4,
                   "the English \"the very long English phrase of forty letters\" is 45 characters long; "
                   "the drills keep 35; left out"},
                  {6, "the pair \"house\", \"la casa\" stands on line 1 already; left out"},
                  {7, "the English is empty; left out"},
                  {8, "has no column 2 (the Spanish); left out"},
                  // A byte-order mark inside a field goes, and shows the mark it hid.
                  {9, "the English \"*to be\" begins with *, which a list reads as a word-class mark; left out"},
                  // KVTML hands over its text as the XML holds it.
                  {10, "the Spanish holds bytes that are not UTF-8; left out"},
              }));
}

TEST(Pairs, ThirtyFiveCharactersAreCountedAsLettersNotBytes) {
    // Three characters for "el ", one for ñ and 31 for the rest make 35 letters but 36 bytes. A
    // count of bytes would refuse the first record; the second has one letter more and must be
    // refused either way.
    const std::string spanish = "el " + std::string() + "\xC3\xB1" + std::string(31, 'a');  // 35 letters
    SourceTable table = read_delimited("x," + spanish + "\ny," + spanish + "a\n");
    std::string error;
    std::vector<ImportFinding> findings;
    // choose_columns can change the table. make_pairs takes it by reference, so it works on the
    // changed table whatever order the arguments are evaluated in.
    const auto pairs = make_pairs(table, *choose_columns(table, {}, error), findings);
    // Must stop the test on a wrong count, because the next line reads the first pair.
    ASSERT_EQ(pairs.size(), 1u);
    EXPECT_EQ(pairs[0].english, "x");
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].line, 2);
}

// Each fixture export, written by hand after its format's documentation, gives the list
// the drills read, and reports what it leaves out.
TEST(ImportRun, EachFormatBecomesAList) {
    struct Case {
        std::string fixture, list;
        std::vector<std::string> reported;
    };
    // `reported` holds pieces of the output, not whole lines, and some leave off the end of a
    // message. A line break inside a field is shown there as " | ", which keeps each finding on
    // one line. In the lists, "green,verde" and "to live,vivir" carry no - as their Spanish opens
    // with no article.
    const Case cases[] = {
        {"anki_notes.txt",
         "-water,el agua\r\n-bread,el pan\r\n-the eagle,el \xC3\xA1guila\r\ngreen,verde\r\n-the houses,las casas\r\n"
         "-the computer,el ordenador\r\n",
         {":10: the Spanish \"comer | tomar\" holds a line break",
          ":12: the pair \"water\", \"el agua\" stands on line 7",
          ":13: the English \"two | lines\" holds a line break", ":16: has no column 5 (the Spanish)",
          "the English from column 4, the Spanish from column 5"}},
        {"spreadsheet.csv",
         "-house,la casa\r\n-car,el coche\r\n-computer,el ordenador\r\n-the shoes,los zapatos\r\n"
         "-the child,el ni\xC3\xB1o\r\n",
         {":4: the Spanish \"vosotros, vosotras\" holds a comma", ":7: the English is empty",
          ":9: the Spanish \"la  ciudad de los palacios y los jardines\" is 41 characters long",
          ":11: the pair \"house\", \"la casa\" stands on line 2", "the English from column 2 (\"English\")"}},
        {"kwordquiz.csv",
         "-the apple,la manzana\r\n-the lemon,el lim\xC3\xB3n\r\n-the week,la semana\r\n",
         {"kwordquiz.csv: not UTF-8; read as Windows-1252"}},
        {"words.kvtml",
         "-the kitchen,la cocina\r\nto live,vivir\r\n-the bathroom,el ba\xC3\xB1o & el aseo\r\n",
         {":36: the Spanish is empty", "the Spanish from column 1 (\"Espa\xC3\xB1ol\"), by the locales"}},
    };
    for (const auto& c : cases) {
        ImportRun run;
        // 1 and not 0: the list is written, but each of these exports also gives the learner
        // something to read.
        EXPECT_EQ(run.import(fixture(c.fixture)), 1) << c.fixture << run.err;
        EXPECT_EQ(run.written(), c.list) << c.fixture;
        for (const auto& text : c.reported) EXPECT_TRUE(run.says(text)) << c.fixture << ": " << text << "\n" << run.out;
        // The written list is read back by the checker. No problems there means that whatever the
        // import let through also passes the checker's rules.
        EXPECT_TRUE(run.says("The check of " + run.list + " found no problems.")) << run.out;
    }
}

TEST(ImportRun, ACleanExportEndsWithZeroAndTheCheckersFindingsWithOne) {
    ImportRun clean;
    const std::string source = clean.folder.write_file("clean.txt", "water\tel agua\nto eat\tcomer\n");
    EXPECT_EQ(clean.import(source), 0) << clean.out << clean.err;
    // Only "el agua" opens with an article, so one of the two pairs counts as a noun.
    EXPECT_TRUE(clean.says("Wrote " + clean.list + ": 2 pairs, 1 of them nouns for QU_GENER; 0 records left out."))
        << clean.out;

    // Nothing is left out, but qu_check's rules find the English a learner cannot type: o' gives ó.
    ImportRun checked;
    const std::string apostrophe = checked.folder.write_file("apostrophe.csv", "o'clock,en punto\n");
    // The exit code is 1 although no record was left out: a finding of the checker is enough.
    EXPECT_EQ(checked.import(apostrophe), 1);
    // The finding names the list and the line in it, not the export it was made from.
    EXPECT_TRUE(checked.says(checked.list + ":1: ")) << checked.out;
    EXPECT_TRUE(checked.says("found 1 problem.")) << checked.out;
}

TEST(ImportRun, NeverReplacesAListWithoutForce) {
    ImportRun run;
    const std::string source = run.folder.write_file("notes.txt", "water\tel agua\n");
    run.folder.write_file("VOC30.DAT",
                          "mine,la m\xC3\xAD"
                          "a\r\n");
    // The refusal must leave the old list byte for byte as it was, which the comparison after the
    // message checks.
    EXPECT_EQ(run.import(source), 2);
    EXPECT_NE(run.err.find("VOC30.DAT exists; give --force to replace it"), std::string::npos) << run.err;
    EXPECT_EQ(run.written(),
              "mine,la m\xC3\xAD"
              "a\r\n");
    EXPECT_EQ(run.import(source, {"--force"}), 0) << run.err;
    // The old pair is gone: --force replaces the list and does not add to it.
    EXPECT_EQ(run.written(), "-water,el agua\r\n");
    // Comes after both the refused and the forced import, so it covers what either could leave
    // behind.
    for (const auto& entry : std::filesystem::directory_iterator(run.folder.path()))
        EXPECT_FALSE(entry.path().filename().string().starts_with(".")) << "a temporary file is left: " << entry.path();
}

TEST(ImportRun, WritesNothingWhenNothingCouldBeRead) {
    ImportRun run;
    // One ImportRun serves all the sources: none may write a list, so each finds the folder
    // without one. "faults.csv" has two columns, which is enough to choose them, but each record
    // has an empty field; it fails only once no pair is left.
    const struct {
        std::string name, content, error;
    } sources[] = {
        {"empty.txt", "", "has 0 columns"},
        {"one.csv", "house\nwater\n", "has 1 column"},
        {"faults.csv", "a,\n,b\n", "no pair could be read"},
        {"broken.kvtml", "<?xml version=\"1.0\"?><kvtml><entries>", "not well-formed XML at line 1"},
        {"old.kvtml", "<kvtml version=\"1.0\"><e><o>casa</o><t>house</t></e></kvtml>", "a KVTML 1 file"},
    };
    for (const auto& s : sources) {
        EXPECT_EQ(run.import(run.folder.write_file(s.name, s.content)), 2) << s.name;
        EXPECT_NE(run.err.find(s.error), std::string::npos) << s.name << ": " << run.err;
        EXPECT_FALSE(std::filesystem::exists(run.list)) << s.name;
    }
    // Two bytes of a UTF-16 mark and one more: too short for XML.
    EXPECT_EQ(run.import(run.folder.write_file("short.txt",
                                               "\xFF\xFE"
                                               "a")),
              2);
    EXPECT_EQ(run.import(run.folder.path() + "/missing.txt"), 2);
    EXPECT_NE(run.err.find("cannot read " + run.folder.path() + "/missing.txt: No such file"), std::string::npos)
        << run.err;
    // A name the drills could never open (a "\\", a letter code page 437 lacks) is not written.
    const std::string source = run.folder.write_file("notes.txt", "water\tel agua\n");
    // The export is a good one, so the refusal can only come from the name of the list. The path
    // is built by hand because import() would give the usual VOC30.DAT.
    for (const std::string name : {"VOC\xE2\x82\xAC.DAT", "A\\B.DAT"}) {
        EXPECT_EQ(run.run({source, "-o", run.folder.path() + "/" + name}), 2) << name;
        EXPECT_NE(run.err.find("the drills cannot open a list named"), std::string::npos) << run.err;
        EXPECT_FALSE(std::filesystem::exists(run.folder.path() + "/" + name)) << name;
    }
}

TEST(ImportRun, TheCommandLine) {
    ImportRun run;
    // The Spanish stands first and there is no header, so a run without options would take the two
    // columns the wrong way round. The last run below needs its options for the right result.
    const std::string source = run.folder.write_file("notes.csv", "la casa,house,x\n");
    const struct {
        std::vector<std::string> arguments;
        std::string error;
    } refused[] = {
        {{source}, "no list named"},
        {{"-o", run.list}, "no export named"},
        {{source, source, "-o", run.list}, "one export at a time"},
        {{source, "-o", run.list, "--english", "0"}, "--english takes a column number from 1"},
        {{source, "-o", run.list, "--spanish=x"}, "--spanish takes a column number from 1"},
        {{source, "-o"}, "-o needs a value"},
        {{source, "-o", run.list, "--bogus"}, "unknown option --bogus"},
    };
    for (const auto& r : refused) {
        // Every fault in the arguments gives 2 together with the usage text. None of these runs
        // may write the list either, or the last run, which has no --force, would be refused.
        EXPECT_EQ(run.run(r.arguments), 2) << r.error;
        EXPECT_NE(run.err.find("qu_import: " + r.error), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("Usage: qu_import"), std::string::npos);
    }
    // Help needs neither an export nor a list, and goes to the standard output, where the refusals
    // use the error stream.
    EXPECT_EQ(run.run({"--help"}), 0);
    EXPECT_NE(run.out.find("quintaro-lists(5)"), std::string::npos);
    // Mixes both ways to give a value, after = and as the next argument, with options before and
    // after the export. Numbers count from 1 here, so --spanish=1 is the column that holds "la
    // casa".
    EXPECT_EQ(run.run({"--spanish=1", "--english", "2", source, "--output=" + run.list}), 0) << run.err << run.out;
    EXPECT_EQ(run.written(), "-house,la casa\r\n");
}

}  // namespace
}  // namespace qu::import
