// The standard formats: the gallery shown again, a preview chosen, and the chosen format made
// the working sign once the click that chose it has finished.

#include "editor/commands.h"
#include "editor/editor_context.h"
#include "editor/gallery.h"
#include "editor/main_frame.h"
#include "resources/command_ids.h"

namespace placardo {

void RunStandard(EditorContext& ctx, int id) {
    (void)id;
    KillControl(ctx);
    CreateControlButtons(ctx);
}

void RunFormatChosen(EditorContext& ctx, intptr_t window) {
    const int index = GetIndexByWindow(ctx, window);
    // A preview that a part command took away before its click arrived chooses nothing.
    if (index < 0) return;
    ctx.gallery.symbolSelect = static_cast<int16_t>(index);
    KillControl(ctx);
    ctx.shell.timerCommand = cmd::kPaintFormat;
    ctx.windows.hWndMainFrame->SetTimer(kDeferredTimer, kDeferredDelayMs);
}

void RunPaintFormat(EditorContext& ctx, int id) {
    (void)id;
    PaintDefaultSign(ctx);
    ctx.shell.isShowControl = false;
    ctx.windows.hWndMainFrame->Invalidate();
}

}  // namespace placardo
