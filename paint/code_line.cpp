#include "paint/code_line.h"

#include <cmath>
#include <vector>

#include "model/device_units.h"
#include "model/sign_check.h"
#include "model/text_codec.h"

namespace placardo {

std::optional<LineCode> CodeOfLine(const Sign& sign, int line) {
    const auto kind = LineCodeOf(FieldText(sign.lineFont[line]));
    if (!kind) return std::nullopt;
    LineCode code = EncodeLineCode(*kind, FieldText(sign.lineText[line]));
    if (!code.error.empty()) return std::nullopt;
    return code;
}

int CodeLeft(const CodeLinePlace& at, int width) {
    switch (JustifyOf(at.justify)) {
        case 1:
            return at.x - width;
        case 2:
            return at.x - width / 2;
        default:
            return at.x;
    }
}

void DrawCodeLine(Surface& dc, const LineCode& code, const CodeLinePlace& place, ColorRef dark,
                  ColorRef light) {
    // On a high-density screen a unit is several pixels, not always a whole number of them, so
    // the code is laid out in the device's own pixels, where every module is whole.
    const double ratio = dc.PixelRatio();
    const auto pixels = [ratio](int v) { return TruncToDevice(std::round(v * ratio)); };
    const CodeLinePlace at =
        ratio == 1.0 ? place
                     : CodeLinePlace{pixels(place.x), pixels(place.baseline),
                                     TruncToDevice(place.height * ratio), place.justify};
    dc.SetPixelUnits(ratio != 1.0);
    const LineCodeBox box = LineCodeBoxOf(code, at.height);
    const int left = CodeLeft(at, box.width);
    const int top = at.baseline - box.height;
    const int m = box.module;
    dc.FillRectRegion({left - code.quietSide * m, top - code.quietEnds * m,
                       left + box.width + code.quietRight * m, at.baseline + code.quietEnds * m},
                      Brush{light});
    // Each row's runs of dark modules, one rectangle a run.
    std::vector<DeviceRect> runs;
    const int rowHeight = code.rows == 1 ? box.height : m;
    for (int r = 0; r < code.rows; ++r) {
        const int y = top + r * rowHeight;
        for (int c = 0; c < code.columns;) {
            if (!code.Dark(r, c)) {
                ++c;
                continue;
            }
            const int start = c;
            while (c < code.columns && code.Dark(r, c)) ++c;
            runs.push_back({left + start * m, y, left + c * m, y + rowHeight});
        }
    }
    dc.FillRects(runs, Brush{dark});
    dc.SetPixelUnits(false);
}

}  // namespace placardo
