/*
 * Moves elements of the sign in two ways: DragTo puts the one in curFocus at the mouse point, and
 * NudgeSelected shifts the selected ones by a step. Both change the record in inches and, for
 * lines and symbols, also the pixel frame kept in the selection, so the two must move together.
 * DragTo reports small areas for the caller to repaint, while NudgeSelected just says whether
 * anything moved. A drag needs curFocus and the grab offsets in ctx.area set beforehand: xBase and
 * yBase in inches for the record, xInc and yInc in pixels for the frame.
 */
#include "editor/drag.h"

#include "editor/editor_context.h"
#include "model/device_units.h"
#include "model/parts.h"
#include "model/sign.h"
#include "model/sign_check.h"

namespace placardo {
namespace {

int16_t Word(int v) { return static_cast<int16_t>(TruncToDevice(v)); }

// Moves a frame to the mouse, keeping its width and height in pixels.
void MoveFrame(EditorContext& ctx, ElementFrame& f, int x, int y) {
    // Measured before left and top are overwritten. A frame from 100 to 160 with the mouse at 230
    // and xInc 10 goes to 220 and 280.
    const int width = f.right - f.left;
    const int height = f.bottom - f.top;
    f.left = Word(x - ctx.area.xInc);
    f.top = Word(y - ctx.area.yInc);
    f.right = Word(f.left + width);
    f.bottom = Word(f.top + height);
}

// Room for the letters above and below the baseline of a line of its size.
DeviceRect LineArea(const EditorContext& ctx, int line) {
    const Sign& s = ctx.sign;
    const ElementFrame& f = ctx.selection.ButtonRect[line];
    // The sides come from the frame but top and bottom from the record, so the new area is right
    // only once both have moved. A baseline of 4 with size 1 covers 3 to 4.5 inches, plus a few
    // pixels around.
    return {f.left - 5, ctx.ToPixels(s.lineBaseline[line] - s.lineSize[line]) - 10, f.right + 5,
            ctx.ToPixels(s.lineBaseline[line] + s.lineSize[line] / 2.0f) + 5};
}

void SymbolCorners(const ElementFrame& f, std::vector<DeviceRect>& out) {
    // Two squares of 7 by 7 pixels, at the top left and bottom right corners, each reaching 6
    // pixels outside the frame.
    out.push_back({f.left - 6, f.top - 6, f.left + 1, f.top + 1});
    out.push_back({f.right - 1, f.bottom - 1, f.right + 6, f.bottom + 6});
}

DeviceRect RuleArea(const EditorContext& ctx, const Rule& r) {
    // The 7 extra pixels on each side take in marks drawn just outside the rule.
    return {ctx.ToPixels(r.left) - 7, ctx.ToPixels(r.top) - 7, ctx.ToPixels(r.right) + 7,
            ctx.ToPixels(r.bottom) + 7};
}

// Moves the position (x, y) by (dx, dy) when it stays on the sign, and the frame with it.
bool Nudge(EditorContext& ctx, float& x, float& y, float dx, float dy, ElementFrame* frame) {
    const int part = PartOf(ctx.sign);
    const float newX = x + dx;
    const float newY = y + dy;
    // Both directions are tested together: a step that leaves the sign in one of them moves the
    // element in neither. A position exactly on an edge still counts as on the sign.
    if (newX < 0.0f || newX > PartWidth(part) || newY < 0.0f || newY > PartHeight(part))
        return false;
    if (frame) {
        // The frame moves by the difference of two converted positions, not by the converted step,
        // so small steps add up. At 50 pixels to the inch a step of 0.01 is half a pixel, and two
        // of them move the frame by one.
        const int moveX = ctx.ToPixels(newX) - ctx.ToPixels(x);
        const int moveY = ctx.ToPixels(newY) - ctx.ToPixels(y);
        frame->left = Word(frame->left + moveX);
        frame->right = Word(frame->right + moveX);
        frame->top = Word(frame->top + moveY);
        frame->bottom = Word(frame->bottom + moveY);
    }
    // Written last, since the pixel differences above need the old position.
    x = newX;
    y = newY;
    return true;
}

}  // namespace

std::vector<DeviceRect> DragTo(EditorContext& ctx, int x, int y) {
    std::vector<DeviceRect> areas;
    const int focus = ctx.area.curFocus;
    Sign& s = ctx.sign;
    const float xIn = ctx.ToInches(x) - ctx.area.xBase;
    const float yIn = ctx.ToInches(y) - ctx.area.yBase;
    if (focus >= 0 && focus < kMaxLines) {
        // The area is taken before and after the move, so that both the old place and the new one
        // are repainted.
        areas.push_back(LineArea(ctx, focus));
        s.lineMargin[focus] = xIn;
        s.lineBaseline[focus] = yIn;
        MoveFrame(ctx, ctx.selection.ButtonRect[focus], x, y);
        areas.push_back(LineArea(ctx, focus));
    } else if (focus >= kSymbolFocus && focus < kSymbolFocus + kMaxSymbols) {
        ElementFrame& f = ctx.selection.SymbolRect[focus - kSymbolFocus];
        std::vector<DeviceRect> old;
        // The old corners are saved before MoveFrame overwrites the frame they are worked out
        // from.
        SymbolCorners(f, old);
        s.symbolMargin[focus - kSymbolFocus] = xIn;
        s.symbolBaseline[focus - kSymbolFocus] = yIn;
        MoveFrame(ctx, f, x, y);
        // The picture stays where it was; only its corner marks follow.
        SymbolCorners(f, areas);
        areas.insert(areas.end(), old.begin(), old.end());
    } else if (focus >= kRuleFocus && focus < kRuleFocus + kMaxRules) {
        Rule& r = s.rules[focus - kRuleFocus];
        areas.push_back(RuleArea(ctx, r));
        // Taken in inches before left and top change: a rule from 1 to 4 dragged to 2 ends at 5.
        const float width = r.right - r.left;
        const float height = r.bottom - r.top;
        r.left = xIn;
        r.top = yIn;
        r.right = r.left + width;
        r.bottom = r.top + height;
        areas.push_back(RuleArea(ctx, r));
    }
    return areas;
}

bool NudgeSelected(EditorContext& ctx, float dx, float dy) {
    Sign& s = ctx.sign;
    bool moved = false;
    for (int i = 0; i < LineCount(s); ++i) {
        ElementFrame& f = ctx.selection.ButtonRect[i];
        // The |= calls Nudge for each selected line; a short-circuiting || would stop moving them
        // after the first success. Each element is judged on its own, so one held back at the edge
        // does not hold the others.
        if (f.selected) moved |= Nudge(ctx, s.lineMargin[i], s.lineBaseline[i], dx, dy, &f);
    }
    for (int i = 0; i < SymbolCount(s); ++i) {
        ElementFrame& f = ctx.selection.SymbolRect[i];
        if (f.selected) moved |= Nudge(ctx, s.symbolMargin[i], s.symbolBaseline[i], dx, dy, &f);
    }
    for (int i = 0; i < RuleCount(s); ++i) {
        Rule& r = s.rules[i];
        // Nudge changes left and top in place, so the old values are kept to carry right and
        // bottom along by the same amount. A rule is held in inches alone, hence the null frame.
        const float left = r.left;
        const float top = r.top;
        if (!r.selected || !Nudge(ctx, r.left, r.top, dx, dy, nullptr)) continue;
        r.right += r.left - left;
        r.bottom += r.top - top;
        moved = true;
    }
    return moved;
}

}  // namespace placardo
