// The shipped configuration files: every line a data file that exists, with a title that
// fits, and every shipped data file of the family listed.
#include <gtest/gtest.h>

#include <set>

#include "content_files.h"

namespace qu::content {
namespace {

// Names and titles are cut to this many characters when the list is read.
constexpr std::size_t entry_capacity = 35;
constexpr std::size_t most_entries = 99;

TEST(ShippedConfigurationFiles, ListEveryDataFileOfTheirFamilyWithATitle) {
    const struct {
        std::string name;
        std::string prefix;
    } families[] = {{"Qu_Conju.CFG", "QCJ"}, {"Qu_PALAB.CFG", "VOC"}};
    for (const auto& family : families) {
        ASSERT_TRUE(shipped_data().has_file(family.name)) << family.name << " is missing";
        std::vector<std::string> problems;
        std::set<std::string> listed;
        std::size_t entries = 0;
        DataFolderRun data(shipped_data());
        for (const auto& line : raw_lines(shipped_data(), family.name, problems)) {
            if (line.text.empty()) continue;
            ++entries;
            const std::string at = where(family.name, line.number);
            const auto comma = line.text.find(',');
            if (comma == std::string::npos) {
                problems.push_back(at + "no comma between the file name and its title");
                continue;
            }
            const std::string name = line.text.substr(0, comma);
            const std::string title = line.text.substr(comma + 1);
            if (name.size() > entry_capacity) problems.push_back(at + "the name is longer than 35 characters");
            if (title.empty() || title.size() > entry_capacity)
                problems.push_back(at + "the title \"" + title + "\" is empty or longer than 35 characters");
            if (!shipped_data().has_file(name) || !TextFile::open(data.run.platform, name))
                problems.push_back(at + "names the missing file \"" + name + "\"");
            if (!listed.insert(name).second) problems.push_back(at + name + " is listed twice");
        }
        if (entries > most_entries) problems.push_back(family.name + ": more than 99 entries; the rest are ignored");
        for (const auto& data_file : shipped_data().files(family.prefix))
            if (!listed.contains(data_file))
                problems.push_back(family.name + ": the data file " + data_file + " is not listed, so no drill offers it");
        EXPECT_TRUE(problems.empty()) << report(problems);
    }
}

}  // namespace
}  // namespace qu::content
