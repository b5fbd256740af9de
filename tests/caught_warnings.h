#pragma once
// The libraries' warnings, kept for the test to look at while this lives; standard error after.

#include <string>
#include <vector>

#include "platform/warnings.h"

namespace placardo::test {

struct CaughtWarnings {
    CaughtWarnings() {
        SetWarningSink([this](const std::string& message) { messages.push_back(message); });
    }
    ~CaughtWarnings() { SetWarningSink({}); }
    CaughtWarnings(const CaughtWarnings&) = delete;
    CaughtWarnings& operator=(const CaughtWarnings&) = delete;

    std::vector<std::string> messages;
};

}  // namespace placardo::test
