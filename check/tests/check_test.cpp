// SPDX-License-Identifier: GPL-3.0-or-later
// The data checker over the shipped data, which must give it nothing to report, and over
// a folder with one planted fault of each kind, each of which it must name at its line.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "check/check_run.h"
#include "testing/program_run.h"

namespace qu::check {
namespace {

// Runs the checker on a virtual platform, over the shipped data or over files that a test writes
// to a temporary folder, and compares the report with what was planted. Where the findings matter,
// they are matched in both directions, so a planted file must hold no fault beyond those listed
// for it. Other tests look at the counts of questions, the exit code or the printed text. Planted
// files spell out their line ends and special bytes, because line numbers and character codes are
// part of what is tested.
std::string printed(const CheckReport& report) {
    std::ostringstream out;
    print_report(out, report);
    return out.str();
}

struct Expected {
    std::string file;  // the name inside the folder
    int line;          // 0: the file as a whole
    // A part of the finding's text, so the wording around it may change without breaking a test.
    std::string words;
};

// Every expected finding is there, at its file and line, and nothing else is.
void expect_exactly(const CheckReport& report, const std::string& folder, const std::vector<Expected>& expected) {
    // One flag for each finding of the report; a flag still unset at the end marks a finding that
    // no expectation asked for.
    std::vector<bool> matched(report.findings.list().size());
    for (const auto& want : expected) {
        bool found = false;
        for (std::size_t i = 0; i < report.findings.list().size(); ++i) {
            const Finding& finding = report.findings.list()[i];
            if (finding.file == folder + "/" + want.file && finding.line == want.line &&
                finding.what.find(want.words) != std::string::npos)
                found = matched[i] = true;
        }
        EXPECT_TRUE(found) << want.file << ":" << want.line << ": " << want.words << "\n" << printed(report);
    }
    for (std::size_t i = 0; i < matched.size(); ++i)
        EXPECT_TRUE(matched[i]) << "unexpected: " << format_finding(report.findings.list()[i]);
}

// A clean verb file: a shipped one.
std::string shipped_verbs() {
    // Binary mode keeps the line ends as they are on disk, so the copy a test writes has the same
    // bytes as the shipped file.
    std::ifstream in(std::string(QUINTARO_DATA_SOURCE_DIR) + "/QCJ01.DAT", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(DataChecker, FindsNothingInTheShippedData) {
    testing::VirtualRun run;
    const auto report = check_paths(run.platform, {QUINTARO_DATA_SOURCE_DIR});
    EXPECT_EQ(exit_code(report), 0) << printed(report);
    // Every list of the folder was read.
    std::size_t verb_lists = 0;
    std::size_t vocab_lists = 0;
    // The expected numbers come from the folder itself, so a list added to the shipped data needs
    // no change here. Each true condition adds 1. Without this comparison a checker that skipped
    // files would pass, as it would have nothing to report.
    for (const auto& entry : std::filesystem::directory_iterator(QUINTARO_DATA_SOURCE_DIR)) {
        const std::string name = entry.path().filename().string();
        verb_lists += name.starts_with("QCJ") && name.ends_with(".DAT");
        vocab_lists += name.starts_with("VOC") && name.ends_with(".DAT");
    }
    // The number of configuration files is fixed here, unlike the lists: a third one in the
    // shipped folder needs a new number.
    EXPECT_EQ(report.config_files, 2);
    EXPECT_EQ(report.verb_files.size(), verb_lists);
    EXPECT_EQ(report.vocab_files.size(), vocab_lists);
}

TEST(DataChecker, NamesEachPlantedFaultAtItsLine) {
    testing::VirtualRun run;
    const testing::TempFolder data;
    data.make_folder("SUB");
    data.write_file("Qu_Conju.CFG",
                    "QCJ01.DAT,Regular verbs\r\n"
                    "QCJ02.DAT,A title that runs well past the thirty-five characters\r\n"
                    "\r\n"
                    "QCJ09.DAT,Missing\r\n"
                    "SUB,A folder\r\n"
                    "QCJ*.DAT,Wildcards\r\n"
                    "A_NAME_MUCH_LONGER_THAN_THIRTY-FIVE.DAT,Long name\r\n"
                    "..\\QCJ01.DAT,Up\r\n"
                    "C:\\proc\\self\\environ,Environment\r\n"
                    "/etc/passwd,Root\r\n"
                    "SUB\\QCJ04.DAT,A list in a subfolder\r\n"
                    "NOTES.TXT,Notes\r\n"
                    "DEVICE.DAT,A device\r\n");
    // This file exists, so its entry is not dropped as missing; the fault is that the verb drills
    // open `NOTES.DAT` for it.
    data.write_file("NOTES.TXT", "hablar, to speak, L1\r\n");
    // The link resolves to something that exists but is a device, which takes the entry past the
    // tests for a missing file and a folder.
    std::filesystem::create_symlink("/dev/null", data.path() + "/DEVICE.DAT");
    // Listed as `SUB\QCJ04.DAT`: the backslash of the entry has to lead into this folder, or a
    // finding nobody expects turns up.
    data.write_file("SUB/QCJ04.DAT", shipped_verbs());
    data.write_file("VOC\\4.DAT", "-house,la casa\r\n");  // never offered
    data.write_file("QCJ01.DAT", shipped_verbs());
    data.write_file("QCJ03.DAT", shipped_verbs());  // not listed
    data.write_file("QCJ02.DAT",
                    "comer, to eat\r\n"
                    "(pres) como, comes, come, comemos, comen\r\n"
                    "(pret) comi', comiste, comio', comimos, comisteis, comieron\r\n"
                    "(imperf) comi'a, comi'as\r\n"
                    "(fut) comere', comera's, comera', comeremos, comere'is , comera'n\r\n"
                    "(cond) comeri'a, comeri'as, comeri'a, comeri'amos, comeri'ais, comeri'an, x\r\n"
                    "(subj) coma, comas, coma, comamos, coma'is, coman\r\n"
                    "\r\n"
                    "vivir, to live, L2\r\n"
                    "(pres) vivo, vives, vive, vivimos, viv'is, viven\r\n"
                    "(pret) vivi', viviste, vivio', vivimos, vivisteis, vivieron\r\n"
                    "\r\n"
                    "(imperf) vivi'a, vivi'as, vivi'a, vivi'amos, vivi'ais, vivi'an\r\n"
                    "(fut) vivire', vivira's, vivira', viviremos, vivira'n\r\n"
                    "\r\n"
                    "ir, to go, L4\r\n"
                    "(pres) voy, vas, va, vamos, vais, van\r\n");
    data.write_file("VOC01.DAT",
                    "-house,la casa\r\n"
                    "green,verde,blue,azul\r\n"
                    "-,la mesa\r\n"
                    "the part of the sentence that runs on,una frase\r\n"
                    "-sun ,el sol\r\n"
                    "-rubbish,basura\r\n"
                    "-axe,el hacha\r\n"
                    "o'clock,en punto\r\n"
                    "-house,la casa\r\n"
                    "-House,el hogar\r\n"
                    "long," +
                        std::string(260, 'y') +
                        "\r\n"
                        "\x1A"
                        "more,ma's\r\n");
    data.write_file("VOC02.DAT",
                    "-coffee,el caf\xC3\xA9\r\nWroc\xC5\x82"
                    "aw,Breslavia\r\nbell\x07,campana\r\n"
                    "\"bread\",\"el pan\"\r\nfish,el pez,trout\r\n");
    // There is no comma, so the whole line is a single field. That is why this one line gives two
    // findings: the tab, and a last field without a partner.
    data.write_file("VOC04.DAT", "water\tel agua\r\n");
    data.write_file("VOC06.DAT", "fish,el pez,trout\r\ncat,el gato\r\n");
    // The first line makes this a file of UTF-8 text; the single byte `\x82` in the second is an é
    // in code page 437 but not valid UTF-8.
    data.write_file("VOC03.DAT", "-coffee,el caf\xC3\xA9\r\n-tea,el t\x82\r\n");
    // The first 256 KiB decide: ASCII there, so the letter after them reads as two symbols.
    std::string ascii;
    // The number in both fields makes each pair different, so the filler adds no findings about
    // repeated pairs. The loop stops once the text has reached 256 KiB, which puts the next line
    // wholly beyond that mark.
    for (int i = 0; ascii.size() < 256 * 1024; ++i)
        ascii += "word " + std::to_string(i) + ",palabra " + std::to_string(i) + "\r\n";
    data.write_file("VOC05.DAT", ascii + "-coffee,el caf\xC3\xA9\r\n");
    // One line end for each filler line, so the added line is the next number. Counting keeps the
    // expectation right if the filler changes.
    const int late_line = static_cast<int>(std::count(ascii.begin(), ascii.end(), '\n')) + 1;

    const auto report = check_paths(run.platform, {data.path()});
    EXPECT_EQ(exit_code(report), 1);
    expect_exactly(report, data.path(),
                   {
                       {"Qu_Conju.CFG", 2, "title \"A title that runs well past the thirty-five characters\""},
                       {"Qu_Conju.CFG", 4, "missing file \"QCJ09.DAT\""},
                       {"Qu_Conju.CFG", 5, "\"SUB\" is a folder"},
                       {"Qu_Conju.CFG", 6, "wildcard"},
                       {"Qu_Conju.CFG", 7, "name \"A_NAME_MUCH_LONGER_THAN_THIRTY-FIVE.DAT\" is longer"},
                       {"Qu_Conju.CFG", 7, "missing file \"A_NAME_MUCH_LONGER_THAN_THIRTY-FIVE\""},
                       {"Qu_Conju.CFG", 8, "\"..\\QCJ01.DAT\" holds \"..\", but an entry names a file in this"},
                       {"Qu_Conju.CFG", 9, "\"C:\\proc\\self\\environ\" starts with a drive letter"},
                       {"Qu_Conju.CFG", 10, "\"/etc/passwd\" starts at the root"},
                       {"Qu_Conju.CFG", 12, "the verb drills open \"NOTES.DAT\" for \"NOTES.TXT\", which is missing"},
                       {"Qu_Conju.CFG", 13, "\"DEVICE.DAT\" is no file the drills can read"},
                       {"Qu_Conju.CFG", 0, "QCJ03.DAT is not listed here"},
                       {"VOC\\4.DAT", 0, "the name holds a \"\\\", which the drills read as a folder separator"},
                       {"QCJ02.DAT", 1, "does not end with a level marker L1 to L4; the drills take level 1"},
                       {"QCJ02.DAT", 2, "presente: 5 forms instead of 6: vosotros is left out"},
                       {"QCJ02.DAT", 4, "imperfecto: 2 forms instead of 6: fewer than five leave"},
                       {"QCJ02.DAT", 5, "the form \"comer\x82is \" ends with a blank"},
                       {"QCJ02.DAT", 6, "condicional: 7 forms instead of 6: vosotros is left out"},
                       {"QCJ02.DAT", 10, "the form \"viv'is\" has an apostrophe after a consonant"},
                       {"QCJ02.DAT", 12, "an empty line after 2 tense lines of \"vivir\" ends its block"},
                       {"QCJ02.DAT", 13,
                        "read as the header of a verb \"viv\xA1"
                        "a\""},
                       // The block read from there is checked like any other.
                       {"QCJ02.DAT", 14, "presente: 5 forms instead of 6"},
                       {"QCJ02.DAT", 15,
                        "an empty line after 1 tense line of \"viv\xA1"
                        "a\" ends its block, leaving"},
                       {"QCJ02.DAT", 16, "the file ends after 1 tense line of \"ir\""},
                       {"VOC01.DAT", 2, "4 fields instead of 2: the drills read them as 2 pairs"},
                       {"VOC01.DAT", 3, "an empty English field; the pair is passed over"},
                       {"VOC01.DAT", 4, "\"the part of the sentence that runs on\" is longer than 35"},
                       {"VOC01.DAT", 5, "the English field \"sun \" begins or ends with a blank"},
                       {"VOC01.DAT", 6, "the noun \"basura\" lacks its article"},
                       {"VOC01.DAT", 7, "would call \"el hacha\" masculine"},
                       {"VOC01.DAT", 8, "the English \"o'clock\" cannot be typed"},
                       {"VOC01.DAT", 9, "the pair \"house\", \"la casa\" is already at line 1"},
                       {"VOC01.DAT", 10, "\"House\" expects \"el hogar\" here and \"la casa\" at line 1"},
                       {"VOC01.DAT", 11, "the Spanish field \"" + std::string(60, 'y') + "...\" is longer than 35"},
                       {"VOC01.DAT", 12, "a Ctrl-Z ends the file here"},
                       {"VOC02.DAT", 2, "the letter U+0142 has no code page 437 code"},
                       {"VOC02.DAT", 3, "the control code 7 is not text"},
                       {"VOC02.DAT", 4, "\"\"bread\"\": the quotes are part of the answer"},
                       // The last line: no pair follows it to shift.
                       {"VOC02.DAT", 5, "the lone last field \"trout\" has no Spanish"},
                       {"VOC04.DAT", 1, "a tab separates the fields; write a comma (qu_import converts such files)"},
                       {"VOC04.DAT", 1, "the lone last field"},
                       {"VOC06.DAT", 1, "3 fields instead of 2; every later pair shifts"},
                       {"VOC06.DAT", 2, "the lone last field \"el gato\" has no Spanish"},
                       {"VOC03.DAT", 2, "not UTF-8 in a file of UTF-8 text"},
                       {"VOC05.DAT", late_line, "a UTF-8 letter after the first 256 KiB, which hold none"},
                   });
}

// Both files are named directly instead of through their folder. The counts, not the findings, are
// the subject here.
TEST(DataChecker, CountsTheQuestionsTheFilesGive) {
    testing::VirtualRun run;
    const testing::TempFolder data;
    // A level 3 verb without its vosotros forms, and a tense left empty on purpose.
    data.write_file("QCJ01.DAT",
                    "ir, to go, L3\r\n(pres) voy, vas, va, vamos, van\r\n(pret) fui\r\n"
                    "(imperf) iba, ibas, iba, i'bamos, ibais, iban\r\n"
                    "(fut) ire', ira's, ira', iremos, ire'is, ira'n\r\n"
                    "(cond) iri'a, iri'as, iri'a, iri'amos, iri'ais, iri'an\r\n"
                    "(subj) vaya, vayas, vaya, vayamos, vaya'is, vayan\r\n");
    data.write_file("VOC01.DAT", "-house,la casa\r\ngreen,verde\r\n-sun,el sol\r\n");
    const auto report = check_paths(run.platform, {data.path() + "/QCJ01.DAT", data.path() + "/VOC01.DAT"});
    ASSERT_EQ(report.verb_files.size(), 1u);
    const VerbQuestions& verbs = report.verb_files[0].second;
    // Levels run from 1 to 4 and the arrays start at 0, so index 2 is level 3.
    EXPECT_EQ(verbs.verbs_at_level[2], 1);
    // One number for each tense in the order of the lines. Presente has five forms, and pretérito,
    // given the single word "fui", counts as none.
    EXPECT_EQ(verbs.forms[2], (std::array<int, tense_count>{5, 0, 6, 6, 6, 6}));
    // QU_TIEMP: presente without nosotros, no pretérito, imperfecto and futuro in full.
    EXPECT_EQ(verbs.tense_drill[2], 4 + 6 + 6);
    ASSERT_EQ(report.vocab_files.size(), 1u);
    EXPECT_EQ(report.vocab_files[0].second.pairs, 3);
    // Two of the three pairs start with a hyphen, the mark of a noun; "green" has none and counts
    // as a pair alone.
    EXPECT_EQ(report.vocab_files[0].second.nouns, 2);
    EXPECT_EQ(exit_code(report), 1);  // the five forms of presente
}

TEST(DataChecker, TellsUnreadablePathsAndTheEntryLimit) {
    testing::VirtualRun run;
    const testing::TempFolder data;
    std::string config;
    // The names run from VOC101 to VOC200. Adding 100 gives them all three digits, so their
    // alphabetical order is also the order of the entries.
    for (int n = 1; n <= 100; ++n) {
        const std::string name = "VOC" + std::to_string(100 + n) + ".DAT";
        data.write_file(name, "green,verde\r\n");
        config += name + ",List " + std::to_string(n) + "\r\n";
    }
    data.write_file("Qu_PALAB.CFG", config);
    auto report = check_paths(run.platform, {data.path()});
    expect_exactly(
        report, data.path(),
        {{"Qu_PALAB.CFG", 100, "more than 99 entries"}, {"Qu_PALAB.CFG", 0, "VOC200.DAT is not listed here"}});
    EXPECT_EQ(exit_code(report), 1);

    report = check_paths(run.platform, {data.path() + "/NOTHERE.DAT"});
    // A path that cannot be read gives 2, not the 1 of a finding. It is kept among the errors, so
    // it appears in `print_errors` and stays out of the printed report, as the last check of this
    // block makes sure.
    EXPECT_EQ(exit_code(report), 2);
    std::ostringstream errors;
    print_errors(errors, report);
    EXPECT_NE(errors.str().find("/NOTHERE.DAT: no such file or folder"), std::string::npos) << errors.str();
    EXPECT_EQ(printed(report).find("NOTHERE"), std::string::npos) << printed(report);

    // Reading this file fails with an input/output error on Linux: the reason is named.
    report = check_paths(run.platform, {"/proc/self/mem"});
    EXPECT_EQ(exit_code(report), 2);
    ASSERT_EQ(report.errors.size(), 1u);
    // The text is built with `strerror` because its wording belongs to the system, not to the
    // checker.
    EXPECT_EQ(report.errors[0], "/proc/self/mem: cannot be read: " + std::string(std::strerror(EIO)));

    const testing::TempFolder empty;
    report = check_paths(run.platform, {empty.path()});
    // A folder with nothing to check can be read, so it counts as a finding and gives 1, not 2.
    EXPECT_EQ(exit_code(report), 1);
    EXPECT_NE(printed(report).find(empty.path() + ": holds no configuration file"), std::string::npos)
        << printed(report);
}

// A configuration entry that exists keeps the configuration the drills' list even when the
// verb file it stands for does not: the prefix files stay unoffered, and the list gives
// no questions.
TEST(DataChecker, AConfigurationWhoseEntriesOpenNoVerbFileIsStillTheList) {
    testing::VirtualRun run;
    const testing::TempFolder data;
    // A sound verb file that the configuration does not name. If the drills fell back to the
    // prefix files it would be offered, so the finding that it is not listed proves they do not.
    data.write_file("QCJ01.DAT", shipped_verbs());
    data.write_file("NOTES.TXT", "hablar, to speak, L1\r\n");
    // The entry's own file exists, so the reader counts it and the configuration is in use. The
    // name then turns into `NOTES.DAT`, which is not there, and the list of opened files stays
    // empty. The two facts together lead to the last of the expected findings, which a missing
    // `NOTES.TXT` would not give.
    data.write_file("Qu_Conju.CFG", "NOTES.TXT,Notes\r\n");
    const auto report = check_paths(run.platform, {data.path()});
    expect_exactly(report, data.path(),
                   {{"Qu_Conju.CFG", 1, "the verb drills open \"NOTES.DAT\" for \"NOTES.TXT\", which is missing"},
                    {"Qu_Conju.CFG", 0, "QCJ01.DAT is not listed here, so no drill offers it"},
                    {"Qu_Conju.CFG", 0, "the drills list its entries, not the QCJ*.DAT files"}});
}

// An entry lists a file however it spells the way to it.
TEST(DataChecker, AFileListedUnderAnotherSpellingIsListed) {
    testing::VirtualRun run;
    const testing::TempFolder data;
    data.write_file("VOC10.DAT", "green,verde\r\n");
    data.write_file("VOC11.DAT", "blue,azul\r\n");
    // The first entry goes through the current folder and the second is in lower case. Comparing
    // the names as plain text would report both files as not listed.
    data.write_file("Qu_PALAB.CFG", ".\\VOC10.DAT,Ten\r\nvoc11.dat,Eleven\r\n");
    const auto report = check_paths(run.platform, {data.path()});
    // An empty list of expectations allows no finding at all.
    expect_exactly(report, data.path(), {});
    EXPECT_EQ(exit_code(report), 0);
}

// A folder named twice, in any spelling, is checked once, and a file in it once.
TEST(DataChecker, AFolderNamedTwiceIsCheckedOnce) {
    testing::VirtualRun run;
    const testing::TempFolder data;
    data.write_file("VOC10.DAT", "green,verde\r\n");
    data.write_file("Qu_PALAB.CFG", "VOC10.DAT,Ten\r\n");
    // The second path differs as text but names the same folder, so the checker has to compare
    // what the paths lead to.
    auto report = check_paths(run.platform, {data.path(), data.path() + "/."});
    expect_exactly(report, data.path(), {});
    // The lack of findings is not enough here: a file checked twice without a fault would show up
    // as a second entry in this list.
    EXPECT_EQ(report.vocab_files.size(), 1u);
    // Its configuration named before it, and checked then, still lists the same files.
    report = check_paths(run.platform, {data.path() + "/Qu_PALAB.CFG", data.path()});
    expect_exactly(report, data.path(), {});
    EXPECT_EQ(report.vocab_files.size(), 1u);
}

// The files a configuration leaves out are counted past the first ten like any finding.
TEST(DataChecker, CountsTheFilesAConfigurationLeavesOut) {
    testing::VirtualRun run;
    const testing::TempFolder data;
    std::vector<Expected> expected;
    // Thirteen files, VOC10 to VOC22, of which the configuration lists the first. Twelve are left
    // out: VOC11 to VOC20 are shown in full, while VOC21 and VOC22 are just counted and make up
    // the "2 more". This relies on the files being reported in the order of their names.
    for (int n = 10; n <= 22; ++n) {
        const std::string name = "VOC" + std::to_string(n) + ".DAT";
        data.write_file(name, "green,verde\r\n");
        if (n > 10 && n <= 20) expected.push_back({"Qu_PALAB.CFG", 0, name + " is not listed here"});
    }
    data.write_file("Qu_PALAB.CFG", "VOC10.DAT,Ten\r\n");
    expected.push_back({"Qu_PALAB.CFG", 0, " and 2 more files not listed"});
    const auto report = check_paths(run.platform, {data.path()});
    expect_exactly(report, data.path(), expected);
    // The report's list holds eleven findings, ten in full and the line with the count. The total
    // is 12 because it counts the files left out and not that line.
    EXPECT_EQ(report.findings.total(), 12);
}

// The drills' reader decides what a block gives: a block cut after a tense line of one
// word is not stored, and the block after the cut is.
TEST(DataChecker, CountsTheVerbsTheDrillsStore) {
    testing::VirtualRun run;
    const testing::TempFolder data;
    data.write_file("QCJ77.DAT",
                    "dar, to give, L1\r\n(pres) x\r\n\r\nser, to be, L1\r\n(pres) soy, eres, es, somos, sois, son\r\n");
    const auto report = check_paths(run.platform, {data.path() + "/QCJ77.DAT"});
    ASSERT_EQ(report.verb_files.size(), 1u);
    EXPECT_EQ(report.verb_files[0].second.verbs, 1) << printed(report);
    expect_exactly(report, data.path(),
                   {{"QCJ77.DAT", 3, "ends its block and the verb is not stored"},
                    {"QCJ77.DAT", 4, "the file ends after 1 tense line of \"ser\": its later tenses are empty"}});
}

// What the verb reader cuts: a line at 255 characters, a word at 35.
TEST(DataChecker, NamesWhatTheVerbReaderCuts) {
    testing::VirtualRun run;
    const testing::TempFolder data;
    data.write_file("QCJ01.DAT", "hablar, to speak, L1\r\n(pres) hablo, hablas, habla, hablamos, habla'is, hablan," +
                                     std::string(250, ' ') + "\r\n(pret) hable', hablaste, hablo', hablamos, " +
                                     std::string(40, 'x') + ", hablaron\r\n");
    const auto report = check_paths(run.platform, {data.path() + "/QCJ01.DAT"});
    // The 40 letters of the long word are quoted as the 35 that are kept, followed by dots.
    expect_exactly(report, data.path(),
                   {{"QCJ01.DAT", 2, "a line of 306 characters: the drills read the first 255"},
                    {"QCJ01.DAT", 3, "the word \"" + std::string(35, 'x') + "...\" is longer than 35 characters"},
                    {"QCJ01.DAT", 1, "the file ends after 2 tense lines"}});
}

// What the drills read of a vocabulary line has no length limit: pairs beyond its 255th
// character are asked.
TEST(DataChecker, CountsThePairsOfALineOfAnyLength) {
    testing::VirtualRun run;
    const testing::TempFolder data;
    // The first field takes 256 characters with its hyphen, so its comma and the three fields
    // after it lie beyond the 255th character. Both pairs must still be counted, which a reader
    // that cut the line there could not do.
    data.write_file("VOC01.DAT", "-water" + std::string(250, 'x') + ",el agua,-cat,el gato\r\n");
    const auto report = check_paths(run.platform, {data.path()});
    ASSERT_EQ(report.vocab_files.size(), 1u);
    EXPECT_EQ(report.vocab_files[0].second.pairs, 2);
    EXPECT_EQ(report.vocab_files[0].second.nouns, 2);
    // The long field and the four fields are reported, but no finding about the length of the line
    // may appear: `expect_exactly` would fail on it.
    expect_exactly(report, data.path(),
                   {{"VOC01.DAT", 1, "the English field \"water"},
                    {"VOC01.DAT", 1, "4 fields instead of 2: the drills read them as 2 pairs"}});
}

// A fault repeated through a long list is shown a few times and then counted; the
// summary counts what the drills read, and no more.
TEST(DataChecker, CountsRepeatedFaultsAndStopsItsSumsWhereTheDrillsStopReading) {
    testing::VirtualRun run;
    const testing::TempFolder data;
    std::string pairs;
    for (int i = 0; i < 600; ++i) pairs += "-house,la casa\r\n";
    data.write_file("VOC01.DAT", pairs);
    auto report = check_paths(run.platform, {data.path()});
    ASSERT_EQ(report.vocab_files.size(), 1u);
    EXPECT_EQ(report.vocab_files[0].second.pairs, 600);
    // All 600 pairs count, but the nouns stop at the 500 that the drill reads.
    EXPECT_EQ(report.vocab_files[0].second.nouns, 500);
    const std::string text = printed(report);
    EXPECT_NE(text.find("VOC01.DAT:11: the pair \"house\", \"la casa\" is already at line 1"), std::string::npos)
        << text;
    EXPECT_EQ(text.find("VOC01.DAT:12:"), std::string::npos) << text;
    EXPECT_NE(text.find("VOC01.DAT: \u2026 and 589 more pairs already seen"), std::string::npos) << text;
    EXPECT_NE(text.find("QU_GENER reads the first 500 nouns of a file; the other 100 are never asked"),
              std::string::npos)
        << text;
    // The 599 repeats and the finding on the nouns past the 500th make 600; the line with the
    // count adds nothing.
    EXPECT_NE(text.find("600 problems found."), std::string::npos) << text;

    std::string verbs;
    for (int i = 0; i < 510; ++i) verbs += "v" + std::to_string(i) + ", to v, L1\r\n(pres) a, b, c, d, e, f\r\n\r\n";
    data.write_file("QCJ01.DAT", verbs);
    report = check_paths(run.platform, {data.path() + "/QCJ01.DAT"});
    ASSERT_EQ(report.verb_files.size(), 1u);
    EXPECT_EQ(report.verb_files[0].second.verbs, 500);
    EXPECT_NE(printed(report).find("QCJ01.DAT:1501: the drills read at most 500 verbs"), std::string::npos);
}

// A file named by no prefix is read as a verb file when it looks like one.
TEST(DataChecker, TakesAFileWithoutPrefixForTheKindItLooksLike) {
    // The first case starts with an empty line, which must not hide the verb header after it. The
    // second has no level marker, so the tense line has to decide. An empty file looks like no
    // verb file and counts as a vocabulary file.
    const struct {
        std::string content;
        bool verbs;
    } cases[] = {
        {"\r\nhablar, to speak, L1\r\n(pres) hablo\r\n", true},
        {"hablar, to speak\r\n(pres) hablo, hablas, habla, hablamos, hablan\r\n", true},
        {"-house,la casa\r\ngreen,verde\r\n", false},
        {"", false},
    };
    for (const auto& c : cases) {
        testing::VirtualRun run;
        const testing::TempFolder data;
        // `write_file` gives back the path of the file it wrote, which is passed on directly. The
        // name `list.txt` has neither prefix, so the content is left to decide.
        const auto report = check_paths(run.platform, {data.write_file("list.txt", c.content)});
        EXPECT_EQ(report.verb_files.size(), c.verbs ? 1u : 0u) << c.content;
        EXPECT_EQ(report.vocab_files.size(), c.verbs ? 0u : 1u) << c.content;
    }
}

// The entry point for a tool that writes a list: the file is a vocabulary file, whatever
// its name says.
TEST(DataChecker, ChecksOneFileAsAVocabularyFile) {
    testing::VirtualRun run;
    const testing::TempFolder data;
    const std::string path = data.write_file("QCJ01.DAT", "water,el agua\r\n-sun ,el sol\r\n");
    auto report = check_vocabulary_file(run.platform, path);
    ASSERT_EQ(report.vocab_files.size(), 1u);
    EXPECT_TRUE(report.verb_files.empty());
    expect_exactly(report, data.path(), {{"QCJ01.DAT", 2, "the English field \"sun \""}});
    // The single-file entry point reports a missing file as `check_paths` does, with exit code 2.
    report = check_vocabulary_file(run.platform, data.path() + "/MISSING.DAT");
    EXPECT_EQ(exit_code(report), 2);
}

// Names found by listing a folder are code page 437 on the platform; the report is UTF-8.
TEST(DataChecker, WritesTheNamesItListsInUtf8) {
    testing::VirtualRun run;
    const testing::TempFolder data;
    data.write_file(
        "VOC\xC3\x91"
        "A.DAT",
        "green,verde,\r\n-sun ,el sol\r\n");
    auto report = check_paths(run.platform, {data.path()});
    std::string text = printed(report);
    // The name is printed in two places, in a finding and in the summary, and both have to convert
    // it.
    EXPECT_NE(text.find("/VOC\xC3\x91"
                        "A.DAT:2: the English field"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("VOC\xC3\x91"
                        "A.DAT: 2 pairs"),
              std::string::npos)
        << text;
    // A configuration file names it in code page 437 too.
    data.write_file("Qu_PALAB.CFG",
                    "VOC\xA5"
                    "A.DAT,With a tilde\r\n");
    // `\xA5` is the Ñ of code page 437, so the entry matches the file although their bytes differ.
    // The finding must come out under the same UTF-8 name as without a configuration.
    report = check_paths(run.platform, {data.path()});
    text = printed(report);
    EXPECT_NE(text.find("/VOC\xC3\x91"
                        "A.DAT:2: the English field"),
              std::string::npos)
        << text;
}

}  // namespace
}  // namespace qu::check
