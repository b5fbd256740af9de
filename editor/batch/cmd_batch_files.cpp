// The commands that choose files: a new batch, opening one, saving it under a new name, and
// saving the working sign as a template.

#include "batch/batch_store.h"
#include "batch/dialogs/batch_dialogs.h"
#include "editor/batch_commands.h"
#include "editor/commands.h"
#include "editor/editor_context.h"
#include "editor/editor_dialogs.h"
#include "editor/main_frame.h"
#include "editor/menu_states.h"
#include "editor/selection.h"
#include "editor/sign_windows.h"
#include "resources/command_ids.h"

namespace placardo {

FileDialogHost BatchDialogHost(EditorContext& ctx) {
    return {ctx.windows.hWndMainFrame, ctx.dialogs, ctx.boxes, ctx.batch, ctx.progressDelayMs};
}

// The mode is set first because NewBatch is given it; it goes back to Single when there is no
// working file, NewBatch fails or the part dialog is cancelled.
void RunNewBatch(EditorContext& ctx, int id) {
    (void)id;
    ShellState& shell = ctx.shell;
    ClearButtonRect(ctx);
    DestroySignWindows(ctx);
    RunEmptyState(ctx, cmd::kEmptyState);
    shell.curSign = 0;
    shell.batchMode = BatchMode::Typed;
    ApplyMenuState(ctx, MenuState::FormatOff);
    FileDialogHost host = BatchDialogHost(ctx);
    if (!HaveWorkingFile(ctx) || !NewBatch(host, shell.batchMode)) {
        shell.batchMode = BatchMode::Single;
        return;
    }
    if (RunTextPartDialog(ctx, ctx.windows.hWndMainFrame)) {
        shell.curPart = -1;  // a new batch starts from the gallery, whatever the part
        ApplyMenuState(ctx, MenuState::FormatOn);
        OpenPart(ctx, shell.partSelect);
        ApplyMenuState(ctx, MenuState::NewBatch);
    } else {
        // NewBatch has already succeeded here, so its batch is closed again; a failed close is
        // shown, but the mode still returns to Single.
        std::string error;
        if (!CloseText(ctx.batch, error)) ShowFileError(ctx, error);
        shell.batchMode = BatchMode::Single;
        RunEmptyState(ctx, cmd::kEmptyState);
    }
}

// The first half of opening: the timer starts only once the file step succeeds, and OpenNamedFile
// takes a running timer as success. The mode stays Single until RunOpenBatchDeferred sets it to
// Open. With chosen true, batchFileInfo already holds the name.
void StartOpenBatch(EditorContext& ctx, bool chosen) {
    ShellState& shell = ctx.shell;
    ClearButtonRect(ctx);
    shell.curSign = 0;
    shell.batchMode = BatchMode::Single;
    shell.timerCommand = cmd::kOpenBatchDeferred;
    shell.isOpen = true;
    FileDialogHost host = BatchDialogHost(ctx);
    if (!HaveWorkingFile(ctx)) return;
    if (chosen ? OpenBatchFile(host) : GetBatchName(host))
        ctx.windows.hWndMainFrame->SetTimer(kDeferredTimer, kDeferredDelayMs);
}

void RunOpenBatch(EditorContext& ctx, int id) {
    (void)id;
    StartOpenBatch(ctx, false);
}

void RunSaveTemplate(EditorContext& ctx, int id) {
    (void)id;
    FileDialogHost host = BatchDialogHost(ctx);
    // The 0 saves the sign; RunCustom passes 1 to load one.
    AccessTemplete(host, ctx.sign, 0);
}

void RunSaveBatchAs(EditorContext& ctx, int id) {
    (void)id;
    FileDialogHost host = BatchDialogHost(ctx);
    // The save runs as its own command, and only after a name was accepted, so a cancelled dialog
    // writes nothing.
    if (SaveBatchAsName(host)) ctx.windows.hWndMainFrame->SendCommand(cmd::kSaveBatch);
}

}  // namespace placardo
