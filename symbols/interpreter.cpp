#include "symbols/interpreter.h"

#include <algorithm>
#include <cmath>

#include "model/device_units.h"
#include "symbols/bezier.h"
#include "symbols/operators.h"
#include "symbols/symbol_program.h"
#include "symbols/symbol_state.h"

namespace placardo {
namespace {

constexpr Matrix kIdentity{1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f};

struct Resolution {
    float x;
    float y;
};

// On a high-density screen the artwork is drawn in the screen's own pixels, so its points are
// truncated and its curves flattened at them.
Resolution ResolutionOf(const SymbolState& s, const Surface& hdc, int16_t target) {
    if (target == kTargetScreen) {
        const float perInch = 72.0f * static_cast<float>(hdc.PixelRatio());
        return {perInch, perInch};
    }
    return {static_cast<float>(s.printresX), static_cast<float>(s.printresY)};
}

const Matrix& CurrentMatrix(const SymbolState& s) { return s.Mat[s.gsave]; }

float DeviceX(const SymbolState& s, float x, Resolution res) {
    const Matrix& m = CurrentMatrix(s);
    return res.x * ((m.a * x + m.tx) / 72.0f * s.SymSize) + res.x * s.BaseX;
}

float DeviceY(const SymbolState& s, float y, Resolution res) {
    const Matrix& m = CurrentMatrix(s);
    return res.y * s.BaseY - res.y * ((m.d * y + m.ty) / 72.0f * s.SymSize);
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
void WalkPath(SymbolState& s, Surface& hdc, Resolution res, int mode) {
    for (int i = 0; i < s.Path; ++i) {
        const PathElement& e = s.Paths[i];
        switch (e.kind) {
            case PathKind::Moveto:
            case PathKind::Lineto: {
                s.LastX = static_cast<float>(TruncToDevice(DeviceX(s, e.v[0], res)));
                s.LastY = static_cast<float>(TruncToDevice(DeviceY(s, e.v[1], res)));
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
                const float x3 = DeviceX(s, e.v[4], res), y3 = DeviceY(s, e.v[5], res);
                Bezier(s, hdc, s.LastX, s.LastY, DeviceX(s, e.v[0], res), DeviceY(s, e.v[1], res),
                       DeviceX(s, e.v[2], res), DeviceY(s, e.v[3], res), x3, y3, mode);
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
void CurvesOfPath(SymbolState& s, const Surface& hdc, Resolution res, bool fill) {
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
    for (int i = 0; i < s.Path; ++i) {
        const PathElement& e = s.Paths[i];
        switch (e.kind) {
            case PathKind::Moveto:
            case PathKind::Lineto: {
                s.LastX = BoundToDevice(DeviceX(s, e.v[0], res));
                s.LastY = BoundToDevice(DeviceY(s, e.v[1], res));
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
                const float x3 = DeviceX(s, e.v[4], res), y3 = DeviceY(s, e.v[5], res);
                add(Kind::Curve, BoundToDevice(DeviceX(s, e.v[0], res)),
                    BoundToDevice(DeviceY(s, e.v[1], res)));
                path.points.push_back({BoundToDevice(DeviceX(s, e.v[2], res)),
                                       BoundToDevice(DeviceY(s, e.v[3], res))});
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
void Fill(SymbolState& s, Surface& hdc, Resolution res) {
    const float red = s.LastRGB[0];
    if (red > 0.0f && red < 1.0f) s.CurColor = Tinted(s.CurColor, s.LastRGB);
    const SolidPenAndBrush selected(s, hdc);
    if (hdc.KeepsCurves()) {
        CurvesOfPath(s, hdc, res, true);
        if (s.Curve.points.size() >= 3) hdc.FillPath(s.Curve);
        return;
    }
    s.Pts = 0;
    WalkPath(s, hdc, res, kCollectPoints);
    if (s.Pts >= 3) hdc.PaintPolygonRegion({s.PSpts.data(), static_cast<std::size_t>(s.Pts)});
}

void Stroke(SymbolState& s, Surface& hdc, Resolution res) {
    const SolidPenAndBrush selected(s, hdc);
    if (!hdc.KeepsCurves()) return WalkPath(s, hdc, res, kDrawLines);
    CurvesOfPath(s, hdc, res, false);
    if (s.Curve.points.empty()) return;
    hdc.StrokePath(s.Curve);
    // Where the lines would have left the current position.
    const CurvePath::Point end = s.Curve.points.back();
    hdc.MoveTo(TruncToDevice(end.x), TruncToDevice(end.y));
}

void Exec(SymbolState& s, Surface& hdc, Op op, ColorRef color, int16_t target) {
    const Resolution res = ResolutionOf(s, hdc, target);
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
            const bool pixels = target == kTargetScreen;
            if (pixels) hdc.SetPixelUnits(true);
            op == Op::Fill ? Fill(s, hdc, res) : Stroke(s, hdc, res);
            if (pixels) hdc.SetPixelUnits(false);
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
          int16_t target) {
    switch (word.kind) {
        case SymbolWord::Kind::Number:
            if (n < kOperandSlots) {
                if (word.hasValue) s.PSNums[n] = word.value;
                ++n;
            }
            break;
        case SymbolWord::Kind::Operator:
            Exec(s, hdc, word.op, color, target);
            n = 0;
            break;
        case SymbolWord::Kind::Other:
            n = 0;
            break;
    }
}

}  // namespace

void ExecLine(SymbolState& s, Surface& hdc, const char* op, ColorRef color, int16_t target) {
    if (const std::optional<Op> found = FindOperator(op)) Exec(s, hdc, *found, color, target);
}

void PrintSym(SymbolState& s, Surface& hdc, float baseX, float baseY, const char* text, float size,
              ColorRef color, int16_t target) {
    Start(s, baseX, baseY, size, color);
    if (!text) return;
    int n = 0;
    for (bool more = true; more;) Take(s, hdc, NextWord(text, more), n, color, target);
}

void PrintSym(SymbolState& s, Surface& hdc, float baseX, float baseY, const SymbolProgram& program,
              float size, ColorRef color, int16_t target) {
    Start(s, baseX, baseY, size, color);
    int n = 0;
    for (const SymbolWord& word : program.words()) Take(s, hdc, word, n, color, target);
}

}  // namespace placardo
