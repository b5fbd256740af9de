#include "print/line_fit.h"

#include <charconv>

#include "model/device_units.h"
#include "model/parts.h"
#include "model/sign_check.h"
#include "model/text_codec.h"
#include "paint/code_line.h"
#include "platform/qt_font.h"
#include "platform/quoted.h"
#include "platform/windows1252.h"
#include "print/pdf_device.h"

namespace placardo {
namespace {

constexpr float kDpi = static_cast<float>(kPdfDpi);
// Fitting stops when the largest fitting size is known to this fraction of the line's size.
constexpr float kFitPrecision = 1.0f / 1024;

// In device units, as the print job's font sets it.
int DeviceWidth(const Sign& s, int i, float size) {
    if (const auto code = CodeOfLine(s, i))
        return LineCodeBoxOf(*code, TruncToDevice(size * kDpi)).width;
    const std::string_view face = FieldText(s.lineFont[i]);
    LogicalFont font;
    font.italic = (s.lineItalic[i] & 0xFF) != 0;
    font.weight = s.lineWeight[i];
    font.height = TruncToDevice(size * kDpi * GetPrintRatio(face));
    font.face = Utf8FromWindows1252(face);
    return ExtentOf(QtFontFor(font), FieldText(s.lineText[i])).width;
}

// The overrun of the line at size, in device units: left edge's and right edge's.
std::pair<int, int> DeviceOverrun(const Sign& s, int i, float size) {
    const int width = DeviceWidth(s, i, size);
    const int x = TruncToDevice(kDpi * s.lineMargin[i]);
    const int justify = JustifyOf(s.lineJustify[i]);
    const int left = justify == 1 ? x - width : justify == 2 ? x - width / 2 : x;
    const int insert = TruncToDevice(PartWidth(PartOf(s)) * kDpi);
    return {-left, left + width - insert};
}

bool Fits(const Sign& s, int i, float size) {
    const auto [left, right] = DeviceOverrun(s, i, size);
    return left <= 0 && right <= 0;
}

}  // namespace

float PrintedWidth(const Sign& sign, int line) {
    return static_cast<float>(DeviceWidth(sign, line, sign.lineSize[line])) / kDpi;
}

std::optional<LineOverrun> OverrunOf(const Sign& sign, int line) {
    if (FieldText(sign.lineText[line]).empty()) return std::nullopt;
    const auto [left, right] = DeviceOverrun(sign, line, sign.lineSize[line]);
    if (left <= 0 && right <= 0) return std::nullopt;
    // A line wider than the insert may cross both edges; the farther one is named.
    const bool leftEdge = left > right;
    return LineOverrun{line, leftEdge ? InsertEdge::Left : InsertEdge::Right,
                       static_cast<float>(leftEdge ? left : right) / kDpi};
}

std::vector<LineOverrun> FindOverruns(const Sign& sign) {
    std::vector<LineOverrun> found;
    for (int i = 0; i < LineCount(sign); ++i)
        if (const auto overrun = OverrunOf(sign, i)) found.push_back(*overrun);
    return found;
}

bool FitLine(Sign& sign, int line) {
    const float size = sign.lineSize[line];
    if (!OverrunOf(sign, line)) return true;
    // A code keeps its size: smaller, its modules might no longer scan.
    if (CodeOfLine(sign, line)) return false;
    if (!Fits(sign, line, size / 2)) {
        sign.lineSize[line] = size / 2;
        return false;
    }
    float fits = size / 2;
    float runs = size;
    while (runs - fits > size * kFitPrecision) {
        const float mid = (fits + runs) / 2;
        (Fits(sign, line, mid) ? fits : runs) = mid;
    }
    sign.lineSize[line] = fits;
    return true;
}

std::vector<LineOverrun> CheckLines(Sign& sign, bool fit) {
    if (fit)
        for (const LineOverrun& overrun : FindOverruns(sign)) FitLine(sign, overrun.line);
    return FindOverruns(sign);
}

std::string OverrunMessage(long sign, const Sign& record, const LineOverrun& overrun) {
    // Whatever the locale's decimal point.
    char digits[32];
    const auto end =
        std::to_chars(digits, digits + sizeof digits, overrun.inches, std::chars_format::fixed, 2);
    const std::string inches(digits, end.ec == std::errc() ? end.ptr : digits);
    return (sign > 0 ? "sign " + std::to_string(sign) + ", " : std::string()) + "line " +
           std::to_string(overrun.line + 1) + " " +
           Quoted(Utf8FromWindows1252(FieldText(record.lineText[overrun.line]))) + " runs " +
           inches + " in past the " + (overrun.edge == InsertEdge::Left ? "left" : "right") +
           " edge";
}

}  // namespace placardo
