// The Edit menu's clipboard: Cut, Copy, Paste (placed by the next release in the draw area),
// Delete beside it, and UnDo of the last cut, paste or delete.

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

constexpr int kEditItems[] = {cmd::kUndo, cmd::kCut, cmd::kCopy, cmd::kPaste};

// Sent without a selection (the menu offers Cut and Delete only with one), the command changes
// nothing, so UnDo cannot bring back an element this command did not take.
void RemoveSelection(EditorContext& ctx, void (*remove)(EditorContext&)) {
    DrawArea* area = ctx.windows.hWndDrawArea;
    if (!area || !AnySelected(ctx)) return;
    remove(ctx);
    ApplyMenuState(ctx, MenuState::Cut);
    ctx.undo.undoable = true;
    area->Invalidate();
}

}  // namespace

void RunCut(EditorContext& ctx, int id) {
    (void)id;
    RemoveSelection(ctx, CutText);
}

void RunDeleteElement(EditorContext& ctx, int id) {
    (void)id;
    RemoveSelection(ctx, DeleteSelected);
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
    DrawAreaState& a = ctx.area;
    if (const Menu* menu = ctx.windows.ghMenu.get())
        for (std::size_t i = 0; i < std::size(kEditItems); ++i) {
            const Menu::Item* item = menu->Find(kEditItems[i]);
            a.editOfferedBeforePaste[i] = item && !item->grayed;
        }
    a.undoableBeforePaste = ctx.undo.undoable;
    area->SetCapture();
    // Escape, which cancels the placement, must reach the area too.
    area->setFocus();
    ShowCursor(CursorShape::Hand);
}

// The selection's marks come back with the paint, which would grey Paste as a new selection does:
// the clipboard still holds the element, so the menu is put back as it was before the paste.
void CancelPaste(EditorContext& ctx) {
    DrawArea* area = ctx.windows.hWndDrawArea;
    if (!area || !ctx.shell.isCopying) return;
    ctx.shell.isCopying = 0;
    area->ReleaseCapture();
    ShowCursor(CursorShape::Arrow);
    // The placement read-out gives way to the selection's again.
    area->Invalidate();
    area->UpdateWindow();
    const DrawAreaState& a = ctx.area;
    if (Menu* menu = ctx.windows.ghMenu.get())
        for (std::size_t i = 0; i < std::size(kEditItems); ++i)
            menu->Enable(kEditItems[i], MenuBy::Command, a.editOfferedBeforePaste[i]);
    ctx.undo.undoable = a.undoableBeforePaste;
}

void RunUndo(EditorContext& ctx, int id) {
    (void)id;
    UndoBlock& undo = ctx.undo;
    if (!undo.undoable) return;
    DeviceRect changed = {0, 0, 0, 0};
    if (undo.operation == kUndoCut) changed = UndoCut(ctx);
    if (undo.operation == kUndoPaste) changed = UndoPaste(ctx);
    if (undo.operation == kUndoDelete) changed = UndoDelete(ctx);
    if (DrawArea* area = ctx.windows.hWndDrawArea) {
        ShowCursor(CursorShape::Wait);
        area->SetCapture();
        const int16_t kind = undo.operation == kUndoDelete ? undo.deletedKind : undo.kind;
        if (kind == kHeldRule)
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
