/*
 * Finds lines of a sign that run past the edges of its insert, shrinks them on request and words
 * the warning. Everything rests on DeviceOverrun, which measures in whole device units at the
 * PDF's resolution, so the check and the fitting cannot disagree about what fits. CheckLines is
 * the usual way through: find the overruns, fit those lines, then find again and return what is
 * left.
 */
#include "print/line_fit.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "model/device_units.h"
#include "model/line_text.h"
#include "model/parts.h"
#include "model/sign_check.h"
#include "model/text_codec.h"
#include "paint/code_line.h"
#include "paint/sign_painter.h"
#include "platform/quoted.h"
#include "platform/windows1252.h"
#include "print/pdf_device.h"

namespace placardo {
namespace {

constexpr float kDpi = static_cast<float>(kPdfDpi);
// Fitting stops when the largest fitting size is known to this fraction of the line's size.
constexpr float kFitPrecision = 1.0f / 1024;

static_assert(kPdfDpi == kPaperDpi, "lines are measured at the PDF's resolution");

// The overrun of the line at size, in device units: left edge's and right edge's.
std::pair<int, int> DeviceOverrun(const Sign& s, int i, float size) {
    const int width = PaperWidth(s, i, size);
    const int x = TruncToDevice(kDpi * s.lineMargin[i]);
    const int justify = JustifyOf(s.lineJustify[i]);
    // The margin marks the line's right end for 1, its middle for 2 and its left end otherwise.
    // With x 300, a width of 400 and justify 2 the line starts at 100.
    const int left = justify == 1 ? x - width : justify == 2 ? x - width / 2 : x;
    const int insert = TruncToDevice(PartWidth(PartOf(s)) * kDpi);
    // Positive means past the edge, zero or less means inside. That line on an insert 450 wide
    // gives {-100, 50}: clear of the left edge, 50 over the right.
    return {-left, left + width - insert};
}

bool Fits(const Sign& s, int i, float size) {
    const auto [left, right] = DeviceOverrun(s, i, size);
    return left <= 0 && right <= 0;
}

}  // namespace

float PrintedWidth(const Sign& sign, int line) {
    return static_cast<float>(PaperWidth(sign, line, sign.lineSize[line])) / kDpi;
}

std::optional<LineOverrun> OverrunOf(const Sign& sign, int line) {
    // A line without text has nothing to print, so its size and margin do not matter.
    if (LineText(sign, line).empty()) return std::nullopt;
    const auto [left, right] = DeviceOverrun(sign, line, sign.lineSize[line]);
    if (left <= 0 && right <= 0) return std::nullopt;
    // A line wider than the insert may cross both edges: the farther first.
    const bool leftEdge = left > right;
    return LineOverrun{line, leftEdge ? InsertEdge::Left : InsertEdge::Right,
                       static_cast<float>(leftEdge ? left : right) / kDpi,
                       static_cast<float>(std::max(0, leftEdge ? right : left)) / kDpi};
}

std::vector<LineOverrun> FindOverruns(const Sign& sign) {
    std::vector<LineOverrun> found;
    for (int i = 0; i < LineCount(sign); ++i)
        if (const auto overrun = OverrunOf(sign, i)) found.push_back(*overrun);
    return found;
}

bool FitLine(Sign& sign, int line) {
    const float size = sign.lineSize[line];
    // A line that fits, or is empty, keeps its size exactly; fitting never enlarges.
    if (!OverrunOf(sign, line)) return true;
    // A code keeps its size: smaller, its modules might no longer scan.
    if (CodeOfLine(sign, line)) return false;
    // Half the size is the lower limit. A line still too wide there is left at half and reported
    // as not fitted, so the sign is changed even when the result is false.
    if (!Fits(sign, line, size / 2)) {
        sign.lineSize[line] = size / 2;
        return false;
    }
    float fits = size / 2;
    float runs = size;
    // Bisection: fits is always a size that fits and runs one that does not. The gap starts at
    // half the size and halves each time, so nine rounds bring it from 1/2 down to 1/1024.
    while (runs - fits > size * kFitPrecision) {
        const float mid = (fits + runs) / 2;
        (Fits(sign, line, mid) ? fits : runs) = mid;
    }
    // The lower bound is taken because it has been tested; the middle of the last gap has not.
    sign.lineSize[line] = fits;
    return true;
}

std::vector<LineOverrun> CheckLines(Sign& sign, bool fit) {
    if (fit)
        for (const LineOverrun& overrun : FindOverruns(sign)) FitLine(sign, overrun.line);
    // Measured again after fitting, so the result holds only what still runs over, such as codes
    // and lines stopped at half size.
    return FindOverruns(sign);
}

std::string OverrunMessage(long sign, const Sign& record, const LineOverrun& overrun) {
    // Whatever the locale's decimal point; up to the next hundredth.
    const auto inches = [](float value) {
        char digits[32];
        // Rounds up, so that a small overrun does not read as 0.00: 0.121 becomes 0.13. The 1e-6
        // absorbs float error, without which 0.07, stored slightly larger, would become 0.08.
        const double up = std::ceil(static_cast<double>(value) * 100.0 - 1e-6) / 100.0;
        const auto end =
            std::to_chars(digits, digits + sizeof digits, up, std::chars_format::fixed, 2);
        return std::string(digits, end.ec == std::errc() ? end.ptr : digits) + " in past the ";
    };
    const bool both = overrun.other > 0.0f;
    const bool leftFirst = overrun.edge == InsertEdge::Left;
    std::string runs = inches(overrun.inches) + (leftFirst ? "left" : "right") + " edge";
    if (both) {
        const std::string other = inches(overrun.other) + (leftFirst ? "right" : "left") + " edge";
        // The left edge is named first whichever overrun is larger, so the two parts change places
        // when the farther one is on the right.
        runs = leftFirst ? runs + " and " + other : other + " and " + runs;
    }
    // A sign number of 0 or less leaves the number out, for a sign that stands alone. Lines count
    // from 0 inside and from 1 in the message.
    return (sign > 0 ? "sign " + std::to_string(sign) + ", " : std::string()) + "line " +
           std::to_string(overrun.line + 1) + " " + Quoted(LineText(record, overrun.line)) +
           " runs " + runs;
}

}  // namespace placardo
