// UnDo and Redo: the sign on screen as it was before the last step, or after the next one, with
// the selection the step left.

#include "editor/commands.h"
#include "editor/draw_area.h"
#include "editor/edit_step.h"
#include "editor/editor_context.h"
#include "editor/menu_states.h"
#include "editor/selection.h"
#include "model/parts.h"
#include "model/sign_record.h"
#include "platform/cursor.h"
#include "resources/command_ids.h"

namespace placardo {
namespace {

bool Has(SelectionMask mask, int bit) { return (mask >> bit) & 1u; }

void Select(EditorContext& ctx, SelectionMask mask) {
    for (int i = 0; i < kMaxLines; ++i) ctx.selection.ButtonRect[i].selected = Has(mask, i);
    for (int i = 0; i < kMaxSymbols; ++i)
        ctx.selection.SymbolRect[i].selected = Has(mask, kSymbolBit + i);
    for (int i = 0; i < kMaxRules; ++i) ctx.sign.rules[i].selected = Has(mask, kRuleBit + i);
    ctx.shell.curEditLine = static_cast<int16_t>(GetCurButton(ctx));
    ctx.shell.curEditSymbol = static_cast<int16_t>(GetCurSymbol(ctx));
    ctx.shell.curEditRule = static_cast<int16_t>(GetCurRule(ctx));
}

void Show(EditorContext& ctx, const SignSnapshot& state) {
    const Sign restored = DeserializeSign(state.record.data());
    // A step that chose another part: the draw area of the part it goes back to, without its
    // gallery.
    if (restored.part != ctx.sign.part && PartKnown(restored.part)) {
        ctx.shell.isOpen = 1;
        OpenPart(ctx, restored.part);
    }
    ctx.sign = restored;
    ClearButtonRect(ctx);
    ReCreateButtons(ctx);
    Select(ctx, state.selection);
    ShowHistoryInMenu(ctx);
    // As UnDo has always shown its work: the hourglass while the area repaints.
    if (DrawArea* area = ctx.windows.hWndDrawArea) {
        ShowCursor(CursorShape::Wait);
        area->SetCapture();
        area->Invalidate();
        area->UpdateWindow();
        ShowCursor(CursorShape::Arrow);
        area->ReleaseCapture();
    }
}

}  // namespace

// A drag under way ends first: its step is recorded at the release, from the sign it began on.
void RunUndo(EditorContext& ctx, int id) {
    (void)id;
    if (ctx.area.isLButtonDown) return;
    SignSnapshot state = SnapshotOf(ctx);
    if (ctx.history.Undo(state)) Show(ctx, state);
}

void RunRedo(EditorContext& ctx, int id) {
    (void)id;
    if (ctx.area.isLButtonDown) return;
    SignSnapshot state = SnapshotOf(ctx);
    if (ctx.history.Redo(state)) Show(ctx, state);
}

}  // namespace placardo
