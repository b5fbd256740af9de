/*
 * Works out the pixel frames of lines and symbols, tracks which element is selected, and shows the
 * selection as corner marks, read-out text and menu state. Building a frame also selects its
 * element, so a rebuild in ascending order ends with the last element built. Lines and symbols
 * carry their selected flag in the frame, rules in the sign record itself. Drawing reads frames
 * and flags without rebuilding them, so the frames must be brought up to date after the sign or
 * the scale changes and before the area is drawn.
 */
#include "editor/selection.h"

#include "editor/editor_context.h"
#include "editor/readout.h"
#include "model/catalogue.h"
#include "model/device_units.h"
#include "model/line_style.h"
#include "model/line_text.h"
#include "model/measure.h"
#include "model/parts.h"
#include "model/sign_check.h"
#include "model/text_codec.h"
#include "paint/sign_painter.h"
#include "platform/qt_font.h"
#include "print/line_fit.h"
#include "resources/command_ids.h"

namespace placardo {
namespace {

constexpr int kTextMenu = 2;
constexpr int kFontMenu = 0;   // in the Text menu
constexpr int kStyleMenu = 1;  // in the Text menu
constexpr int kFitItem = 2;    // in the Text menu

// Narrows to 16 bits, so a pixel value beyond that range does not survive.
int16_t Word(int v) { return static_cast<int16_t>(TruncToDevice(v)); }

void Deselect(ElementFrame* frames, int count) {
    for (int i = 0; i < count; ++i) frames[i].selected = false;
}

// This writes to the sign, not to the selection state: a rule has no frame to hold the flag.
void DeselectRules(Sign& sign) {
    for (Rule& rule : sign.rules) rule.selected = 0;
}

// The frame's left edge for its justification: right-justified elements end at the anchor,
// centred ones straddle it.
int JustifyOffset(int16_t justify, int width) {
    switch (JustifyOf(justify)) {
        case 1:
            return width;
        case 2:
            return width / 2;
        default:
            return 0;
    }
}

// The anchor is a point on the baseline, and the frame stands on it. With anchor (200, 50), w 80
// and h 20, the top is 30 and the bottom 50; left to right is 200 to 280 when left-justified, 120
// to 200 when right-justified and 160 to 240 when centred.
ElementFrame FrameAt(float anchorX, float anchorY, int16_t justify, int w, int h) {
    ElementFrame frame;
    frame.left = Word(TruncToDevice(anchorX - static_cast<float>(JustifyOffset(justify, w))));
    frame.top = Word(TruncToDevice(anchorY - static_cast<float>(h)));
    // Taken from the truncated left edge, not from the anchor, so that the frame stays exactly w
    // wide whatever fraction was dropped.
    frame.right = Word(frame.left + w);
    frame.bottom = Word(frame.top + h);
    return frame;
}

// Corner brackets just outside the frame's top-left and bottom-right corners.
void DrawMarks(Surface& area, const DeviceRect& r, ColorRef color) {
    const Pen pen = area.SelectPen(Pen{1, color});
    area.MoveTo(r.left - 5, r.top);
    area.LineTo(r.left, r.top);
    area.LineTo(r.left, r.top - 5);
    area.MoveTo(r.right, r.bottom + 5);
    area.LineTo(r.right, r.bottom);
    area.LineTo(r.right + 5, r.bottom);
    area.SelectPen(pen);
}

// A red bar just inside the insert's edge beside each line that runs past it on paper, as the
// print fonts measure it: what the screen shows is set in other sizes and rounds otherwise.
void DrawOverrunMarks(EditorContext& ctx, Surface& area) {
    constexpr int kBar = 3;
    const Brush red{MakeColor(255, 0, 0)};
    for (const LineOverrun& overrun : FindOverruns(ctx.sign)) {
        const ElementFrame& f = ctx.selection.ButtonRect[overrun.line];
        // Without a frame there is no height at which to put the bar.
        if (f.Empty()) continue;
        // A positive other amount marks both edges, whichever edge the overrun names.
        const bool leftEdge = overrun.edge == InsertEdge::Left || overrun.other > 0.0f;
        const bool rightEdge = overrun.edge == InsertEdge::Right || overrun.other > 0.0f;
        if (leftEdge) area.FillRectRegion({1, f.top, 1 + kBar, f.bottom}, red);
        // The bars stay off the outermost columns, where the outline runs: in an area 300 wide the
        // left one spans 1 to 4 and the right one 296 to 299.
        const int right = ctx.shell.areaWidth - 1 - kBar;
        if (rightEdge) area.FillRectRegion({right, f.top, right + kBar, f.bottom}, red);
    }
}

DeviceRect RectOf(const ElementFrame& f) { return {f.left, f.top, f.right, f.bottom}; }

// Whether marks around r reach the sign's one-pixel outline.
bool MarksTouchOutline(const DeviceRect& r, int width, int height) {
    // The 5 is the arm length used in DrawMarks, and the two must change together. In an area 300
    // wide a right edge of 294 touches the outline (294 + 5 = 299), one of 293 does not.
    return r.left - 5 <= 0 || r.top - 5 <= 0 || r.right + 5 >= width - 1 ||
           r.bottom + 5 >= height - 1;
}

Menu* TextMenu(EditorContext& ctx) {
    return ctx.windows.ghMenu ? ctx.windows.ghMenu->GetSubMenu(kTextMenu) : nullptr;
}

// Font and style items of the Text menu follow the selected line.
void ShowLineInTextMenu(EditorContext& ctx, int line) {
    Menu* text = TextMenu(ctx);
    if (!text) return;
    text->Enable(kFontMenu, MenuBy::Position, true);
    text->Enable(kStyleMenu, MenuBy::Position, true);
    text->Enable(kFitItem, MenuBy::Position, true);
    if (Menu* fonts = text->GetSubMenu(kFontMenu)) {
        // The sign holds the face name in Windows-1252, while the list is compared as UTF-8;
        // without the conversion a name with accented letters would not match.
        const std::string face = Utf8FromWindows1252(FieldText(ctx.sign.lineFont[line]));
        // A face that is not in the list leaves the first item checked.
        int checked = 0;
        const std::vector<std::string_view> faces = ctx.fonts.Faces();
        for (std::size_t n = 0; n < faces.size(); ++n)
            if (faces[n] == face) {
                checked = static_cast<int>(n);
                break;
            }
        // Position n in the menu stands for face n in the list, so the menu must be filled in the
        // order of Faces(). Visiting all the items also removes the check of the line selected
        // before.
        for (int n = 0; n < fonts->Count(); ++n) fonts->Check(n, MenuBy::Position, n == checked);
    }
    if (Menu* styles = text->GetSubMenu(kStyleMenu)) {
        const int style = LineStyle(ctx.sign, line);
        for (int n = 0; n < 4; ++n) styles->Check(n, MenuBy::Position, n == style);
    }
}

void EnableCutCopy(Menu* menu, bool enabled) {
    if (!menu) return;
    menu->Enable(cmd::kCut, MenuBy::Command, enabled);
    menu->Enable(cmd::kCopy, MenuBy::Command, enabled);
    menu->Enable(cmd::kDeleteElement, MenuBy::Command, enabled);
}

// A selection ends the paste of the element held; a paste just made offers it again. UnDo and
// Redo follow the history, not the selection.
void ShowSelectionInEditMenu(EditorContext& ctx, bool selected) {
    Menu* menu = ctx.windows.ghMenu.get();
    EnableCutCopy(menu, selected);
    if (selected && menu) menu->Enable(cmd::kPaste, MenuBy::Command, false);
    // This has to follow the general case, because it overrides it: the pasted element is
    // selected, which has just greyed Paste and enabled Cut and Copy. The flag is cleared here, so
    // the override lasts for one drawing and the next one treats the element as an ordinary
    // selection.
    if (ctx.area.isPasting) {
        EnableCutCopy(menu, false);
        if (menu) menu->Enable(cmd::kPaste, MenuBy::Command, true);
        ctx.area.isPasting = false;
    }
}

}  // namespace

void CreateTextButtons(EditorContext& ctx) {
    const int i = ctx.shell.curEditLine;
    // ReCreateButtons leaves the index one past the last line, which can equal kMaxLines.
    if (i < 0 || i >= kMaxLines) return;
    Sign& s = ctx.sign;
    int w = 0;
    int h = 0;
    // A line that has a code box is framed by that box; other lines are measured as text in their
    // own font.
    if (const auto code = CodeBoxOnScreen(ctx.View(), i)) {
        w = code->width;
        h = code->height;
    } else {
        const QFont font = QtFontFor(LineFont(ctx.View(), i));
        w = ExtentOf(font, LineText(s, i)).width;
        const FontMetrics metrics = MetricsOf(font);
        // Ascent without internal leading is roughly the height of the capitals: ascent 20 and
        // leading 4 give 16. The frame's bottom is the baseline, so descenders hang below it.
        h = metrics.ascent - metrics.internalLeading;
    }
    ctx.selection.ButtonRect[i] = FrameAt(ctx.ToPixelsF(s.lineMargin[i]),
                                          ctx.ToPixelsF(s.lineBaseline[i]), s.lineJustify[i], w, h);
    Deselect(ctx.selection.SymbolRect, kMaxSymbols);
    DeselectRules(s);
    // Lines after i keep their flag. GetCurButton still answers i, since it takes the lowest
    // selected line.
    Deselect(ctx.selection.ButtonRect, i);
    ctx.selection.ButtonRect[i].selected = true;
}

void CreateSymbolButtons(EditorContext& ctx) {
    const int i = ctx.shell.curEditSymbol;
    if (i < 0 || i >= kMaxSymbols) return;
    Sign& s = ctx.sign;
    // Stored in the shared catalogue state, which therefore follows the symbol framed last.
    ctx.symbols.catalogue.symbolWidth = GetSymbolWidth(s.symbolCategory[i]);
    const float r = SymbolWidthFactor(s.symbolCategory[i], s.symbolIndex[i]);
    const int h = TruncToDevice(ctx.ToPixelsF(s.symbolSize[i]));
    // The size is the symbol's height, and the width follows from the factor: 100 pixels high with
    // a factor of 0.8 gives 80 wide. Both are scaled from inches before truncating, so the
    // rounding of one does not carry into the other.
    const int w = TruncToDevice(ctx.ToPixelsF(s.symbolSize[i] * r));
    ctx.selection.SymbolRect[i] =
        FrameAt(ctx.ToPixelsF(s.symbolMargin[i]), ctx.ToPixelsF(s.symbolBaseline[i]),
                s.symbolJustify[i], w, h);
    Deselect(ctx.selection.SymbolRect, i);
    DeselectRules(s);
    Deselect(ctx.selection.ButtonRect, kMaxLines);
    ctx.selection.SymbolRect[i].selected = true;
}

void CreateRuleButtons(EditorContext& ctx) {
    const int i = ctx.shell.curEditRule;
    if (i < 0 || i >= kMaxRules) return;
    // A rule needs no frame built, since drawing converts its rectangle from the record each time.
    // Only the flags change here.
    Deselect(ctx.selection.ButtonRect, kMaxLines);
    Deselect(ctx.selection.SymbolRect, kMaxSymbols);
    DeselectRules(ctx.sign);
    ctx.sign.rules[i].selected = 1;
}

void ReCreateButtons(EditorContext& ctx) {
    const Sign& s = ctx.sign;
    if (ctx.windows.ghMenu)
        ctx.windows.ghMenu->Enable(cmd::kEditAll, MenuBy::Command,
                                   LineCount(s) + SymbolCount(s) + RuleCount(s) != 0);
    // The shell's own indices serve as loop counters, because the Create functions read them.
    // Afterwards each equals its count: with two lines, one symbol and no rule, curEditLine is 2,
    // curEditSymbol is 1 and the symbol is selected. Code that needs a current element must set
    // the index again or ask GetCurButton and its siblings.
    ShellState& shell = ctx.shell;
    for (shell.curEditLine = 0; shell.curEditLine < LineCount(s); ++shell.curEditLine)
        CreateTextButtons(ctx);
    for (shell.curEditSymbol = 0; shell.curEditSymbol < SymbolCount(s); ++shell.curEditSymbol)
        CreateSymbolButtons(ctx);
    for (shell.curEditRule = 0; shell.curEditRule < RuleCount(s); ++shell.curEditRule)
        CreateRuleButtons(ctx);
}

// The selected flags of lines and symbols go with their frames; a selected rule stays selected.
void ClearButtonRect(EditorContext& ctx) {
    for (ElementFrame& f : ctx.selection.ButtonRect) f = {};
    for (ElementFrame& f : ctx.selection.SymbolRect) f = {};
}

int GetCurButton(const EditorContext& ctx) {
    // Bounded by the sign's count, so a frame left over from a deleted line is not reported as the
    // selection.
    for (int i = 0; i < LineCount(ctx.sign); ++i)
        if (ctx.selection.ButtonRect[i].selected) return i;
    return -1;
}

int GetCurSymbol(const EditorContext& ctx) {
    for (int i = 0; i < SymbolCount(ctx.sign); ++i)
        if (ctx.selection.SymbolRect[i].selected) return i;
    return -1;
}

int GetCurRule(const EditorContext& ctx) {
    for (int i = 0; i < RuleCount(ctx.sign); ++i)
        if (ctx.sign.rules[i].selected) return i;
    return -1;
}

void DrawButtonArea(EditorContext& ctx, Surface& area, Surface& main, OldMarks old) {
    const Sign& s = ctx.sign;
    const bool isInch = ctx.shell.IsInch;
    const int clientWidth = ctx.shell.clientWidth;
    const ColorRef background = ColorOfName(ctx.colors, FieldText(s.background));
    // Selected before the clearing, which measures its area in the current font.
    const LogicalFont previousFont = main.SelectFont(ReadoutFont(ctx.shell.globalScale));
    ClearReadoutArea(main, clientWidth, ctx.area.readoutWidth);
    // These strings outlive the drawing: the accessibility code reads them as the read-out's text,
    // so they must be empty when nothing is selected.
    for (std::string& line : ctx.area.readoutLines) line.clear();

    auto readout = [&](const std::string& first, const std::string& second) {
        ctx.area.readoutLines[0] = first;
        ctx.area.readoutLines[1] = second;
        main.SetTextColor(MakeColor(0, 0, 255));
        DrawReadoutLines(main, clientWidth, first, second, ctx.area.readoutWidth);
        main.SetTextColor(kBlack);
    };
    auto elementReadout = [&](int16_t justify, float margin, float baseline) {
        const int j = JustifyOf(justify);
        readout(MarginLine(MarginLabel(j), MarginShown(margin, j, PartWidth(PartOf(s))), isInch),
                BaselineLine(baseline, isInch));
    };

    // Greyed first and enabled again only by a selected line further down, so a selected symbol or
    // rule leaves them grey.
    if (Menu* text = TextMenu(ctx)) {
        text->Enable(kFontMenu, MenuBy::Position, false);
        text->Enable(kStyleMenu, MenuBy::Position, false);
        text->Enable(kFitItem, MenuBy::Position, false);
    }
    const bool wipe = old == OldMarks::Wipe;
    bool selected = false;
    // Marks erased in the background colour must not leave holes in the outline.
    bool outlineErased = false;
    auto marks = [&](const DeviceRect& r, ColorRef color, bool isSelected) {
        DrawMarks(area, r, color);
        outlineErased |=
            !isSelected && MarksTouchOutline(r, ctx.shell.areaWidth, ctx.shell.areaHeight);
    };
    // Runs to kMaxLines, not to the line count, so that a frame still held past the last line has
    // its marks wiped too.
    for (int i = 0; i < kMaxLines; ++i) {
        const ElementFrame& f = ctx.selection.ButtonRect[i];
        if (f.Empty()) continue;
        ColorRef mark = background;
        if (f.selected) {
            elementReadout(s.lineJustify[i], s.lineMargin[i], s.lineBaseline[i]);
            mark = ColorOfName(ctx.colors, FieldText(s.lineColor[i]));
            selected = true;
            ShowLineInTextMenu(ctx, i);
        }
        if (f.selected || wipe) marks(RectOf(f), mark, f.selected);
    }
    // Drawn whether or not a line is selected, and after the line marks, so that wiping those does
    // not cut into the bars.
    DrawOverrunMarks(ctx, area);
    for (int i = 0; i < kMaxSymbols; ++i) {
        const ElementFrame& f = ctx.selection.SymbolRect[i];
        if (f.Empty()) continue;
        ColorRef mark = background;
        if (f.selected) {
            elementReadout(s.symbolJustify[i], s.symbolMargin[i], s.symbolBaseline[i]);
            mark = ColorOfName(ctx.colors, FieldText(s.symbolColor[i]));
            selected = true;
        }
        if (f.selected || wipe) marks(RectOf(f), mark, f.selected);
    }
    // Rules have no empty frame to skip by, so here the count sets the limit.
    for (int i = 0; i < RuleCount(s); ++i) {
        const Rule& r = s.rules[i];
        ColorRef mark = background;
        if (r.selected) {
            readout(MarginLine(MarginLabel(0), r.left, isInch), BaselineLine(r.bottom, isInch));
            mark = ColorOfName(ctx.colors, FieldText(s.ruleColor[i]));
            selected = true;
        }
        if (r.selected || wipe)
            marks({ctx.ToPixels(r.left), ctx.ToPixels(r.top), ctx.ToPixels(r.right),
                   ctx.ToPixels(r.bottom)},
                  mark, r.selected != 0);
    }
    // Waits until all marks are drawn, since a later wipe could cut the outline again.
    if (outlineErased) {
        const Pen pen = area.SelectPen(Pen{1, kBlack});
        const Brush brush = area.SelectBrush(Brush{kWhite, true});
        area.Rectangle(0, 0, ctx.shell.areaWidth, ctx.shell.areaHeight);
        area.SelectBrush(brush);
        area.SelectPen(pen);
    }

    // Needs the result of all three loops, and uses up the pasting flag.
    ShowSelectionInEditMenu(ctx, selected);
    if (ctx.windows.ghMenu) ctx.windows.ghMenu->Enable(cmd::kForeground, MenuBy::Command, selected);
    if (!selected) ClearReadoutArea(main, clientWidth, ctx.area.readoutWidth);
    main.SelectFont(previousFont);
}

}  // namespace placardo
