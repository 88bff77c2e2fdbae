// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/check_run.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <climits>
#include <filesystem>
#include <iomanip>
#include <optional>
#include <set>
#include <sstream>
#include <string_view>

#include "check/config_check.h"
#include "check/text_scan.h"
#include "check/verb_rules.h"
#include "formats/verb_file.h"
#include "formats/verb_names.h"
#include "platform/cp437.h"
#include "support/data_files.h"

namespace qu::check {
namespace fs = std::filesystem;
namespace {

// Turns a list of paths into a CheckReport and prints it. Checker sorts each path into a folder, a
// configuration file or a data file, and all files end up in check_file, which scans the raw text,
// runs the check for the file's Kind and adds findings and question counts to the report. A
// configuration file leads back into check_file for the files it lists, and sets of paths already
// seen stop repeats. Names are resolved against the platform's current directory, so the folder
// has to be set before a name is opened. Printing and the exit code use only the finished report.
enum class Kind { config, verbs, vocab };

// Lets names be compared whatever their case. The characters are taken as unsigned because toupper
// is undefined for negative values, which bytes above 127 can be in a plain char.
std::string upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char ch) { return std::toupper(ch); });
    return text;
}

// `name` under the folder shown as `folder`, with "/" between them.
std::string shown_in(const std::string& folder, std::string name) {
    std::replace(name.begin(), name.end(), '\\', '/');
    // An empty folder or "." adds nothing to the name, and a folder already ending in "/" gets no
    // second one: "data/" and "VOC01.DAT" give "data/VOC01.DAT".
    if (folder.empty() || folder == ".") return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

// A file named by neither its family's prefix nor a configuration file, read with the
// verb reader: a verb file has a header ending in a level marker, or a line of five
// forms or more after its first.
Kind guess_kind(Platform& p, const std::string& name) {
    auto file = TextFile::open(p, name);
    // A file that does not open still needs a kind; check_file opens it again and reports the
    // failure.
    if (!file) return Kind::vocab;
    DataLine line;
    int words = 0;
    while (words <= 0 && !file->at_end()) words = parse_data_line(*file, line);
    if (words <= 0) return Kind::vocab;
    // The loop above stopped at the first line with words, so `line` is the header here. A last
    // word that is a faultless level marker settles the matter.
    if (!level_marker_fault(line.last_word, words)) return Kind::verbs;
    // Without a marker, only the very next line is read, into the same `line`. Five words or more
    // make it a verb file; a shorter line, or none, leaves it a vocabulary file.
    return parse_data_line(*file, line) >= 5 ? Kind::verbs : Kind::vocab;
}

// The family's lists whose native names hold a "\": the directory search leaves them out.
std::vector<std::string> names_holding_backslash(const std::string& folder, std::string_view prefix) {
    std::vector<std::string> names;
    // With an error code, a folder that cannot be opened gives an empty loop and not an exception.
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        const std::string big = upper(name);
        if (name.find('\\') != std::string::npos && big.starts_with(prefix) && big.ends_with(".DAT") &&
            entry.is_regular_file(error))
            names.push_back(name);
    }
    // A directory is walked in no set order, so sorting keeps the findings in the same order from
    // run to run.
    std::sort(names.begin(), names.end());
    return names;
}

// Checks files and folders and writes into a report owned by the caller. The platform and the
// report are held by reference and must outlive it. One Checker serves a whole run, because its
// sets remember what has been checked.
class Checker {
public:
    Checker(Platform& p, CheckReport& report) : p_(p), report_(report) {}

    void check_path(const std::string& path) {
        std::error_code error;
        // Made absolute so that a bare file name also has a parent folder, which is needed below
        // as the current directory.
        const fs::path native = fs::absolute(path, error).lexically_normal();
        const auto status = fs::status(native, error);
        if (error || !fs::exists(status)) return unreadable(path, "no such file or folder");
        if (fs::is_directory(status)) return check_folder(native.string(), path);
        if (!fs::is_regular_file(status)) return unreadable(path, "not a file or a folder");
        const std::string name = native.filename().string();
        const std::string folder = native.parent_path().string();
        const std::string big = upper(name);
        if (big.ends_with(".CFG")) {
            // The extension is tested before the prefixes, so a configuration file is never taken
            // for a data file. Only the verb family's own configuration name makes it a verb
            // configuration; any other .CFG is read as listing vocabulary.
            check_file(folder, name, path, Kind::config, big == upper(std::string(verb_files.config_file)));
        } else if (big.starts_with(verb_files.prefix)) {
            check_file(folder, name, path, Kind::verbs);
        } else if (big.starts_with(vocab_files.prefix)) {
            check_file(folder, name, path, Kind::vocab);
        } else {
            // guess_kind opens the file by its bare name, so the folder must be current before the
            // call.
            p_.files.set_current_directory(folder);
            check_file(folder, name, path, guess_kind(p_, name));
        }
    }

    // Checks `path` as a vocabulary file, whatever its name.
    void check_as_vocabulary(const std::string& path) {
        std::error_code error;
        const fs::path native = fs::absolute(path, error).lexically_normal();
        // Folders are refused here too, since the caller asks for exactly one file.
        if (!fs::is_regular_file(native, error)) return unreadable(path, "no such file");
        check_file(native.parent_path().string(), native.filename().string(), path, Kind::vocab);
    }

private:
    static std::string canonical(const std::string& native) {
        std::error_code error;
        // Links and dots are resolved so that two spellings of one file give the same key. The
        // weak form also accepts a path whose last parts do not exist.
        return fs::weakly_canonical(native, error).string();
    }

    // The file a name opens in the current directory, as one path whatever its spelling.
    std::string file_opened(const std::string& name) const {
        const auto native = p_.files.resolve(name);
        // A name that resolves to nothing gives an empty string.
        return native ? canonical(*native) : std::string();
    }

    void unreadable(const std::string& shown, const std::string& why) {
        report_.errors.push_back(shown + ": " + why);
        // The flag turns the exit code into 2, while the run goes on with the next file.
        report_.unreadable = true;
    }

    // Handles each family in two steps: first its configuration file with the files listed there,
    // then the files found by prefix. The second step depends on the first, since a configuration
    // in use decides which files the drills offer.
    void check_folder(const std::string& folder, const std::string& shown) {
        if (!folders_seen_.insert(canonical(folder)).second) return;
        // Set by either family, so a folder with only verb files or only vocabulary files is not
        // reported as empty.
        bool holds_lists = false;
        for (const DataFileFamily* family : {&verb_files, &vocab_files}) {
            const bool verbs = family == &verb_files;
            const Kind kind = verbs ? Kind::verbs : Kind::vocab;
            p_.files.set_current_directory(folder);
            bool config_in_use = false;  // the drills list the configuration's entries
            std::string config_shown;
            // By the file each entry opens: ".\VOC01.DAT" and "voc01.dat" list VOC01.DAT.
            std::set<std::string> listed_files;
            if (auto config = p_.files.resolve(std::string(family->config_file));
                config && fs::is_regular_file(*config)) {
                holds_lists = true;
                // Taken from the path found on disk, so the report shows the name in its real
                // spelling.
                config_shown = shown_in(shown, fs::path(*config).filename().string());
                check_file(folder, std::string(family->config_file), config_shown, Kind::config, verbs);
                // Read again as the drills read it: it may have been checked already.
                p_.files.set_current_directory(folder);
                DataFileList entries;
                // A configuration file without a usable entry does not count as in use, and the
                // prefix listing below is then judged by the limit on files instead.
                config_in_use = read_config_file(p_, family->config_file, entries) > 0;
                // The entries are turned into opened paths before the list is cleared.
                for (const DataFileEntry& entry : entries.entries)
                    listed_files.insert(file_opened(verbs ? verb_file_name(entry.name) : entry.name));
                clear_data_files(p_, entries);
            }
            // The files the prefix listing finds, in the order of the search, which is
            // the order the drills list them in; the drills offer the first 99.
            p_.files.set_current_directory(folder);
            std::vector<std::string> names;
            // The search pattern alone does not decide: each result must also pass the family's
            // own test.
            for (const DirectoryEntry& found : p_.files.search(data_file_pattern(family->prefix)))
                if (is_family_data_file(found, family->prefix)) names.push_back(found.name);
            holds_lists = holds_lists || !names.empty();
            // Counts files only when no configuration is in use, because the limit applies to the
            // prefix listing. With a limit of 99, the hundredth file raises this to 100 and gets a
            // finding.
            int offered = 0;
            for (const auto& name : names) {
                // A listed file was already checked through the configuration, so it needs neither
                // a finding nor a second check.
                if (config_in_use && listed_files.contains(file_opened(name))) continue;
                if (config_in_use)
                    report_.findings.add(config_shown, 0, name + " is not listed here, so no drill offers it",
                                         "files not listed");
                else if (++offered > max_data_files)
                    report_.findings.add(shown_in(shown, cp437_to_utf8(name)), 0,
                                         "more than " + std::to_string(max_data_files) + " files carry the prefix " +
                                             std::string(family->prefix) + ": the drills offer the first " +
                                             std::to_string(max_data_files) + ", and not this one",
                                         "files beyond the 99th");
                // A file no drill offers is still checked for faults of its own.
                check_file(folder, name, shown_in(shown, cp437_to_utf8(name)), kind);
            }
            // The configuration's own findings were closed before these: count the rest.
            if (config_in_use) report_.findings.close_file(config_shown);
            // These files are reported but not opened, since the platform would read the "\" as a
            // separator.
            for (const auto& name : names_holding_backslash(folder, family->prefix))
                report_.findings.add(shown_in(shown, "") + name, 0,  // the name as it is, "\\" and all
                                     "the name holds a \"\\\", which the drills read as a folder separator, so no "
                                     "drill offers this file",
                                     "files never offered");
        }
        // Names holding a "\" do not count as lists, so a folder with nothing else gets this
        // finding as well.
        if (!holds_lists)
            report_.findings.add(shown, 0, "holds no configuration file and no QCJ*.DAT or VOC*.DAT file",
                                 "folders without lists");
    }

    // Checks one file, and for a configuration file the data files it lists; returns
    // what a configuration file lists.
    std::vector<std::string> check_file(const std::string& folder, const std::string& name, const std::string& shown,
                                        Kind kind, bool verb_config = false) {
        // The name may come from a configuration file or a directory search and is relative to
        // this folder.
        p_.files.set_current_directory(folder);
        const auto native = p_.files.resolve(name);
        if (!native) {
            unreadable(shown, "cannot be found");
            return {};
        }
        // A file reached twice, say by its own path and through a configuration file, is checked
        // and counted once.
        if (!seen_.insert(canonical(*native)).second) return {};
        // Noted before the scan, because the scan already adds findings that belong to this file.
        first_of_file_ = report_.findings.list().size();
        if (auto why = scan_text_file(*native, shown, report_.findings)) {
            unreadable(shown, "cannot be read: " + *why);
            return {};
        }
        std::vector<std::string> listed;
        try {
            auto file = TextFile::open(p_, name);
            if (!file) {
                unreadable(shown, "cannot be read");
                return {};
            }
            switch (kind) {
                case Kind::config: listed = check_config(folder, name, shown, verb_config); break;
                case Kind::verbs:
                    // The check runs before the entry is added, so a file that fails midway by an
                    // exception leaves no counts in the tables.
                    report_.verb_files.emplace_back(shown, check_verb_file(*file, shown, report_.findings));
                    break;
                case Kind::vocab:
                    report_.vocab_files.emplace_back(shown, check_vocab_file(*file, shown, report_.findings));
                    break;
            }
        } catch (const ProgramEnd& failed) {
            // The readers report a fatal fault by throwing ProgramEnd. Caught here, it becomes an
            // error for this file alone and the rest of the run continues.
            unreadable(shown, failed.message);
        }
        // check_config has already closed a configuration file's findings, before going on to the
        // files it lists.
        if (kind != Kind::config) close_file(shown);
        return listed;
    }

    // Ends the findings of the file being checked: in the order of its lines, those about
    // the file as a whole last.
    void close_file(const std::string& shown) {
        report_.findings.close_file(shown);
        in_line_order();
    }

    void in_line_order() {
        auto& list = report_.findings.list();
        // Only the findings from first_of_file_ onwards are sorted, so those of earlier files stay
        // where they are. The sort is stable: findings on the same line keep the order in which
        // they were added.
        std::stable_sort(list.begin() + static_cast<std::ptrdiff_t>(first_of_file_), list.end(),
                         [](const Finding& a, const Finding& b) {
                             return (a.line == 0 ? INT_MAX : a.line) < (b.line == 0 ? INT_MAX : b.line);
                         });
    }

    std::vector<std::string> check_config(const std::string& folder, const std::string& name, const std::string& shown,
                                          bool verbs) {
        ++report_.config_files;
        const DataFileFamily& family = verbs ? verb_files : vocab_files;
        const auto listed = check_config_file(p_, name, family, shown, report_.findings);
        // Must come before the loop: each listed file moves first_of_file_ to its own start, and
        // the configuration's findings could then no longer be sorted as a group.
        close_file(shown);
        // Listed files are shown beside their configuration file: "lists/A.CFG" listing VOC01.DAT
        // gives "lists/VOC01.DAT".
        const std::string shown_folder = fs::path(shown).parent_path().string();
        for (const auto& listed_name : listed)
            check_file(folder, listed_name, shown_in(shown_folder, cp437_to_utf8(listed_name)),
                       verbs ? Kind::verbs : Kind::vocab);
        return listed;
    }

    Platform& p_;
    CheckReport& report_;
    std::set<std::string> seen_;          // the native paths of the files checked, each checked once
    std::set<std::string> folders_seen_;  // and of the folders
    std::size_t first_of_file_ = 0;       // the first finding of the file being checked
};

// A tense's column heading: the last word of its name ("subjuntivo").
std::string tense_heading(std::size_t tense) {
    const std::string& name = tense_names[tense];
    // For a name of one word rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept.
    return name.substr(name.rfind(' ') + 1);
}

// One row of the verb table: a label, the verbs, the questions of each tense and
// QU_TIEMP's.
void verb_row(std::ostream& out, const std::string& label, int verbs, const std::array<int, tense_count>& forms,
              int tense_drill) {
    // The widths 12 and 6 are those of the heading line in print_report; change both together.
    out << "  " << std::left << std::setw(12) << label << std::right << std::setw(6) << verbs;
    // Each column is as wide as its heading plus two blanks, so "subjuntivo" gives 12. The size is
    // taken from the CP437 text, where a letter is one byte; in UTF-8 an accented letter would
    // count twice.
    for (std::size_t tense = 0; tense < tense_count; ++tense)
        out << std::setw(static_cast<int>(tense_heading(tense).size()) + 2) << forms[tense];
    // Ten columns match the two blanks and eight letters of "  QU_TIEMP" in the heading.
    out << std::setw(10) << tense_drill << "\n";
}

void verb_table(std::ostream& out, const VerbQuestions& questions) {
    std::array<int, tense_count> all{};
    for (std::size_t level = 0; level < level_count; ++level) {
        // A level without verbs gets no row and adds nothing to the tense totals. Levels are
        // stored from 0 and shown from 1.
        if (questions.verbs_at_level[level] == 0) continue;
        for (std::size_t tense = 0; tense < tense_count; ++tense) all[tense] += questions.forms[level][tense];
        verb_row(out, "level " + std::to_string(level + 1), questions.verbs_at_level[level], questions.forms[level],
                 questions.tense_drill[level]);
    }
    int tense_drill = 0;
    for (int count : questions.tense_drill) tense_drill += count;
    verb_row(out, "all levels", questions.verbs, all, tense_drill);
}

}  // namespace

CheckReport check_paths(Platform& p, const std::vector<std::string>& paths) {
    CheckReport report;
    // Shared by all the paths, so a file named both directly and through its folder is checked
    // once.
    Checker checker(p, report);
    for (const auto& path : paths) checker.check_path(path);
    return report;
}

CheckReport check_vocabulary_file(Platform& p, const std::string& path) {
    CheckReport report;
    Checker(p, report).check_as_vocabulary(path);
    return report;
}

// Kept apart from print_report so that the two can go to different streams.
void print_errors(std::ostream& err, const CheckReport& report) {
    for (const auto& error : report.errors) err << "qu_check: " << error << "\n";
}

// Prints the findings, the number of files read, a table for each family that had files, and the
// number of problems. A family without files leaves out its whole section.
void print_report(std::ostream& out, const CheckReport& report) {
    for (const auto& finding : report.findings.list()) out << format_finding(finding) << "\n";
    if (!report.findings.list().empty()) out << "\n";

    out << "Files read: " << report.config_files << " configuration, " << report.verb_files.size() << " verb, "
        << report.vocab_files.size() << " vocabulary.\n";
    if (!report.verb_files.empty()) {
        out << "\nQuestions of the verb files by level and tense (QU_CONJU asks every form, QU_TIEMP "
               "its four tenses):\n";
        out << "  " << std::left << std::setw(12) << "" << std::right << std::setw(6) << "verbs";
        // Converted to UTF-8 only for output; verb_row measures the unconverted heading.
        for (std::size_t tense = 0; tense < tense_count; ++tense) out << "  " << cp437_to_utf8(tense_heading(tense));
        out << "  QU_TIEMP\n";
        // Gathers the counts of each file with += so that the closing table can be printed by the
        // same verb_table.
        VerbQuestions all;
        for (const auto& [name, questions] : report.verb_files) {
            out << name << ": " << count_of(questions.verbs, "verb") << "\n";
            verb_table(out, questions);
            all += questions;
        }
        out << "All verb files: " << count_of(all.verbs, "verb") << "\n";
        verb_table(out, all);
    }
    if (!report.vocab_files.empty()) {
        out << "\nPairs of the vocabulary files (QU_PALAB asks every pair, QU_GENER the nouns with their "
               "article):\n";
        VocabQuestions all;
        for (const auto& [name, questions] : report.vocab_files) {
            out << name << ": " << count_of(questions.pairs, "pair") << ", " << count_of(questions.nouns, "noun")
                << "\n";
            all += questions;
        }
        out << "All vocabulary files: " << count_of(all.pairs, "pair") << ", " << count_of(all.nouns, "noun") << "\n";
    }
    // The same total decides between exit codes 0 and 1, so the sentence and the code agree on
    // whether there are problems.
    const long problems = report.findings.total();
    out << "\n"
        << (problems == 0 ? std::string("No problems found.")
                          : with_thousands(problems) + (problems == 1 ? " problem" : " problems") + " found.")
        << "\n";
}

int exit_code(const CheckReport& report) {
    // Tested first, so a run with findings and one missing file returns 2 and not 1.
    if (report.unreadable) return 2;
    return report.findings.total() == 0 ? 0 : 1;
}

}  // namespace qu::check
