/*
 * Paints a sign from back to front: background and frame, symbols, rules, then text, so later
 * parts cover earlier ones. Places and sizes in inches are scaled by the sign's part and the
 * view's global scale. A text line is measured both for paper and for the screen, and letter
 * spacing makes up the difference, so that it takes the same share of the sign in both. Lines
 * whose face names a code branch off to the code drawing, in measuring as in painting.
 */
#include "paint/sign_painter.h"

#include <algorithm>

#include "model/catalogue.h"
#include "model/device_units.h"
#include "model/line_text.h"
#include "model/parts.h"
#include "model/sign_check.h"
#include "model/text_codec.h"
#include "paint/code_line.h"
#include "platform/qt_font.h"
#include "symbols/interpreter.h"
#include "symbols/symbol_state.h"

namespace placardo {
namespace {

// Clamps before narrowing, so 40000 becomes 32767 instead of wrapping to a negative number.
int16_t ToWord(int v) { return static_cast<int16_t>(std::clamp(v, 0, 32767)); }

}  // namespace

HAlign AlignOf(int16_t justify) {
    switch (JustifyOf(justify)) {
        case 1:
            return HAlign::Right;
        case 2:
            return HAlign::Center;
        default:
            return HAlign::Left;
    }
}

// Uses the same cases as AlignOf, so symbols and texts with one margin line up. For x = 100 and
// width = 40 the left edge is 60 for case 1, 80 for case 2 and 100 otherwise.
float SymbolLeft(float x, float width, int16_t justify) {
    switch (JustifyOf(justify)) {
        case 1:
            return x - width;
        case 2:
            return static_cast<float>(x - width / 2.0);
        default:
            return x;
    }
}

ColorRef ColorOfName(const Palette& palette, std::string_view name) {
    return ColorValue(palette.colors[GetColorIndex(palette, name)]);
}

// The width in dots at kPaperDpi, whatever the view's scale. The size is a parameter, so a caller
// can measure a size other than the line's own. A code is measured by its box, since its font
// plays no part in its width.
int PaperWidth(const Sign& s, int line, float size) {
    if (const auto code = CodeOfLine(s, line))
        return LineCodeBoxOf(*code, TruncToDevice(size * static_cast<float>(kPaperDpi))).width;
    const std::string_view face = FieldText(s.lineFont[line]);
    LogicalFont font;
    // Only the low byte counts: 0x0100 is upright.
    font.italic = (s.lineItalic[line] & 0xFF) != 0;
    font.weight = s.lineWeight[line];
    font.height = TruncToDevice(size * static_cast<float>(kPaperDpi) * GetPrintRatio(face));
    font.face = Utf8FromWindows1252(face);
    return ExtentOf(QtFontFor(font), LineText(s, line)).width;
}

// Gives the screen font for a line, its spacing set so that the line comes out as wide as
// PaperWidth says, scaled to pixels.
LogicalFont LineFont(const SignView& view, int line) {
    const Sign& s = view.sign;
    const std::string_view face = FieldText(s.lineFont[line]);
    LogicalFont font;
    // The height is a cell height in pixels: the display ratio already holds the 72 per inch.
    const float pixelsPerInch = 72.0f * PartScale(PartOf(s)) * view.globalScale;
    font.height = TruncToDevice(s.lineSize[line] * GetDisplayRatio(face) * PartScale(PartOf(s)) *
                                view.globalScale);
    font.weight = s.lineWeight[line];
    font.italic = (s.lineItalic[line] & 0xFF) != 0;
    font.face = Utf8FromWindows1252(face);
    const std::string text = LineText(s, line);
    // Without this return the spacing below would divide by zero characters.
    if (text.empty()) return font;
    const float paper = static_cast<float>(PaperWidth(s, line, s.lineSize[line])) * pixelsPerInch /
                        static_cast<float>(kPaperDpi);
    // Measured before any spacing is set. If paper asks for 210 pixels and the face takes 200 over
    // ten characters, each gets 1 pixel more; a negative result draws them closer.
    const float screen = static_cast<float>(ExtentOf(QtFontFor(font), text).width);
    // The spacing goes after each character, as Qt counts them.
    font.letterSpacing = (paper - screen) / static_cast<float>(QtText(text).size());
    return font;
}

// Takes its height from the same conversion as DrawText. Empty for a line drawn as ordinary text.
std::optional<LineCodeBox> CodeBoxOnScreen(const SignView& view, int line) {
    const auto code = CodeOfLine(view.sign, line);
    if (!code) return std::nullopt;
    return LineCodeBoxOf(
        *code, InchesToPixels(view.sign.lineSize[line], PartOf(view.sign), view.globalScale));
}

// TextColor is left at the colour of the last line that had text, and untouched if none had.
void DrawText(Surface& dc, const SignView& view, ColorRef& TextColor) {
    const Sign& s = view.sign;
    const int part = PartOf(s);
    for (int i = 0; i < LineCount(s); ++i) {
        const std::string text = LineText(s, i);
        if (text.empty()) continue;
        const int x = InchesToPixels(s.lineMargin[i], part, view.globalScale);
        const int y = InchesToPixels(s.lineBaseline[i], part, view.globalScale);
        TextColor = ColorOfName(view.palette, FieldText(s.lineColor[i]));
        // A code face whose text cannot be encoded yields nothing here, and the line is drawn as
        // plain text below.
        if (const auto code = CodeOfLine(s, i)) {
            DrawCodeLine(
                dc, *code,
                {x, y, InchesToPixels(s.lineSize[i], part, view.globalScale), s.lineJustify[i]},
                TextColor, ColorOfName(view.palette, FieldText(s.background)));
            continue;
        }
        const LogicalFont previous = dc.SelectFont(LineFont(view, i));
        dc.SetTextAlign(AlignOf(s.lineJustify[i]), VAlign::Baseline);
        dc.SetBackgroundMode(BackgroundMode::Transparent);
        dc.SetTextColor(TextColor);
        dc.TextOut(x, y, text);
        dc.SelectFont(previous);
    }
    // Sets fixed values rather than what the surface had before, so callers cannot count on their
    // own alignment or background mode surviving.
    dc.SetTextAlign(HAlign::Left, VAlign::Top);
    dc.SetBackgroundMode(BackgroundMode::Opaque);
}

void DrawSymbol(Surface& dc, const SignView& view, SymbolContext& symbols) {
    const Sign& s = view.sign;
    // The interpreter maps one unit to 72 pixels itself.
    const float f = PartScale(PartOf(s)) * view.globalScale;
    CatalogueState& catalogue = symbols.catalogue;
    for (int i = 0; i < SymbolCount(s); ++i) {
        const int16_t category = s.symbolCategory[i];
        const int16_t index = s.symbolIndex[i];
        const float y = s.symbolBaseline[i] * f;
        const float size = s.symbolSize[i] * f;
        // The catalogue is shared state, set anew for each symbol.
        catalogue.symbolWidth = GetSymbolWidth(category);
        const float w = s.symbolSize[i] * SymbolWidthFactor(category, index) * f;
        // Justification shifts x alone; the baseline is passed on as it is.
        const float x = SymbolLeft(s.symbolMargin[i] * f, w, s.symbolJustify[i]);
        const ColorRef color = ColorOfName(view.palette, FieldText(s.symbolColor[i]));
        GetSymbol(catalogue, index, category);
        // A symbol that leaves CurSymbol unset after GetSymbol is skipped, and the rest are still
        // drawn.
        if (catalogue.CurSymbol)
            PrintSym(symbols.engine, dc, x, y, symbols.CurProgram(), size, color, kTargetScreen);
    }
}

void DrawRule(Surface& dc, const SignView& view) {
    const Sign& s = view.sign;
    const int part = PartOf(s);
    // Each edge is converted by itself, not as a width or height, so rules that share an edge in
    // inches meet on the same pixel.
    auto px = [&](float inches) { return InchesToPixels(inches, part, view.globalScale); };
    for (int i = 0; i < RuleCount(s); ++i) {
        const Rule& r = s.rules[i];
        dc.FillRectRegion({px(r.left), px(r.top), px(r.right), px(r.bottom)},
                          Brush{ColorOfName(view.palette, FieldText(s.ruleColor[i]))});
    }
}

void PaintSign(Surface& dc, const SignView& view, int areaWidth, int areaHeight, bool isLButtonDown,
               ColorRef& TextColor, SymbolContext& symbols) {
    // A reference into the engine: the background colour is stored there before DrawSymbol runs
    // it.
    ColorRef& BackColor = symbols.engine.BackColor;
    BackColor = ColorOfName(view.palette, FieldText(view.sign.background));
    const Brush brush = dc.SelectBrush(Brush{BackColor});
    const Pen pen = dc.SelectPen(Pen{1, kBlack});
    dc.Rectangle(0, 0, areaWidth, areaHeight);
    // The caller's brush and pen go back as soon as the frame is drawn.
    dc.SelectBrush(brush);
    dc.SelectPen(pen);
    if (!isLButtonDown) DrawSymbol(dc, view, symbols);
    DrawRule(dc, view);
    DrawText(dc, view, TextColor);
}

void GetStringWidthAndHeight(Surface& dc, std::string_view text, int16_t& width, int16_t& height) {
    const TextSize size = dc.GetTextExtent(text);
    width = ToWord(size.width);
    height = ToWord(size.height);
}

}  // namespace placardo
