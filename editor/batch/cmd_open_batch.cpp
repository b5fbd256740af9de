// The second half of opening a batch, run from the timer once the batch file is in the working
// file: its first sign becomes the working sign on a fresh draw area.

#include "batch/record_store.h"
#include "editor/batch_commands.h"
#include "editor/commands.h"
#include "editor/editor_context.h"
#include "editor/menu_states.h"
#include "editor/selection.h"
#include "model/sign_check.h"
#include "platform/quoted.h"
#include "resources/command_ids.h"
#include "translations/ui_language.h"

namespace placardo {

void RunOpenBatchDeferred(EditorContext& ctx, int id) {
    (void)id;
    ShellState& shell = ctx.shell;
    shell.batchMode = BatchMode::Open;
    std::string error;
    const ReadResult r = ReadSign(ctx.batch.workFilePath, ctx.tempSign, 0, error);
    if (r == ReadResult::Failed) ShowFileError(ctx, error);
    // A sign on a part this computer lacks is never shown on another's layout, where the next
    // Save would store it so: the batch is not opened.
    if (r == ReadResult::Read && !MissingPart(ctx.tempSign).empty()) {
        ShowFileError(
            ctx, WithArg(Translated("Placardo", "The batch cannot be opened: its first sign's %1."),
                         MissingPart(ctx.tempSign)));
        return DropBatch(ctx);
    }
    if (r != ReadResult::Read) {
        // Nothing to show: the batch opens on a fresh sign of the part chosen last, which
        // becomes its first sign with "&Next" or "&Save".
        if (r == ReadResult::NoRecord)
            ShowBox(ctx,
                    {WithArg(Translated("Placardo", "%1 holds no signs; it opens with a new sign."),
                             Quoted(ctx.batch.batchFileInfo)),
                     Translated("Placardo", "Message"), BoxIcon::Information, BoxButtons::Ok});
        OpenPart(ctx, shell.partSelect);
    } else {
        OpenPart(ctx, PartOf(ctx.tempSign));
        ctx.sign = ctx.tempSign;
    }
    ReCreateButtons(ctx);
    ApplyMenuState(ctx, MenuState::BatchOpened);
    if (r != ReadResult::Failed) NoteRecentFile(ctx, ctx.batch.batchFileInfo);
}

}  // namespace placardo
