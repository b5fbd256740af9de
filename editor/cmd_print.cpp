// Print, Page Alignment and Print Batch: the print jobs and the margins'
// correction.

#include "batch/batch_store.h"
#include "batch/dialogs/batch_dialogs.h"
#include "batch/record_store.h"
#include "editor/batch/batch_commands.h"
#include "editor/commands.h"
#include "editor/draw_area.h"
#include "editor/editor_context.h"
#include "editor/main_frame.h"
#include "editor/selection.h"
#include "print/dialogs/page_setup_dialog.h"
#include "print/dialogs/print_flow.h"

namespace placardo {
namespace {

PrintHost PrintHostOf(EditorContext& ctx) {
    return {ctx.dialogs, ctx.boxes, ctx.windows.hWndMainFrame, ctx.settingsFile, ctx.colors};
}

}  // namespace

void RunPrint(EditorContext& ctx, int id) {
    (void)id;
    PrintSingleSign(PrintHostOf(ctx), ctx.sign);
}

void RunPageAlignment(EditorContext& ctx, int id) {
    (void)id;
    RunPageSetUpDialog(ctx.dialogs, ctx.boxes, ctx.windows.hWndMainFrame, ctx.settingsFile,
                       ctx.shell.IsInch == 1, ctx.shell.globalScale);
}

// The chosen batch goes through the working file; the working sign ends as its last sign.
void RunPrintBatch(EditorContext& ctx, int id) {
    (void)id;
    if (!HaveWorkingFile(ctx)) return;
    FileDialogHost host = BatchDialogHost(ctx);
    if (!GetBatchName(host)) return;
    std::string readError;
    const ReadSignFn read = [&ctx, &readError](int index, Sign& sign) {
        return readError.empty() &&
               ReadSign(ctx.batch.workFilePath, sign, index, readError) == ReadResult::Read;
    };
    PrintBatchSigns(PrintHostOf(ctx), read, ctx.sign);
    if (!readError.empty()) ShowFileError(ctx, readError);
    std::string error;
    if (!CloseText(ctx.batch, error)) ShowFileError(ctx, error);
    ClearButtonRect(ctx);
    ReCreateButtons(ctx);
    if (DrawArea* area = ctx.windows.hWndDrawArea) area->Invalidate();
}

}  // namespace placardo
