/*
 * Hands warnings to one process-wide callback, or to standard error without one.
 */
#include "platform/warnings.h"

#include <iostream>

namespace placardo {
namespace {

WarningSink& Sink() {
    // Built on first call, whatever the order of static initialisation.
    static WarningSink sink;
    return sink;
}

}  // namespace

void SetWarningSink(WarningSink sink) { Sink() = std::move(sink); }

void ReportWarning(const std::string& message) {
    if (Sink())
        Sink()(message);
    else
        std::cerr << "warning: " << message << '\n';
}

}  // namespace placardo
