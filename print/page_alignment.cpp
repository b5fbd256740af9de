/*
 * Turns two typed offsets into new margins: both texts are parsed first, then converted to inches,
 * taken off the margins read from the file and written back.
 */
#include "print/page_alignment.h"

#include <cmath>

#include "model/locale_number.h"
#include "model/measure.h"

namespace placardo {
namespace {

// The dialog reads at most 8 characters of each field.
constexpr std::size_t kFieldChars = 8;

}  // namespace

Margins AlignedMargins(const Margins& current, float dx, float dy) {
    Margins m = current;
    // An xGap of 0.25 with dx 0.1 becomes 0.15; a dx of 5 leaves xGap alone while dy still counts.
    if (std::fabs(dx) < kMaxAlignmentOffset) m.xGap -= dx;
    if (std::fabs(dy) < kMaxAlignmentOffset) m.yGap -= dy;
    return m;
}

AlignmentEntry ApplyAlignment(const QString& file, const std::string& xText,
                              const std::string& yText, bool isInch, std::string& error) {
    float dx = 0.0f;
    float dy = 0.0f;
    // A bad x returns before y is read.
    if (!ReadLocaleMeasure(xText.substr(0, kFieldChars), &dx)) return AlignmentEntry::IllegalX;
    if (!ReadLocaleMeasure(yText.substr(0, kFieldChars), &dy)) return AlignmentEntry::IllegalY;
    return WriteMargins(
               file, AlignedMargins(ReadMargins(file), ToInches(dx, isInch), ToInches(dy, isInch)),
               error)
               ? AlignmentEntry::Applied
               : AlignmentEntry::NotWritten;
}

}  // namespace placardo
