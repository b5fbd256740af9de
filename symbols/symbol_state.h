#pragma once
// The symbol engine's state. What persists from one symbol to the next (line width, current
// point, operand slots, point count, tint) is part of how symbols look, so it lives here rather
// than per call; each drawer (an editor, a print job, a run of the tool) keeps one of its own.

#include <cstdint>
#include <vector>

#include "platform/surface.h"

namespace placardo {

inline constexpr int kOperandSlots = 6;
inline constexpr int kMatrixDepth = 10;
inline constexpr int kPathElements = 98;
inline constexpr int kPolygonPoints = 1000;
// A fill that needs more points than kPolygonPoints grows the buffer (once; it is kept for the
// next symbol) up to this many; points beyond it are dropped.
inline constexpr int kMaxPolygonPoints = 1 << 18;

enum class PathKind : uint8_t { Moveto, Lineto, Curveto, Closepath };

struct PathElement {
    PathKind kind;
    float v[6];
};

// Only a, d, tx and ty take part in drawing: the language has no rotation or shear.
struct Matrix {
    float a, b, c, d, tx, ty;
};

struct SymbolState {
    float PSNums[kOperandSlots] = {};
    float BaseX = 0.0f;
    float BaseY = 0.0f;
    float SymSize = 0.0f;
    Matrix Mat[kMatrixDepth] = {};
    int16_t gsave = 0;
    PathElement Paths[kPathElements] = {};
    int16_t Path = 0;
    // The path of the FILL or STROKE being drawn in device units from the symbol's origin, with
    // the matrix applied: only the origin is added to place it.
    PathElement Local[kPathElements] = {};
    float Linewidth = 1.0f;
    float LastX = 0.0f;
    float LastY = 0.0f;
    ColorRef CurColor = kBlack;
    float LastRGB[3] = {};
    std::vector<DevicePoint> PSpts = std::vector<DevicePoint>(kPolygonPoints);
    int Pts = 0;
    int16_t Level = 0;
    CurvePath Curve;  // the path as curves, for surfaces that keep them; kept to reuse

    // Set by the painters and the print job before they draw symbols.
    ColorRef BackColor = kWhite;
    int16_t printresX = 300;
    int16_t printresY = 300;
};

}  // namespace placardo
