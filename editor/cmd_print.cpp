// Print, Print Preview, Page Alignment and Print Batch: the print jobs, the sheet before it is
// printed, and the margins' correction.

#include "batch/batch_store.h"
#include "batch/dialogs/batch_dialogs.h"
#include "batch/record_file.h"
#include "batch/record_store.h"
#include "editor/batch_commands.h"
#include "editor/commands.h"
#include "editor/draw_area.h"
#include "editor/editor_context.h"
#include "editor/main_frame.h"
#include "editor/selection.h"
#include "model/sign_check.h"
#include "print/dialogs/page_setup_dialog.h"
#include "print/dialogs/print_flow.h"

namespace placardo {
namespace {

PrintHost PrintHostOf(EditorContext& ctx) {
    return {ctx.dialogs, ctx.boxes, ctx.windows.hWndMainFrame, ctx.settingsFile, ctx.colors};
}

// One reader for the whole job, the preview's sheets too: opening the file for each record took
// a fifth of an arrow sign's time. A record that cannot be read, the file cut short under the
// job, ends the job with the reader's message.
void PrintWorkingFile(EditorContext& ctx, SignIndex count) {
    std::string error;
    const auto file = RecordReader::Open(ctx.batch.workFilePath, error);
    if (!file) return ShowFileError(ctx, error);
    const ReadSignFn read = [&file](SignIndex index, Sign& sign, std::string& why) {
        return file->ReadInto(index, sign, why);
    };
    PrintBatchSigns(PrintHostOf(ctx), read, count);
}

}  // namespace

void RunPrint(EditorContext& ctx, int id) {
    (void)id;
    PrintSingleSign(PrintHostOf(ctx), ctx.sign);
}

void RunPrintPreview(EditorContext& ctx, int id) {
    (void)id;
    PreviewSingleSign(PrintHostOf(ctx), ctx.sign);
}

void RunPageAlignment(EditorContext& ctx, int id) {
    (void)id;
    const bool isInch = ctx.shell.IsInch;
    const TestSheetFn printTestSheet = [&ctx, isInch](QWidget* owner) {
        PrintHost host = PrintHostOf(ctx);
        host.owner = owner;
        PrintTestSheetOf(host, PartOf(ctx.sign), isInch);
    };
    RunPageSetUpDialog(ctx.dialogs, ctx.boxes, ctx.windows.hWndMainFrame, ctx.settingsFile, isInch,
                       ctx.shell.globalScale, printTestSheet);
}

// The chosen batch goes through the working file; the sign being edited stays as it is.
void RunPrintBatch(EditorContext& ctx, int id) {
    (void)id;
    if (!HaveWorkingFile(ctx)) return;
    FileDialogHost host = BatchDialogHost(ctx);
    if (!GetBatchName(host)) return;
    std::string countError;
    const SignIndex count = RecordCount(ctx.batch.workFilePath, countError);
    if (count > 0) PrintWorkingFile(ctx, count);
    if (!countError.empty()) ShowFileError(ctx, countError);
    std::string error;
    if (!CloseText(ctx.batch, error)) ShowFileError(ctx, error);
    ClearButtonRect(ctx);
    ReCreateButtons(ctx);
    if (DrawArea* area = ctx.windows.hWndDrawArea) area->Invalidate();
}

}  // namespace placardo
