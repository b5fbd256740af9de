#pragma once
// Logical fonts on Qt. A logical font names its character cell height (ascent plus descent,
// internal leading included); Qt sizes fonts by the em, so the pixel size is derived from the
// face's own metrics. Both surfaces measure through this, so recorded extents match painted ones.

#include <QFont>
#include <QString>
#include <string_view>

#include "platform/surface.h"

namespace placardo {

// An empty face is the application's font family.
QFont QtFontFor(const LogicalFont& font);
// The logical font that draws text as a widget in this font draws its own.
LogicalFont LogicalFontOf(const QFont& font);

// The metrics a surface reports for a font made by QtFontFor.
FontMetrics MetricsOf(const QFont& font);
TextSize ExtentOf(const QFont& font, std::string_view text);

// Surface text is Windows-1252 bytes; control characters are dropped.
QString QtText(std::string_view text);

}  // namespace placardo
