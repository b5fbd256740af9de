#include "symbols/interpreter.h"

#include <algorithm>
#include <cmath>

#include "model/device_units.h"
#include "symbols/bezier.h"
#include "symbols/operators.h"
#include "symbols/symbol_drawing.h"
#include "symbols/symbol_program.h"
#include "symbols/symbol_state.h"

namespace placardo {
namespace {

constexpr Matrix kIdentity{1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f};

const Matrix& CurrentMatrix(const SymbolState& s) { return s.Mat[s.gsave]; }

// Where the box's origin lands on the device, in its units with their fractions.
struct Origin {
    float x;
    float y;
};

Origin OriginOf(const SymbolState& s, SymbolResolution res) {
    return {res.x * s.BaseX, res.y * s.BaseY};
}

// A point of the local path on the device: the one sum that places it, so a kept drawing placed
// anywhere lands on the very units and fractions that drawing it there lands on.
float DeviceX(Origin o, float local) { return local + o.x; }
float DeviceY(Origin o, float local) { return o.y - local; }

// The current path in device units from the origin (y upward, as the artwork's), through the
// current matrix, into s.Local.
std::span<const PathElement> LocalPath(SymbolState& s, SymbolResolution res) {
    const Matrix& m = CurrentMatrix(s);
    const float scale = s.SymSize;
    for (int i = 0; i < s.Path; ++i) {
        const PathElement& e = s.Paths[i];
        PathElement& out = s.Local[i];
        out.kind = e.kind;
        const int pairs = e.kind == PathKind::Curveto ? 3 : e.kind == PathKind::Closepath ? 0 : 1;
        for (int k = 0; k < 2 * pairs; k += 2) {
            out.v[k] = res.x * ((m.a * e.v[k] + m.tx) / 72.0f * scale);
            out.v[k + 1] = res.y * ((m.d * e.v[k + 1] + m.ty) / 72.0f * scale);
        }
    }
    return {s.Local, static_cast<std::size_t>(s.Path)};
}

void Append(SymbolState& s, PathKind kind, int operands) {
    if (s.Path >= kPathElements) return;
    PathElement& e = s.Paths[s.Path++];
    e.kind = kind;
    std::copy_n(s.PSNums, kOperandSlots, e.v);
    std::fill(e.v + operands, e.v + kOperandSlots, 0.0f);
}

// Lightens each channel toward white by the matching component of the last colour.
ColorRef Tinted(ColorRef c, const float (&k)[3]) {
    const uint32_t channels[3] = {RedOf(c), GreenOf(c), BlueOf(c)};
    uint32_t out[3];
    for (int i = 0; i < 3; ++i) {
        const int ch = static_cast<int>(channels[i]);
        out[i] =
            static_cast<uint32_t>(ch + TruncToDevice(static_cast<float>(255 - ch) * k[i])) & 0xFFu;
    }
    return MakeColor(out[0], out[1], out[2]);
}

// From any point of the device a pen this wide covers all of it; a wider one shows nothing more
// and only costs time.
int PenWidth(const Surface& hdc, float linewidth) {
    const int limit = 2 * (std::max(hdc.HorzRes(), 1) + std::max(hdc.VertRes(), 1));
    return std::min(TruncToDevice(linewidth), limit);
}

// The pen and brush of one FILL or STROKE, in the current colour, selected back afterwards.
class SolidPenAndBrush {
public:
    SolidPenAndBrush(const SymbolState& s, Surface& hdc) : hdc_(hdc) {
        oldPen_ = hdc_.SelectPen({PenWidth(hdc, s.Linewidth), s.CurColor});
        oldBrush_ = hdc_.SelectBrush({s.CurColor});
    }
    ~SolidPenAndBrush() {
        hdc_.SelectBrush(oldBrush_);
        hdc_.SelectPen(oldPen_);
    }
    SolidPenAndBrush(const SolidPenAndBrush&) = delete;
    SolidPenAndBrush& operator=(const SolidPenAndBrush&) = delete;

private:
    Surface& hdc_;
    Pen oldPen_;
    Brush oldBrush_;
};

// The two walks of the path: collecting (FILL) puts the points into the polygon, drawing
// (STROKE) moves or draws to them. Both truncate MOVETO and LINETO points, and a following curve
// starts from the truncated point in both, so an outline is flattened into the very points of
// the fill it outlines and meets its edge everywhere; starting the outline's curves from the
// exact point put its pieces up to a unit off the fill's, with holes between the two. Neither
// draws anything for CLOSEPATH.
void WalkPath(SymbolState& s, Surface& hdc, std::span<const PathElement> local, Origin o,
              int mode) {
    for (const PathElement& e : local) {
        switch (e.kind) {
            case PathKind::Moveto:
            case PathKind::Lineto: {
                s.LastX = static_cast<float>(TruncToDevice(DeviceX(o, e.v[0])));
                s.LastY = static_cast<float>(TruncToDevice(DeviceY(o, e.v[1])));
                const int x = static_cast<int>(s.LastX), y = static_cast<int>(s.LastY);
                if (mode == kCollectPoints)
                    AddPolygonPoint(s, s.LastX, s.LastY);
                else if (e.kind == PathKind::Moveto)
                    hdc.MoveTo(x, y);
                else
                    hdc.LineTo(x, y);
                break;
            }
            case PathKind::Curveto: {
                const float x3 = DeviceX(o, e.v[4]), y3 = DeviceY(o, e.v[5]);
                Bezier(s, hdc, s.LastX, s.LastY, DeviceX(o, e.v[0]), DeviceY(o, e.v[1]),
                       DeviceX(o, e.v[2]), DeviceY(o, e.v[3]), x3, y3, mode);
                s.LastX = x3;
                s.LastY = y3;
                break;
            }
            case PathKind::Closepath:
                break;
        }
    }
}

// The same walk for a surface that keeps curves, into s.Curve, with every point as it is (only
// bounded to the device): each curve is the curve, covering what its flattening covers within a
// unit. Fill and outline still take the very same points, so they meet everywhere. A stroke
// whose first element is a LINETO begins at the current position, as its LineTo calls do.
void CurvesOfPath(SymbolState& s, const Surface& hdc, std::span<const PathElement> local, Origin o,
                  bool fill) {
    using Kind = CurvePath::Kind;
    CurvePath& path = s.Curve;
    path.Clear();
    const auto add = [&path](Kind kind, float x, float y) {
        path.kinds.push_back(kind);
        path.points.push_back({x, y});
    };
    std::size_t subPath = 0;  // where the sub-path's points begin
    // A fill's sub-path that ends where it began (within a unit) is closed by itself: the next
    // one may begin apart from it. An open one is joined to the next, as in the point list.
    const auto closed = [&path, &subPath] {
        const CurvePath::Point a = path.points[subPath], b = path.points.back();
        return std::fabs(a.x - b.x) <= 1.0f && std::fabs(a.y - b.y) <= 1.0f;
    };
    for (const PathElement& e : local) {
        switch (e.kind) {
            case PathKind::Moveto:
            case PathKind::Lineto: {
                s.LastX = BoundToDevice(DeviceX(o, e.v[0]));
                s.LastY = BoundToDevice(DeviceY(o, e.v[1]));
                const bool move = e.kind == PathKind::Moveto;
                if (path.kinds.empty() && !move && !fill) {
                    const DevicePoint p = hdc.CurrentPosition();
                    add(Kind::Move, static_cast<float>(p.x), static_cast<float>(p.y));
                }
                const bool apart = path.kinds.empty() || (move && (!fill || closed()));
                if (apart) subPath = path.points.size();
                add(apart ? Kind::Move : Kind::Line, s.LastX, s.LastY);
                break;
            }
            case PathKind::Curveto: {
                if (path.kinds.empty())
                    add(Kind::Move, BoundToDevice(s.LastX), BoundToDevice(s.LastY));
                const float x3 = DeviceX(o, e.v[4]), y3 = DeviceY(o, e.v[5]);
                add(Kind::Curve, BoundToDevice(DeviceX(o, e.v[0])),
                    BoundToDevice(DeviceY(o, e.v[1])));
                path.points.push_back(
                    {BoundToDevice(DeviceX(o, e.v[2])), BoundToDevice(DeviceY(o, e.v[3]))});
                s.LastX = BoundToDevice(x3);
                s.LastY = BoundToDevice(y3);
                path.points.push_back({s.LastX, s.LastY});
                break;
            }
            case PathKind::Closepath:
                break;
        }
    }
}

// Every sub-path goes into one point list filled even-odd, so inner contours are holes.
void Fill(SymbolState& s, Surface& hdc, std::span<const PathElement> local, Origin o) {
    const SolidPenAndBrush selected(s, hdc);
    if (hdc.KeepsCurves()) {
        CurvesOfPath(s, hdc, local, o, true);
        if (s.Curve.points.size() >= 3) hdc.FillPath(s.Curve);
        return;
    }
    s.Pts = 0;
    WalkPath(s, hdc, local, o, kCollectPoints);
    if (s.Pts >= 3) hdc.PaintPolygonRegion({s.PSpts.data(), static_cast<std::size_t>(s.Pts)});
}

void Stroke(SymbolState& s, Surface& hdc, std::span<const PathElement> local, Origin o) {
    const SolidPenAndBrush selected(s, hdc);
    if (!hdc.KeepsCurves()) return WalkPath(s, hdc, local, o, kDrawLines);
    CurvesOfPath(s, hdc, local, o, false);
    if (s.Curve.points.empty()) return;
    hdc.StrokePath(s.Curve);
    // Where the lines would have left the current position.
    const CurvePath::Point end = s.Curve.points.back();
    hdc.MoveTo(TruncToDevice(end.x), TruncToDevice(end.y));
}

// A FILL or STROKE of the local path at the origin, in the state's line width and colour.
void Paint(SymbolState& s, Surface& hdc, bool fill, std::span<const PathElement> local, Origin o,
           int16_t target) {
    const bool pixels = target == kTargetScreen;
    if (pixels) hdc.SetPixelUnits(true);
    fill ? Fill(s, hdc, local, o) : Stroke(s, hdc, local, o);
    if (pixels) hdc.SetPixelUnits(false);
}

void Exec(SymbolState& s, Surface& hdc, Op op, ColorRef color, int16_t target,
          SymbolDrawing* record) {
    const SymbolResolution res = ResolutionOf(s, hdc, target);
    const float* n = s.PSNums;
    switch (op) {
        case Op::Newpath:
            s.Path = 0;
            s.Linewidth = 1.0f;
            break;
        case Op::Moveto:
            Append(s, PathKind::Moveto, 2);
            break;
        case Op::Lineto:
            Append(s, PathKind::Lineto, 2);
            break;
        case Op::Curveto:
            Append(s, PathKind::Curveto, 6);
            break;
        case Op::Closepath:
            Append(s, PathKind::Closepath, 2);
            break;
        case Op::Setlinewidth:
            s.Linewidth = res.x * (n[0] / 72.0f) * s.SymSize * CurrentMatrix(s).a;
            break;
        case Op::Setrgbcolor: {
            std::copy_n(n, 3, s.LastRGB);
            const int sum = TruncToDevice(n[0]) + TruncToDevice(n[1]) + TruncToDevice(n[2]);
            s.CurColor = sum == 0 ? color : s.BackColor;
            break;
        }
        // Exact red, green and blue from 0 to 1, untouched by the tint of the last colour.
        case Op::Setsolidcolor: {
            std::fill(std::begin(s.LastRGB), std::end(s.LastRGB), 0.0f);
            // The channel is clamped to 0 .. 1 (a NaN is 0), so adding a half rounds to the
            // nearest; lround would round some values the float sum does not, and change colours.
            const auto channel = [](float v) {
                // NOLINTNEXTLINE(bugprone-incorrect-roundings)
                return static_cast<uint32_t>((v > 0.0f ? std::min(v, 1.0f) : 0.0f) * 255.0f + 0.5f);
            };
            s.CurColor = MakeColor(channel(n[0]), channel(n[1]), channel(n[2]));
            break;
        }
        case Op::Fill:
        case Op::Stroke: {
            const bool fill = op == Op::Fill;
            const float red = s.LastRGB[0];
            if (fill && red > 0.0f && red < 1.0f) s.CurColor = Tinted(s.CurColor, s.LastRGB);
            const std::span<const PathElement> local = LocalPath(s, res);
            if (record) record->Add(fill, s.Linewidth, s.CurColor, local);
            Paint(s, hdc, fill, local, OriginOf(s, res), target);
            break;
        }
        // The stack stays within its ten entries: a push at the top and a pop at the bottom
        // do nothing (stored programs end with one GRESTORE too many).
        case Op::Gsave:
            if (s.gsave < kMatrixDepth - 1) {
                s.Mat[s.gsave + 1] = s.Mat[s.gsave];
                ++s.gsave;
            }
            break;
        case Op::Grestore:
            if (s.gsave > 0) --s.gsave;
            break;
        case Op::Concat:
            s.Mat[s.gsave] = {n[0], n[1], n[2], n[3], n[4], n[5]};
            break;
    }
}

// Everything one symbol starts from; the rest of the state carries over from the last one.
void Start(SymbolState& s, float baseX, float baseY, float size, ColorRef color) {
    s.BaseX = baseX;
    s.BaseY = baseY;
    s.SymSize = size;
    s.CurColor = color;
    std::fill(std::begin(s.Mat), std::end(s.Mat), kIdentity);
    s.gsave = 0;
    s.Path = 0;
}

// Numbers fill the operand slots from the first; only six exist, so further numbers of a run
// are dropped. An operator runs on the slots, and it or any other word starts the next run.
void Take(SymbolState& s, Surface& hdc, const SymbolWord& word, int& n, ColorRef color,
          int16_t target, SymbolDrawing* record) {
    switch (word.kind) {
        case SymbolWord::Kind::Number:
            if (n < kOperandSlots) {
                if (word.hasValue) s.PSNums[n] = word.value;
                ++n;
            }
            break;
        case SymbolWord::Kind::Operator:
            Exec(s, hdc, word.op, color, target, record);
            n = 0;
            break;
        case SymbolWord::Kind::Other:
            n = 0;
            break;
    }
}

}  // namespace

void ExecLine(SymbolState& s, Surface& hdc, const char* op, ColorRef color, int16_t target) {
    if (const std::optional<Op> found = FindOperator(op))
        Exec(s, hdc, *found, color, target, nullptr);
}

void PrintSym(SymbolState& s, Surface& hdc, float baseX, float baseY, const char* text, float size,
              ColorRef color, int16_t target) {
    Start(s, baseX, baseY, size, color);
    if (!text) return;
    int n = 0;
    for (bool more = true; more;) Take(s, hdc, NextWord(text, more), n, color, target, nullptr);
}

void PrintSym(SymbolState& s, Surface& hdc, float baseX, float baseY, const SymbolProgram& program,
              float size, ColorRef color, int16_t target, SymbolDrawing* record) {
    Start(s, baseX, baseY, size, color);
    int n = 0;
    for (const SymbolWord& word : program.words()) Take(s, hdc, word, n, color, target, record);
    if (record) record->Finish(s);
}

void PlaceSym(SymbolState& s, Surface& hdc, float baseX, float baseY, const SymbolDrawing& drawing,
              float size, ColorRef color, int16_t target) {
    Start(s, baseX, baseY, size, color);
    const Origin o = OriginOf(s, ResolutionOf(s, hdc, target));
    for (const SymbolDrawing::Step& step : drawing.steps) {
        s.Linewidth = step.linewidth;
        s.CurColor = step.color;
        Paint(s, hdc, step.fill, drawing.PathOf(step), o, target);
    }
    drawing.Restore(s);
}

SymbolResolution ResolutionOf(const SymbolState& s, const Surface& hdc, int16_t target) {
    if (target == kTargetScreen) {
        const float perInch = 72.0f * static_cast<float>(hdc.PixelRatio());
        return {perInch, perInch};
    }
    return {static_cast<float>(s.printresX), static_cast<float>(s.printresY)};
}

}  // namespace placardo
