/*
 * Formats the two read-out lines, then paints or blanks them in the main window. Drawing and
 * blanking share one number that the caller keeps and passes by reference: the widest line drawn
 * since the last blanking. Both measure text in the surface's current font, so the read-out font
 * has to be selected before either is called.
 */
#include "editor/readout.h"

#include <algorithm>
#include <cstdio>

#include "model/device_units.h"
#include "model/measure.h"
#include "platform/surface.h"
#include "translations/ui_language.h"

namespace placardo {

std::string MarginLabel(int justify) {
    if (justify == 2) return Translated("Placardo", "Centered Point:");
    if (justify == 1) return Translated("Placardo", "Right Margin:");
    return Translated("Placardo", "Left Margin:");
}

std::string MarginLine(const std::string& label, float inches, bool isInch) {
    char text[80];
    // A long translated label is cut at the end of the buffer, number first to go, and does not
    // overrun it.
    if (isInch)
        std::snprintf(text, sizeof text, "%s %6.3f\"", label.c_str(), static_cast<double>(inches));
    else
        std::snprintf(text, sizeof text, "%s %7.1fmm", label.c_str(), inches * kMillimetresPerInch);
    return text;
}

std::string BaselineLine(float inches, bool isInch) {
    return MarginLine(Translated("Placardo", "BaseLine:"), inches, isInch);
}

LogicalFont ReadoutFont(float globalScale) {
    return {TruncToDevice(globalScale * 12.0), kWeightPlain, false, "Arial"};
}

void DrawReadoutLines(Surface& main, int clientWidth, const std::string& first,
                      const std::string& second, int& drawnWidth) {
    const TextSize a = main.GetTextExtent(first);
    main.TextOut(clientWidth - a.width - 26, 2, first);
    const TextSize b = main.GetTextExtent(second);
    main.TextOut(clientWidth - b.width - 26, b.height + 2, second);
    drawnWidth = std::max({drawnWidth, a.width, b.width});
}

void ClearReadoutArea(Surface& main, int clientWidth, int& drawnWidth) {
    const TextSize size = main.GetTextExtent(MarginLabel(2) + " 8888888");
    const int width = std::max(size.width, drawnWidth);
    // Reset only after the width has been taken, so the next drawing starts growing it from zero.
    drawnWidth = 0;
    const Pen pen = main.SelectPen(Pen{1, kWhite});
    const Brush brush = main.SelectBrush(Brush{kWhite});
    // The text starts 26 pixels plus its width from the right edge; 70 clears 44 more to its left.
    main.Rectangle(clientWidth - width - 70, 0, clientWidth - 1, 2 * size.height);
    main.SelectPen(pen);
    main.SelectBrush(brush);
}

}  // namespace placardo
