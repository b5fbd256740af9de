// A template loaded as a custom format: only one made for the part of the sign being edited,
// else the sign stays as it was.

#include <string>

#include "batch/dialogs/batch_dialogs.h"
#include "editor/batch_commands.h"
#include "editor/commands.h"
#include "editor/draw_area.h"
#include "editor/editor_context.h"
#include "editor/gallery.h"
#include "editor/main_frame.h"
#include "editor/menu_states.h"
#include "editor/selection.h"
#include "model/parts.h"
#include "resources/command_ids.h"
#include "translations/ui_language.h"

namespace placardo {
namespace {

std::string PartLabel(const EditorContext& ctx, int part) {
    if (!PartKnown(part))
        return WithArg(Translated("Placardo", " an unknown part (%1)"), std::to_string(part));
    return PartSizeText(part, ctx.shell.IsInch != 0);
}

}  // namespace

void RunCustom(EditorContext& ctx, int id) {
    (void)id;
    KillControl(ctx);
    FileDialogHost host = BatchDialogHost(ctx);
    const int read = AccessTemplete(host, ctx.tempSign, 1);
    if (read && ctx.tempSign.part == ctx.shell.partSelect) {
        NoteRecentFile(ctx, ctx.batch.templateFileInfo);
        OpenPart(ctx, ctx.sign.part);
        ctx.sign = ctx.tempSign;
        // The selection the loaded sign shows, now, for the history's step; the deferred command
        // lays the frames out again on the area as it is then.
        ReCreateButtons(ctx);
        ctx.shell.timerCommand = cmd::kCustomLoaded;
        ctx.windows.hWndMainFrame->SetTimer(kDeferredTimer, kDeferredDelayMs);
        return;
    }
    if (read) {
        ShowBox(ctx,
                {Translated("Placardo",
                            "Could not load format\nThe selected format was created for part:") +
                     PartLabel(ctx, ctx.tempSign.part),
                 Translated("Placardo", "Error"), BoxIcon::Information, BoxButtons::Ok});
    }
    // The sign as it was, on a fresh draw area.
    ApplyMenuState(ctx, MenuState::FormatChosen);
    ctx.tempSign = ctx.sign;
    OpenPart(ctx, ctx.sign.part);
    ctx.sign = ctx.tempSign;
    ctx.windows.hWndMainFrame->Invalidate();
    ReCreateButtons(ctx);
}

void RunCustomLoaded(EditorContext& ctx, int id) {
    (void)id;
    ReCreateButtons(ctx);
    ctx.shell.isShowControl = false;
    ctx.windows.hWndMainFrame->Invalidate();
    // The size label on the main window is written by the draw area's paint, done before now.
    if (DrawArea* area = ctx.windows.hWndDrawArea) area->Invalidate();
}

}  // namespace placardo
