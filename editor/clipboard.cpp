/*
 * Moves elements between the working sign and two one-element stores in ctx.undo: the clipboard,
 * and a separate one that Delete fills so that the clipboard survives. Each store is a Sign whose
 * slot 0 carries the element, with a kind telling which list it belongs to. Removal copies the
 * element out and then closes the gap; paste and undo append at the end of the list and return the
 * pixels to repaint. ctx.undo.operation records what was done last, and RunUndo picks the matching
 * undo function by it.
 */
#include "editor/clipboard.h"

#include <algorithm>

#include "editor/editor_context.h"
#include "editor/element_limits.h"
#include "editor/selection.h"
#include "model/sign_check.h"
#include "model/sign_elements.h"
#include "resources/command_ids.h"

namespace placardo {
namespace {

// Where a removed or copied element is kept: the clipboard, or Delete's own place beside it.
struct Keep {
    Sign& sign;
    HeldKind& kind;
};

Keep Clipboard(EditorContext& ctx) { return {ctx.undo.held, ctx.undo.kind}; }

void StoreLine(EditorContext& ctx, int i, Keep into) {
    into.kind = kHeldLine;
    CopyElement(ElementKind::Line, into.sign, 0, ctx.sign, i);
    ctx.area.gAlign = ctx.sign.lineJustify[i];
}

void StoreSymbol(EditorContext& ctx, int i, Keep into) {
    into.kind = kHeldSymbol;
    CopyElement(ElementKind::Symbol, into.sign, 0, ctx.sign, i);
    ctx.area.gAlign = ctx.sign.symbolJustify[i];
}

void StoreRule(EditorContext& ctx, int i, Keep into) {
    into.kind = kHeldRule;
    CopyElement(ElementKind::Rule, into.sign, 0, ctx.sign, i);
    // A rule carries its selected flag in its own record, while lines and symbols have theirs in
    // the frames; clearing it stores the rule unselected.
    into.sign.rules[0].selected = 0;
}

// Line `to` takes every field of line `from`, and its frame.
void MoveLine(EditorContext& ctx, int to, int from) {
    CopyElement(ElementKind::Line, ctx.sign, to, ctx.sign, from);
    ctx.selection.ButtonRect[to] = ctx.selection.ButtonRect[from];
}

void MoveSymbol(EditorContext& ctx, int to, int from) {
    CopyElement(ElementKind::Symbol, ctx.sign, to, ctx.sign, from);
    ctx.selection.SymbolRect[to] = ctx.selection.SymbolRect[from];
}

void MoveRule(Sign& s, int to, int from) { CopyElement(ElementKind::Rule, s, to, s, from); }

void CutLine(EditorContext& ctx, int i, Keep into) {
    StoreLine(ctx, i, into);
    for (int j = i; j < kMaxLines - 1; ++j) MoveLine(ctx, j, j + 1);
    ResetLineSlot(ctx.sign, kMaxLines - 1);
    ctx.selection.ButtonRect[kMaxLines - 1] = {};
    ctx.sign.numLines = static_cast<int16_t>(std::max(0, LineCount(ctx.sign) - 1));
}

void CutSymbol(EditorContext& ctx, int i, Keep into) {
    StoreSymbol(ctx, i, into);
    for (int j = i; j < kMaxSymbols - 1; ++j) MoveSymbol(ctx, j, j + 1);
    ResetSymbolSlot(ctx.sign, kMaxSymbols - 1);
    ctx.selection.SymbolRect[kMaxSymbols - 1] = {};
    ctx.sign.numSymbols = static_cast<int16_t>(std::max(0, SymbolCount(ctx.sign) - 1));
}

void CutRule(EditorContext& ctx, int i, Keep into) {
    StoreRule(ctx, i, into);
    for (int j = i; j < kMaxRules - 1; ++j) MoveRule(ctx.sign, j, j + 1);
    ResetRuleSlot(ctx.sign, kMaxRules - 1);
    ctx.sign.rules[kMaxRules - 1].selected = 0;
    ctx.sign.numRules = static_cast<int16_t>(std::max(0, RuleCount(ctx.sign) - 1));
}

// The line from its size above the baseline to half its size below, and the frame's marks,
// which reach 5 pixels above a frame that the font makes taller than the size.
DeviceRect LineArea(const EditorContext& ctx, int n) {
    // The frame must be current, so AppendLine and UndoPaste call CreateTextButtons first. With a
    // baseline at 3 and a size of 1, the size alone gives a span from 2 to 3.5 before the 5-pixel
    // margins.
    const ElementFrame& f = ctx.selection.ButtonRect[n];
    const float baseline = ctx.sign.lineBaseline[n];
    const float size = ctx.sign.lineSize[n];
    return {f.left - 5, std::min<int>(ctx.ToPixels(baseline - size), f.top) - 5, f.right + 5,
            ctx.ToPixels(static_cast<float>(baseline + size / 2.0)) + 5};
}

// The frame and its marks: the bottom-right one starts on the fifth pixel below the frame.
DeviceRect SymbolArea(const EditorContext& ctx, int n) {
    const ElementFrame& f = ctx.selection.SymbolRect[n];
    return {f.left - 5, f.top - 5, f.right + 5, f.bottom + 6};
}

// The rule's pixels and its selection marks.
DeviceRect RuleArea(const EditorContext& ctx, const Rule& r) {
    return {ctx.ToPixels(r.left) - 5, ctx.ToPixels(r.top) - 5, ctx.ToPixels(r.right) + 5,
            ctx.ToPixels(r.bottom) + 5};
}

// Appends the line kept in `from` with its anchor at (margin, baseline) and makes it the only
// selected line.
DeviceRect AppendLine(EditorContext& ctx, const Sign& from, float margin, float baseline) {
    Sign& s = ctx.sign;
    // The count is also the index of the first free slot, so callers check RoomForOneMore
    // beforehand. Selected symbols and rules stay selected; just the lines' frames are cleared
    // below.
    const int n = LineCount(s);
    CopyElement(ElementKind::Line, s, n, from, 0);
    s.lineMargin[n] = margin;
    s.lineBaseline[n] = baseline;
    ctx.shell.curEditLine = static_cast<int16_t>(n);
    s.numLines = static_cast<int16_t>(n + 1);
    CreateTextButtons(ctx);
    for (ElementFrame& f : ctx.selection.ButtonRect) f.selected = false;
    ctx.selection.ButtonRect[n].selected = true;
    return LineArea(ctx, n);
}

DeviceRect AppendSymbol(EditorContext& ctx, const Sign& from, float margin, float baseline) {
    Sign& s = ctx.sign;
    const int n = SymbolCount(s);
    CopyElement(ElementKind::Symbol, s, n, from, 0);
    s.symbolMargin[n] = margin;
    s.symbolBaseline[n] = baseline;
    ctx.shell.curEditSymbol = static_cast<int16_t>(n);
    s.numSymbols = static_cast<int16_t>(n + 1);
    CreateSymbolButtons(ctx);
    for (ElementFrame& f : ctx.selection.SymbolRect) f.selected = false;
    ctx.selection.SymbolRect[n].selected = true;
    return SymbolArea(ctx, n);
}

// Appends the rule kept in `from` with the edges given and makes it the only selected rule.
DeviceRect AppendRule(EditorContext& ctx, const Sign& from, const Rule& placed) {
    Sign& s = ctx.sign;
    const int n = RuleCount(s);
    CopyElement(ElementKind::Rule, s, n, from, 0);
    s.rules[n] = placed;
    ctx.shell.curEditRule = static_cast<int16_t>(n);
    s.numRules = static_cast<int16_t>(n + 1);
    for (Rule& r : s.rules) r.selected = 0;
    s.rules[n].selected = 1;
    return RuleArea(ctx, s.rules[n]);
}

// At most one element of each kind is removed, each stored over the one before. With a line and a
// rule selected, both leave the sign but the store ends up with the rule, so an undo brings back
// the rule alone.
void RemoveSelected(EditorContext& ctx, Keep into) {
    if (const int i = GetCurButton(ctx); i >= 0) CutLine(ctx, i, into);
    if (const int i = GetCurSymbol(ctx); i >= 0) CutSymbol(ctx, i, into);
    if (const int i = GetCurRule(ctx); i >= 0) CutRule(ctx, i, into);
    const Sign& s = ctx.sign;
    if (LineCount(s) + SymbolCount(s) + RuleCount(s) == 0 && ctx.windows.ghMenu)
        ctx.windows.ghMenu->Enable(cmd::kEditAll, MenuBy::Command, false);
}

// Appends the element kept, at its old place, selected.
DeviceRect PutBack(EditorContext& ctx, const Sign& kept, HeldKind kind) {
    ctx.undo.undoable = 0;
    // The menus never lead here with a full list; should they, nothing is appended.
    if (!RoomForOneMore(ctx, kind)) return {0, 0, 0, 0};
    switch (kind) {
        case kHeldLine:
            return AppendLine(ctx, kept, kept.lineMargin[0], kept.lineBaseline[0]);
        case kHeldSymbol:
            return AppendSymbol(ctx, kept, kept.symbolMargin[0], kept.symbolBaseline[0]);
        default:
            return AppendRule(ctx, kept, kept.rules[0]);
    }
}

}  // namespace

// Expects a selection, which RemoveSelection in cmd_clipboard.cpp checks: with none, the operation
// would read as a cut while the store still held an older element. That caller also sets undoable
// afterwards.
void CutText(EditorContext& ctx) {
    ctx.undo.operation = kUndoCut;
    RemoveSelected(ctx, Clipboard(ctx));
}

void DeleteSelected(EditorContext& ctx) {
    ctx.undo.operation = kUndoDelete;
    // The paste read-out's alignment is the clipboard's, which this leaves alone.
    const int16_t align = ctx.area.gAlign;
    RemoveSelected(ctx, {ctx.undo.deleted, ctx.undo.deletedKind});
    ctx.area.gAlign = align;
}

void CopyElement(EditorContext& ctx) {
    ctx.undo.undoable = true;
    // RunUndo has no case for kUndoNothing, so after a copy it changes no element although
    // undoable is set.
    ctx.undo.operation = kUndoNothing;
    if (const int i = GetCurButton(ctx); i >= 0) {
        StoreLine(ctx, i, Clipboard(ctx));
    } else if (const int j = GetCurSymbol(ctx); j >= 0) {
        StoreSymbol(ctx, j, Clipboard(ctx));
    } else if (const int k = GetCurRule(ctx); k >= 0) {
        StoreRule(ctx, k, Clipboard(ctx));
        // StoreRule leaves gAlign alone, so without this the alignment of a line or symbol stored
        // earlier would remain.
        ctx.area.gAlign = 0;
    }
}

DeviceRect PasteElement(EditorContext& ctx, int x, int y) {
    if (!RoomForOneMore(ctx, ctx.undo.kind)) return {0, 0, 0, 0};
    const float xIn = ctx.ToInches(x);
    const float yIn = ctx.ToInches(y);
    DeviceRect area;
    switch (ctx.undo.kind) {
        case kHeldLine:
            area = AppendLine(ctx, ctx.undo.held, xIn, yIn);
            break;
        case kHeldSymbol:
            area = AppendSymbol(ctx, ctx.undo.held, xIn, yIn);
            break;
        default: {
            // Its top-left corner at the point, its size kept.
            const Rule& held = ctx.undo.held.rules[0];
            // The fields run top, bottom, left, right, selected. A held rule from 1 to 5 across
            // and 2 to 2.5 down, pasted at x = 3, y = 4, gets top 4, bottom 4.5, left 3 and right
            // 7.
            area = AppendRule(
                ctx, ctx.undo.held,
                {yIn, yIn + (held.bottom - held.top), xIn, xIn + (held.right - held.left), 0});
            break;
        }
    }
    ctx.undo.operation = kUndoPaste;
    return area;
}

DeviceRect UndoCut(EditorContext& ctx) { return PutBack(ctx, ctx.undo.held, ctx.undo.kind); }

DeviceRect UndoDelete(EditorContext& ctx) {
    return PutBack(ctx, ctx.undo.deleted, ctx.undo.deletedKind);
}

// Takes off the last element of the list, since a paste appends there. The kind still names the
// right list, because a later cut or copy would have changed the operation as well. An empty list
// yields an empty rectangle.
DeviceRect UndoPaste(EditorContext& ctx) {
    ctx.undo.undoable = false;
    Sign& s = ctx.sign;
    ShellState& shell = ctx.shell;
    switch (ctx.undo.kind) {
        case kHeldLine: {
            const int n = LineCount(s) - 1;
            if (n < 0) break;
            shell.curEditLine = static_cast<int16_t>(n);
            CreateTextButtons(ctx);
            // Measured before the frame is cleared, as LineArea reads it. With three lines n is 2,
            // so numLines drops to 2 and curEditLine to 1; removing the only line leaves
            // curEditLine at -1.
            const DeviceRect area = LineArea(ctx, n);
            s.numLines = static_cast<int16_t>(n);
            ctx.selection.ButtonRect[n] = {};
            shell.curEditLine = static_cast<int16_t>(n - 1);
            return area;
        }
        case kHeldSymbol: {
            const int n = SymbolCount(s) - 1;
            if (n < 0) break;
            shell.curEditSymbol = static_cast<int16_t>(n);
            CreateSymbolButtons(ctx);
            const DeviceRect area = SymbolArea(ctx, n);
            s.numSymbols = static_cast<int16_t>(n);
            ctx.selection.SymbolRect[n] = {};
            shell.curEditSymbol = static_cast<int16_t>(n - 1);
            return area;
        }
        default: {
            const int n = RuleCount(s) - 1;
            if (n < 0) break;
            shell.curEditRule = static_cast<int16_t>(n);
            // Lowering the count leaves the rule's record in its slot, so its edges can still be
            // read for the area; no frame has to be rebuilt first.
            s.numRules = static_cast<int16_t>(n);
            s.rules[n].selected = 0;
            return RuleArea(ctx, s.rules[n]);
        }
    }
    return {0, 0, 0, 0};
}

}  // namespace placardo
