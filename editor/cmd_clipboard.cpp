// The Edit menu's clipboard: Cut, Copy, Paste (placed by the next release in the draw area) and
// UnDo of the last cut or paste.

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

// Sent without a selection (the menu offers Cut only with one), the command changes nothing, so
// UnDo cannot bring back an element this command did not take.
void RunCut(EditorContext& ctx, int id) {
    (void)id;
    DrawArea* area = ctx.windows.hWndDrawArea;
    if (!area || !AnySelected(ctx)) return;
    CutText(ctx);
    ApplyMenuState(ctx, MenuState::Cut);
    ctx.undo.undoable = true;
    area->Invalidate();
}

void RunCopy(EditorContext& ctx, int id) {
    (void)id;
    if (!AnySelected(ctx)) return;
    ApplyMenuState(ctx, MenuState::Copied);
    ctx.undo.undoable = true;
    CopyElement(ctx);
}

// The draw area takes every mouse message until the release places the element, or Escape.
void RunPaste(EditorContext& ctx, int id) {
    (void)id;
    DrawArea* area = ctx.windows.hWndDrawArea;
    if (!area) return;
    ctx.shell.isCopying = true;
    area->SetCapture();
    // Escape, which cancels the placement, must reach the area too.
    area->setFocus();
    ShowCursor(CursorShape::Hand);
}

void RunUndo(EditorContext& ctx, int id) {
    (void)id;
    UndoBlock& undo = ctx.undo;
    if (!undo.undoable) return;
    DeviceRect changed = {0, 0, 0, 0};
    if (undo.operation == kUndoCut) changed = UndoCut(ctx);
    if (undo.operation == kUndoPaste) changed = UndoPaste(ctx);
    if (DrawArea* area = ctx.windows.hWndDrawArea) {
        ShowCursor(CursorShape::Wait);
        area->SetCapture();
        if (undo.kind == kHeldRule)
            area->Invalidate();
        else
            area->Invalidate(changed);
        area->UpdateWindow();
        ShowCursor(CursorShape::Arrow);
        area->ReleaseCapture();
    }
    ApplyMenuState(ctx, MenuState::Undone);
    undo.undoable = false;
}

}  // namespace placardo
