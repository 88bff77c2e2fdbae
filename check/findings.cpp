#include "check/findings.h"

#include "platform/cp437.h"

namespace qu::check {

std::string format_finding(const Finding& finding) {
    std::string text = finding.file + ":";
    if (finding.line > 0) text += std::to_string(finding.line) + ":";
    return text + " " + cp437_to_utf8(finding.what);
}

}  // namespace qu::check
