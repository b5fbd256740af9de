/*
 * Keeps the selected tools and measures text with a QFont that SelectFont keeps in step with the
 * logical font.
 */
#include "platform/stateful_surface.h"

#include <utility>

#include "platform/qt_font.h"

namespace placardo {

// font_ is declared before qfont_, so it is ready when the first QFont is made from it.
StatefulSurface::StatefulSurface(const DeviceCaps& caps) : caps_(caps), qfont_(QtFontFor(font_)) {}

Pen StatefulSurface::SelectPen(const Pen& pen) { return std::exchange(pen_, pen); }
Brush StatefulSurface::SelectBrush(const Brush& brush) { return std::exchange(brush_, brush); }

LogicalFont StatefulSurface::SelectFont(const LogicalFont& font) {
    if (font != font_) qfont_ = FontFor(font);
    return std::exchange(font_, font);
}

const QFont& StatefulSurface::FontFor(const LogicalFont& font) {
    for (const auto& [logical, made] : fonts_)
        if (logical == font) return made;
    // The font made earliest goes, however recently used. The returned reference holds only until
    // the list next changes, so SelectFont copies it.
    if (fonts_.size() == kKeptFonts) fonts_.erase(fonts_.begin());
    return fonts_.emplace_back(font, QtFontFor(font)).second;
}

void StatefulSurface::SetTextAlign(HAlign horizontal, VAlign vertical) {
    halign_ = horizontal;
    valign_ = vertical;
}

TextSize StatefulSurface::GetTextExtent(std::string_view text) { return ExtentOf(qfont_, text); }

FontMetrics StatefulSurface::GetTextMetrics() { return MetricsOf(qfont_); }

}  // namespace placardo
