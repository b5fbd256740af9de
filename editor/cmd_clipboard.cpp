// The Edit menu's clipboard: Cut, Copy and Paste (placed by the next release in the draw area).

#include "editor/clipboard.h"
#include "editor/commands.h"
#include "editor/draw_area.h"
#include "editor/editor_context.h"
#include "editor/menu_states.h"
#include "editor/selection.h"
#include "platform/cursor.h"

namespace placardo {
namespace {

bool AnySelected(const EditorContext& ctx) {
    return GetCurButton(ctx) >= 0 || GetCurSymbol(ctx) >= 0 || GetCurRule(ctx) >= 0;
}

}  // namespace

// Sent without a selection (the menu offers Cut only with one), the command changes nothing and
// makes no step of the history.
void RunCut(EditorContext& ctx, int id) {
    (void)id;
    DrawArea* area = ctx.windows.hWndDrawArea;
    if (!area || !AnySelected(ctx)) return;
    CutText(ctx);
    area->Invalidate();
}

void RunCopy(EditorContext& ctx, int id) {
    (void)id;
    if (!AnySelected(ctx)) return;
    ApplyMenuState(ctx, MenuState::Copied);
    CopyElement(ctx);
}

// The draw area takes every mouse message until the release places the element, or Escape.
void RunPaste(EditorContext& ctx, int id) {
    (void)id;
    DrawArea* area = ctx.windows.hWndDrawArea;
    if (!area) return;
    ctx.shell.isCopying = 1;
    area->SetCapture();
    // Escape, which cancels the placement, must reach the area too.
    area->setFocus();
    ShowCursor(CursorShape::Hand);
}

}  // namespace placardo
