#include "editor/hit_test.h"

#include "editor/editor_context.h"
#include "model/sign_check.h"

namespace placardo {
namespace {

// The borders do not count, so an empty frame, such as an unused slot of zeros, is never hit.
bool Inside(int x, int y, int left, int top, int right, int bottom) {
    return left < x && x < right && top < y && y < bottom;
}

void Grip(EditorContext& ctx, int focus, int x, int y, int left, int top, float anchorX,
          float anchorY) {
    DrawAreaState& a = ctx.area;
    a.curFocus = static_cast<int16_t>(focus);
    a.xInc = static_cast<int16_t>(x - left);
    a.yInc = static_cast<int16_t>(y - top);
    // Subtracting this base from a later mouse position in inches gives the anchor moved by the
    // same distance.
    a.xBase = ctx.ToInches(x) - anchorX;
    a.yBase = ctx.ToInches(y) - anchorY;
}

// The first of the frames holding the point, selected and gripped; count when none is.
int HitFrames(EditorContext& ctx, ElementFrame* frames, int count, int focusBase,
              const float* anchorX, const float* anchorY, int x, int y) {
    for (int i = 0; i < count; ++i) frames[i].selected = false;
    for (int i = 0; i < count; ++i) {
        ElementFrame& f = frames[i];
        if (!Inside(x, y, f.left, f.top, f.right, f.bottom)) continue;
        f.selected = true;
        Grip(ctx, focusBase + i, x, y, f.left, f.top, anchorX[i], anchorY[i]);
        return i;
    }
    return count;
}

}  // namespace

int GetButtonRect(EditorContext& ctx, int x, int y) {
    return HitFrames(ctx, ctx.selection.ButtonRect, kMaxLines, 0, ctx.sign.lineMargin,
                     ctx.sign.lineBaseline, x, y);
}

int GetSymbolRect(EditorContext& ctx, int x, int y) {
    return HitFrames(ctx, ctx.selection.SymbolRect, kMaxSymbols, kSymbolFocus,
                     ctx.sign.symbolMargin, ctx.sign.symbolBaseline, x, y);
}

int GetRuleRect(EditorContext& ctx, int x, int y) {
    for (Rule& r : ctx.sign.rules) r.selected = 0;
    // Rules have no stored frames, so their edges are converted from inches on each call.
    for (int i = 0; i < RuleCount(ctx.sign); ++i) {
        Rule& r = ctx.sign.rules[i];
        const int left = ctx.ToPixels(r.left);
        const int top = ctx.ToPixels(r.top);
        if (!Inside(x, y, left, top, ctx.ToPixels(r.right), ctx.ToPixels(r.bottom))) continue;
        r.selected = 1;
        Grip(ctx, kRuleFocus + i, x, y, left, top, r.left, r.top);
        return i;
    }
    return kMaxRules;
}

}  // namespace placardo
