// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped configuration files: every line a data file that exists, with a title that
// fits, and every shipped data file of the family listed.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "check/config_check.h"
#include "content_files.h"

namespace qu::content {
namespace {

TEST(ShippedConfigurationFiles, ListEveryDataFileOfTheirFamilyWithATitle) {
    for (const DataFileFamily* family : {&verb_files, &vocab_files}) {
        const std::string name(family->config_file);
        ASSERT_TRUE(shipped_data().has_file(name)) << name << " is missing";
        std::vector<std::string> problems;
        // What the drills would cut, drop or ignore.
        DataFolderRun data(shipped_data());
        check::Findings findings;
        const auto listed = check::check_config_file(data.run.platform, name, *family, name, findings);
        findings.close_file(name);
        for (const auto& finding : findings.list()) problems.push_back(check::format_finding(finding));
        // Every line gives its title after a comma.
        for (const auto& line : raw_lines(shipped_data(), name, problems)) {
            if (line.text.empty()) continue;
            const auto comma = line.text.find(',');
            if (comma == std::string::npos || comma + 1 == line.text.size())
                problems.push_back(where(name, line.number) + "no title after a comma");
        }
        const std::set<std::string> offered(listed.begin(), listed.end());
        for (const auto& data_file : shipped_data().files(std::string(family->prefix)))
            if (!offered.contains(data_file))
                problems.push_back(name + ": the data file " + data_file + " is not listed, so no drill offers it");
        EXPECT_TRUE(problems.empty()) << report(problems);
    }
}

}  // namespace
}  // namespace qu::content
