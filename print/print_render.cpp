/*
 * Draws one sign onto a print surface, turning inches into device units by adding the insert's
 * corner and multiplying by dots per inch. PrintInsert is the whole path: it primes the symbol
 * engine, then paints background, crop marks, rules, text and symbols, so that later steps cover
 * earlier ones. Rectangles and text are truncated to device units here, while symbols go to the
 * engine in inches and rely on the resolution stored in it beforehand. The steps share the
 * surface's state, so a pen or font left selected carries over into the next one.
 */
#include "print/print_render.h"

#include "model/catalogue.h"
#include "model/device_units.h"
#include "model/line_text.h"
#include "model/parts.h"
#include "model/sign_check.h"
#include "model/text_codec.h"
#include "paint/code_line.h"
#include "paint/sign_painter.h"
#include "symbols/interpreter.h"
#include "symbols/symbol_state.h"

namespace placardo {
namespace {

// The corner is added while still in inches, so there is a single truncation: ox 0.5 and 1.25 in
// at 300 dpi give 1.75 x 300 = 525.
int DeviceX(const PrintView& view, float inches) {
    return TruncToDevice((view.at.ox + inches) * view.at.fprintresX);
}
int DeviceY(const PrintView& view, float inches) {
    return TruncToDevice((view.at.oy + inches) * view.at.fprintresY);
}

}  // namespace

void PrintBackground(Surface& dc, const PrintView& view, ColorRef background, int bleed) {
    const float x0 = view.at.ox * view.at.fprintresX;
    const float y0 = view.at.oy * view.at.fprintresY;
    const float x1 = x0 + PartWidth(view.at.part) * view.at.fprintresX;
    const float y1 = y0 + PartHeight(view.at.part) * view.at.fprintresY;
    const Brush brush = dc.SelectBrush(Brush{background});
    // The pen has the fill's colour, so the rectangle's outline does not show as a border.
    const Pen pen = dc.SelectPen(Pen{1, background});
    const float b = static_cast<float>(bleed);
    // The bleed is in device units and is applied after scaling: a corner at 0.5 in and 300 dpi is
    // 150, and a bleed of 50 moves the edge to 100.
    dc.Rectangle(TruncToDevice(x0 - b), TruncToDevice(y0 - b), TruncToDevice(x1 + b),
                 TruncToDevice(y1 + b));
    dc.SelectPen(pen);
    dc.SelectBrush(brush);
}

void RulePrint(Surface& dc, const PrintView& view) {
    const Sign& s = view.sign;
    for (int j = 0; j < RuleCount(s); ++j) {
        const Rule& r = s.rules[j];
        const Brush old =
            dc.SelectBrush(Brush{ColorOfName(view.palette, FieldText(s.ruleColor[j]))});
        dc.Rectangle(DeviceX(view, r.left), DeviceY(view, r.top), DeviceX(view, r.right),
                     DeviceY(view, r.bottom));
        dc.SelectBrush(old);
    }
}

void LinePrint(Surface& dc, const PrintView& view) {
    const Sign& s = view.sign;
    // Needed for code lines alone; ordinary text is drawn with a transparent background.
    const ColorRef background = ColorOfName(view.palette, FieldText(s.background));
    for (int i = 0; i < LineCount(s); ++i) {
        // Each sum is formed in floating point before the one truncation.
        const int x =
            TruncToDevice(view.at.ox * view.at.fprintresX + view.at.fprintresX * s.lineMargin[i]);
        // This multiplies before adding, unlike DeviceY. Float rounding can differ between the two
        // forms and the truncation can turn that into a whole unit, so they are not
        // interchangeable.
        const int y =
            TruncToDevice(view.at.oy * view.at.fprintresY + view.at.fprintresY * s.lineBaseline[i]);
        const ColorRef color = ColorOfName(view.palette, FieldText(s.lineColor[i]));
        if (const auto code = CodeOfLine(s, i)) {
            DrawCodeLine(
                dc, *code,
                {x, y, TruncToDevice(s.lineSize[i] * view.at.fprintresY), s.lineJustify[i]}, color,
                background);
            continue;
        }
        const std::string_view face = FieldText(s.lineFont[i]);
        LogicalFont font;
        // The low byte alone decides: 1 is italic, while 256 would count as upright.
        font.italic = (s.lineItalic[i] & 0xFF) != 0;
        font.weight = s.lineWeight[i];
        // At 300 dpi a size of 0.5 in with a ratio of 1.5 gives 0.5 x 300 x 1.5 = 225 units. The
        // ratio is looked up by the face name as stored, before its conversion to UTF-8.
        font.height = TruncToDevice(s.lineSize[i] * view.at.fprintresY * GetPrintRatio(face));
        font.face = Utf8FromWindows1252(face);
        const LogicalFont old = dc.SelectFont(font);
        dc.SetBackgroundMode(BackgroundMode::Transparent);
        dc.SetTextColor(color);
        dc.SetTextAlign(AlignOf(s.lineJustify[i]), VAlign::Baseline);
        dc.TextOut(x, y, LineText(s, i));
        dc.SelectFont(old);
    }
}

void SymPrint(Surface& dc, const PrintView& view, SymbolContext& symbols) {
    const Sign& s = view.sign;
    CatalogueState& catalogue = symbols.catalogue;
    for (int i = 0; i < SymbolCount(s); ++i) {
        const int16_t category = s.symbolCategory[i];
        const int16_t index = s.symbolIndex[i];
        const ColorRef color = ColorOfName(view.palette, FieldText(s.symbolColor[i]));
        // The catalogue state is shared with the engine, so the width and the current symbol are
        // set anew for every symbol before it is drawn.
        catalogue.symbolWidth = GetSymbolWidth(category);
        const float w = s.symbolSize[i] * SymbolWidthFactor(category, index);
        // Still inches: the margin point is shifted according to the symbol's width and
        // justification, and the engine does the scaling.
        const float x = SymbolLeft(view.at.ox + s.symbolMargin[i], w, s.symbolJustify[i]);
        // Takes the index before the category, the reverse of SymbolWidthFactor. Its result is
        // read from CurSymbol; when that is null the symbol is skipped and the loop goes on.
        GetSymbol(catalogue, index, category);
        if (catalogue.CurSymbol)
            symbols.DrawCurSymbol(dc, x, view.at.oy + s.symbolBaseline[i], s.symbolSize[i], color,
                                  kTargetPrinter);
    }
}

void CropLines(Surface& dc, const PrintView& view, float x0, float y0) {
    dc.SelectPen(Pen{1, kBlack});
    const int xl = TruncToDevice(x0);
    const int yt = TruncToDevice(y0);
    const int xr = TruncToDevice(x0 + PartWidth(view.at.part) * view.at.fprintresX);
    const int yb = TruncToDevice(y0 + PartHeight(view.at.part) * view.at.fprintresY);
    auto stroke = [&dc](int fx, int fy, int tx, int ty) {
        dc.MoveTo(fx, fy);
        dc.LineTo(tx, ty);
    };
    // With the corner at (150, 150) this runs from (150, 75) to (150, 140), stopping 10 units
    // short of the insert. Top and left marks subtract the distances, bottom and right ones add
    // them.
    stroke(xl, yt - kCropFar, xl, yt - kCropNear);
    stroke(xl - kCropFar, yt, xl - kCropNear, yt);
    stroke(xr, yt - kCropFar, xr, yt - kCropNear);
    stroke(xr + kCropFar, yt, xr + kCropNear, yt);
    stroke(xl, yb + kCropFar, xl, yb + kCropNear);
    stroke(xl - kCropFar, yb, xl - kCropNear, yb);
    stroke(xr, yb + kCropFar, xr, yb + kCropNear);
    stroke(xr + kCropFar, yb, xr + kCropNear, yb);
}

void PrintInsert(Surface& dc, const PrintView& view, bool cropLines, SymbolContext& symbols,
                 int bleed) {
    const ColorRef background = ColorOfName(view.palette, FieldText(view.sign.background));
    SymbolState& engine = symbols.engine;
    // The engine keeps whole dots per inch in 16 bits, so a fraction is dropped and the resolution
    // must fit an int16_t.
    engine.printresX = static_cast<int16_t>(view.at.fprintresX);
    engine.printresY = static_cast<int16_t>(view.at.fprintresY);
    engine.BackColor = background;
    PrintBackground(dc, view, background, bleed);
    // The marks lie 10 to 75 units off the corner and the default bleed covers the first 50, so
    // the background has to be painted before them.
    if (cropLines)
        CropLines(dc, view, view.at.ox * view.at.fprintresX, view.at.oy * view.at.fprintresY);
    // RulePrint selects no pen, so its outlines use the one CropLines left or, without crop marks,
    // the one PrintBackground put back.
    RulePrint(dc, view);
    LinePrint(dc, view);
    SymPrint(dc, view, symbols);
}

}  // namespace placardo
