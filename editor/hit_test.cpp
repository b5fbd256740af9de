#include "editor/hit_test.h"

#include "editor/editor_context.h"
#include "model/sign_check.h"

namespace placardo {
namespace {

bool Inside(int x, int y, int left, int top, int right, int bottom) {
    return left < x && x < right && top < y && y < bottom;
}

void Grip(EditorContext& ctx, int focus, int x, int y, int left, int top, float anchorX,
          float anchorY) {
    DrawAreaState& a = ctx.area;
    a.curFocus = static_cast<int16_t>(focus);
    a.xInc = static_cast<int16_t>(x - left);
    a.yInc = static_cast<int16_t>(y - top);
    a.xBase = ctx.ToInches(x) - anchorX;
    a.yBase = ctx.ToInches(y) - anchorY;
}

}  // namespace

int GetButtonRect(EditorContext& ctx, int x, int y) {
    for (ElementFrame& f : ctx.selection.ButtonRect) f.selected = 0;
    for (int i = 0; i < kMaxLines; ++i) {
        ElementFrame& f = ctx.selection.ButtonRect[i];
        if (!Inside(x, y, f.left, f.top, f.right, f.bottom)) continue;
        f.selected = 1;
        Grip(ctx, i, x, y, f.left, f.top, ctx.sign.lineMargin[i], ctx.sign.lineBaseline[i]);
        return i;
    }
    return kMaxLines;
}

int GetSymbolRect(EditorContext& ctx, int x, int y) {
    for (ElementFrame& f : ctx.selection.SymbolRect) f.selected = 0;
    for (int i = 0; i < kMaxSymbols; ++i) {
        ElementFrame& f = ctx.selection.SymbolRect[i];
        if (!Inside(x, y, f.left, f.top, f.right, f.bottom)) continue;
        f.selected = 1;
        Grip(ctx, 30 + i, x, y, f.left, f.top, ctx.sign.symbolMargin[i],
             ctx.sign.symbolBaseline[i]);
        return i;
    }
    return kMaxSymbols;
}

int GetRuleRect(EditorContext& ctx, int x, int y) {
    for (Rule& r : ctx.sign.rules) r.selected = 0;
    for (int i = 0; i < RuleCount(ctx.sign); ++i) {
        Rule& r = ctx.sign.rules[i];
        const int left = ctx.ToPixels(r.left);
        const int top = ctx.ToPixels(r.top);
        if (!Inside(x, y, left, top, ctx.ToPixels(r.right), ctx.ToPixels(r.bottom))) continue;
        r.selected = 1;
        Grip(ctx, 40 + i, x, y, left, top, r.left, r.top);
        return i;
    }
    return kMaxRules;
}

}  // namespace placardo
