#pragma once
// Flattening of cubic Bezier curves by halving at t = 1/2: at least two levels, then further
// while a half's midpoint lies more than half a device unit off its chord. All coordinates are
// device units as floats (the screen's pixels on a high-density screen, so the tolerance follows
// them). The start point is never emitted; the caller already has it.

#include "platform/surface.h"
#include "symbols/symbol_state.h"

namespace placardo {

// mode 0 collects each piece's end point into the state's PSpts; any other mode draws each piece
// with LineTo on hdc.
inline constexpr int kCollectPoints = 0;
inline constexpr int kDrawLines = 2;

// Past this depth a half of any curve that fits the 16-bit device space is far inside the
// tolerance, so only absurd sizes (a damaged record) reach it; they stop here instead of hanging.
inline constexpr int kMaxBezierLevel = 12;

void Bezier(SymbolState& s, Surface& hdc, float x0, float y0, float x1, float y1, float x2,
            float y2, float x3, float y3, int mode);
void BezierDraw(SymbolState& s, Surface& hdc, float x0, float y0, float x1, float y1, float x2,
                float y2, float x3, float y3, int mode);
// Emits the piece ending at (x3, y3), truncated toward zero.
void docurve(SymbolState& s, Surface& hdc, float x0, float y0, float x1, float y1, float x2,
             float y2, float x3, float y3, int mode);
float distance(float xa, float ya, float xb, float yb);

// Appends a truncated point to the fill in progress.
void AddPolygonPoint(SymbolState& s, float x, float y);

}  // namespace placardo
