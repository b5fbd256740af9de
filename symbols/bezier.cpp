/*
 * Turns a cubic curve into straight pieces, stored as polygon points or drawn as lines. Bezier
 * resets the shared depth in s.Level; BezierDraw halves the curve and recurses into the left half,
 * then the right, and docurve emits each finished piece, so points come out in order along the
 * curve. Enter through Bezier, since a leftover Level would change how finely the curve is split.
 */
#include "symbols/bezier.h"

#include <algorithm>
#include <cmath>

#include "model/device_units.h"
#include "symbols/symbol_state.h"

namespace placardo {
namespace {

float Mid(float a, float b) { return static_cast<float>(a + (b - a) / 2.0); }

}  // namespace

float distance(float xa, float ya, float xb, float yb) {
    const float dx = xa - xb;
    const float dy = ya - yb;
    return static_cast<float>(
        std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy));
}

void AddPolygonPoint(SymbolState& s, float x, float y) {
    // A full buffer doubles up to kMaxPolygonPoints, after which points are dropped. Doubling
    // relies on PSpts starting non-empty.
    if (s.Pts == static_cast<int>(s.PSpts.size())) {
        if (s.Pts >= kMaxPolygonPoints) return;
        s.PSpts.resize(std::min(s.PSpts.size() * 2, static_cast<std::size_t>(kMaxPolygonPoints)));
    }
    s.PSpts[static_cast<std::size_t>(s.Pts++)] = {TruncToDevice(x), TruncToDevice(y)};
}

void docurve(SymbolState& s, Surface& hdc, float, float, float, float, float, float, float x3,
             float y3, int mode) {
    if (mode == kCollectPoints)
        AddPolygonPoint(s, x3, y3);
    else
        hdc.LineTo(TruncToDevice(x3), TruncToDevice(y3));
}

void BezierDraw(SymbolState& s, Surface& hdc, float x0, float y0, float x1, float y1, float x2,
                float y2, float x3, float y3, int mode) {
    const float x01 = Mid(x0, x1), y01 = Mid(y0, y1);
    const float x12 = Mid(x1, x2), y12 = Mid(y1, y2);
    const float x23 = Mid(x2, x3), y23 = Mid(y2, y3);
    const float x012 = Mid(x01, x12), y012 = Mid(y01, y12);
    const float x123 = Mid(x12, x23), y123 = Mid(y12, y23);
    const float xm = Mid(x012, x123), ym = Mid(y012, y123);
    const float d = distance(Mid(x0, x3), Mid(y0, y3), xm, ym);

    int16_t& level = s.Level;
    // Levels 0 and 1 split whatever d is, giving at least four pieces, because a symmetric S-curve
    // has its midpoint on the chord and would look flat.
    if ((d > 0.5f && level < kMaxBezierLevel) || level == 0 || level == 1) {
        ++level;
        BezierDraw(s, hdc, x0, y0, x01, y01, x012, y012, xm, ym, mode);
        BezierDraw(s, hdc, xm, ym, x123, y123, x23, y23, x3, y3, mode);
        --level;
    } else {
        docurve(s, hdc, x0, y0, x1, y1, x2, y2, x3, y3, mode);
    }
}

void Bezier(SymbolState& s, Surface& hdc, float x0, float y0, float x1, float y1, float x2,
            float y2, float x3, float y3, int mode) {
    s.Level = 0;
    BezierDraw(s, hdc, x0, y0, x1, y1, x2, y2, x3, y3, mode);
}

}  // namespace placardo
