#pragma once
// Whether a sign's text lines stay within its insert on paper. Lines are measured as the print
// job sets them (the print font at lineSize x dpi x the face's print ratio) at the resolution of
// the PDF device, since that is what reaches paper; the screen's fonts and rounding differ.

#include <optional>
#include <string>
#include <vector>

#include "model/sign.h"

namespace placardo {

enum class InsertEdge { Left, Right };

struct LineOverrun {
    int line;  // from 0
    InsertEdge edge;
    float inches;        // how far past the edge it runs
    float other = 0.0f;  // past the other edge too, for a line wider than the insert; the less
};

// The width the line takes on paper, in inches.
float PrintedWidth(const Sign& sign, int line);

// How far line `line` runs past the insert's edge, or nullopt when it stays within.
std::optional<LineOverrun> OverrunOf(const Sign& sign, int line);
// Every line that runs past an edge, in line order.
std::vector<LineOverrun> FindOverruns(const Sign& sign);

// Shrinks the line's size to the largest that fits, keeping its margin and justification, but
// never below half its size: true when it fits then. A line that fits is left as it is, and so
// is a line drawn as a code, which fits or not at its own size.
bool FitLine(Sign& sign, int line);

// With fit, shrinks every line that runs past an edge; the lines that still do, as they are then.
std::vector<LineOverrun> CheckLines(Sign& sign, bool fit);

// "sign 12, line 2 'Outpatient Registration' runs 0.42 in past the right edge" (sign and line
// from 1; "past the left edge and 0.40 in past the right edge" for both), the inches rounded up so
// that a line past an edge never runs "0.00 in" past it; sign 0 leaves the sign out.
std::string OverrunMessage(long sign, const Sign& record, const LineOverrun& overrun);

}  // namespace placardo
