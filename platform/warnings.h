#pragma once
// The one way library code tells of something it worked around and went on (a settings file not
// read whole, a margin out of range). Each program says once, at its start, where warnings go:
// placardo-batch makes them warnings of its command, the editor writes them to standard error.

#include <functional>
#include <string>

namespace placardo {

using WarningSink = std::function<void(const std::string& message)>;

// Replaces the sink; an empty one restores the default, standard error.
void SetWarningSink(WarningSink sink);
void ReportWarning(const std::string& message);

}  // namespace placardo
