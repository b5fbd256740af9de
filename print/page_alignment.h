#pragma once
// The "Page Alignment" correction: the user measures how far the printout landed beside the
// inserts and the margins take that offset, so every later print moves by it.

#include <string>

#include "print/settings_file.h"

namespace placardo {

// Offsets of 4 inches or more are taken for typing slips and ignored, each way on its own.
inline constexpr float kMaxAlignmentOffset = kMaxMargin;

// Lowering a margin by d moves the print d inches right (x) or down (y).
Margins AlignedMargins(const Margins& current, float dx, float dy);

enum class AlignmentEntry { Applied, IllegalX, IllegalY, NotWritten };

// The dialog's OK: both texts read as measurements (millimetres when !isInch; the locale's
// decimal separator or the point), then the margins in the file corrected by them. Nothing is
// written unless both texts are numbers; NotWritten comes with the reason.
AlignmentEntry ApplyAlignment(const QString& file, const std::string& xText,
                              const std::string& yText, bool isInch, std::string& error);

}  // namespace placardo
