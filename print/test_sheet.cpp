#include "print/test_sheet.h"

#include <cmath>
#include <string>
#include <vector>

#include "model/device_units.h"
#include "model/measure.h"
#include "model/parts.h"
#include "paint/insert_outline.h"

namespace placardo {
namespace {

// Ruler ticks: every eighth of an inch or every millimetre, longer at the half inch or 5 mm,
// longest and numbered at the whole inch or centimetre.
struct RulerScale {
    double step;  // inches
    int halfEvery;
    int numberEvery;
    int numberStep;  // what the number grows by from one numbered tick to the next
    const char* unit;
};
constexpr RulerScale kInchRuler{1.0 / 8, 4, 8, 1, "in"};
constexpr RulerScale kMillimetreRuler{1.0 / kMillimetresPerInch, 5, 10, 10, "mm"};
constexpr double kTick = 0.06;  // inches; a half tick is twice as long, a numbered one 4 times
constexpr double kLabelHeight = 0.12;
constexpr int kCrossPen = 3;  // device units

class TestSheet {
public:
    TestSheet(Surface& dc, int part, const PrintOptions& options, const Margins& margins,
              bool isInch)
        : dc_(dc),
          part_(part),
          options_(options),
          margins_(margins),
          ruler_(isInch ? kInchRuler : kMillimetreRuler),
          dpiX_(dc.DpiX() > 0 ? dc.DpiX() : kFallbackDpi),
          dpiY_(dc.DpiY() > 0 ? dc.DpiY() : kFallbackDpi) {}

    void Draw() {
        dc_.SelectPen(Pen{1, kBlack});
        dc_.SelectBrush(Brush{kWhite, true});
        LogicalFont font;
        font.height = TruncToDevice(kLabelHeight * dpiY_);
        font.face = "Arial";
        dc_.SelectFont(font);
        dc_.SetBackgroundMode(BackgroundMode::Transparent);
        dc_.SetTextColor(kBlack);
        for (int position = 0; position < SheetCapacity(part_); ++position) Insert(position);
        Ruler(true);
        Ruler(false);
    }

private:
    int X(double inches) const { return TruncToDevice(inches * dpiX_); }
    int Y(double inches) const { return TruncToDevice(inches * dpiY_); }
    void Line(int x0, int y0, int x1, int y1) {
        dc_.MoveTo(x0, y0);
        dc_.LineTo(x1, y1);
    }
    // A ruler's tick, from (x0, y0) to (x1, y1) in inches: on paper at its exact place, since
    // the grid's truncation would put a millimetre up to a dot off; a raster has only its units.
    void Tick(double x0, double y0, double x1, double y1) {
        if (!dc_.KeepsCurves()) return Line(X(x0), Y(y0), X(x1), Y(y1));
        CurvePath tick;
        tick.kinds = {CurvePath::Kind::Move, CurvePath::Kind::Line};
        tick.points = {{static_cast<float>(x0 * dpiX_), static_cast<float>(y0 * dpiY_)},
                       {static_cast<float>(x1 * dpiX_), static_cast<float>(y1 * dpiY_)}};
        dc_.StrokePath(tick);
    }
    static bool Overlap(const DeviceRect& a, const DeviceRect& b) {
        return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    }
    // Text whose top-left corner is (x, y), unless it would overlap a cross or a label already
    // drawn; whether it was drawn.
    bool Label(int x, int y, const std::string& text) {
        const TextSize size = dc_.GetTextExtent(text);
        const DeviceRect box{x, y, x + size.width, y + size.height};
        for (const DeviceRect& taken : taken_)
            if (Overlap(box, taken)) return false;
        taken_.push_back(box);
        dc_.SetTextAlign(HAlign::Left, VAlign::Top);
        dc_.TextOut(x, y, text);
        return true;
    }

    // The insert's outline and the cross at its corner, less the margins as a job places it.
    void Insert(int position) {
        const SheetPoint slot = SlotOrigin(part_, position, options_.paper);
        const double x = slot.x - margins_.xGap;
        const double y = slot.y - margins_.yGap;
        DrawInsertOutline(dc_, ShapeOf(part_), x, y, [this](double u, double v) {
            return DevicePoint{X(u), Y(v)};
        });
        // Wider than the outline, so the corner it marks stands out where the two meet.
        const Pen thin = dc_.SelectPen(Pen{kCrossPen, kBlack});
        Line(X(x - kCrossArm), Y(y), X(x + kCrossArm), Y(y));
        Line(X(x), Y(y - kCrossArm), X(x), Y(y + kCrossArm));
        dc_.SelectPen(thin);
        // The arms with their round ends, which no ruler label may cover.
        taken_.push_back({X(x - kCrossArm) - kCrossPen, Y(y) - kCrossPen,
                          X(x + kCrossArm) + kCrossPen, Y(y) + kCrossPen});
        taken_.push_back({X(x) - kCrossPen, Y(y - kCrossArm) - kCrossPen, X(x) + kCrossPen,
                          Y(y + kCrossArm) + kCrossPen});
        Label(X(x + kLabelHeight / 2), Y(y + kLabelHeight / 2), std::to_string(position + 1));
    }

    // Along the top edge (across) or the left edge of the printable area, counting from the
    // paper's edge, which lies the margin beyond it. A number that would cover a cross or
    // another number is left out (its tick stays); the first one drawn names the unit.
    void Ruler(bool across) {
        const double margin = across ? margins_.xGap : margins_.yGap;
        const double length = (across ? dc_.HorzRes() / dpiX_ : dc_.VertRes() / dpiY_) + margin;
        bool named = false;
        for (int k = static_cast<int>(std::ceil(margin / ruler_.step)); k * ruler_.step < length;
             ++k) {
            const double along = k * ruler_.step - margin;
            const bool numbered = k % ruler_.numberEvery == 0;
            const double tick = kTick * (numbered ? 4 : k % ruler_.halfEvery == 0 ? 2 : 1);
            if (across)
                Tick(along, 0, along, tick);
            else
                Tick(0, along, tick, along);
            if (!numbered || k == 0) continue;
            const std::string number = std::to_string(k / ruler_.numberEvery * ruler_.numberStep);
            const std::string label = named ? number : number + " " + ruler_.unit;
            named = across ? Label(X(along + kTick / 2), Y(kTick * 2), label) || named
                           : Label(X(kTick * 2), Y(along + kTick / 2), label) || named;
        }
    }

    Surface& dc_;
    int part_;
    PrintOptions options_;
    Margins margins_;
    RulerScale ruler_;
    double dpiX_;
    double dpiY_;
    std::vector<DeviceRect> taken_;  // the crosses' arms and the labels drawn
};

}  // namespace

PrintOutcome PrintTestSheet(int part, const PrintOptions& options, const Margins& margins,
                            bool isInch, PageDevice& device) {
    PrintOutcome outcome;
    if (!device.Begin(PageSetupFor(part, options), outcome.error)) return outcome;
    TestSheet(device.surface(), part, options, margins, isInch).Draw();
    outcome.sheets = 1;
    outcome.ok = device.End(outcome.error);
    return outcome;
}

}  // namespace placardo
