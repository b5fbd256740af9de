// Moving through a batch in its working file: next, previous, a new sign, delete, save, close,
// and the batch made from a text file. Every store failure is shown with its path and reason,
// and the command stops there, so nothing is reported done that was not.

#include "batch/batch_store.h"
#include "batch/record_store.h"
#include "editor/batch/batch_commands.h"
#include "editor/commands.h"
#include "editor/draw_area.h"
#include "editor/editor_context.h"
#include "editor/main_frame.h"
#include "editor/menu_states.h"
#include "editor/selection.h"
#include "editor/sign_windows.h"
#include "resources/command_ids.h"

namespace placardo {
namespace {

void NoMoreSigns(EditorContext& ctx) {
    ShowBox(ctx, {"No more signs!", "Message", BoxIcon::Stop, BoxButtons::Ok});
}

// Reads record index into sign; NoRecord is no failure, a failed read is shown.
ReadResult Read(EditorContext& ctx, Sign& sign, int index) {
    std::string error;
    const ReadResult r = ReadSign(ctx.batch.workFilePath, sign, index, error);
    if (r == ReadResult::Failed) ShowFileError(ctx, error);
    return r;
}

bool Checked(EditorContext& ctx, bool ok, const std::string& error) {
    if (!ok) ShowFileError(ctx, error);
    return ok;
}

// The working sign in its place: appended while a batch is typed, else over its record. The
// design of a batch from a text file is none of its signs: it is refused.
bool StoreCurrent(EditorContext& ctx) {
    if (ctx.shell.batchMode == 2) return false;
    std::string error;
    const std::string& path = ctx.batch.workFilePath;
    if (ctx.shell.batchMode == 1) return Checked(ctx, WriteSign(path, ctx.sign, error), error);
    return Checked(ctx, WriteISign(path, ctx.sign, ctx.shell.curSign, error), error);
}

void ShowSignAgain(EditorContext& ctx) {
    ClearButtonRect(ctx);
    ReCreateButtons(ctx);
    if (DrawArea* area = ctx.windows.hWndDrawArea) area->Invalidate();
    // The sign number drawn on the main window: "Sign #9 " in a proportional face is narrower
    // than "Sign #10", whose edges would stay.
    if (MainFrame* main = ctx.windows.hWndMainFrame) main->Invalidate();
}

}  // namespace

void RunNext(EditorContext& ctx, int id) {
    (void)id;
    ShellState& shell = ctx.shell;
    if (!StoreCurrent(ctx)) return;
    if (shell.batchMode == 1) {
        ++shell.curSign;  // the sign stays on screen as the start of the next one
    } else {
        const ReadResult r = Read(ctx, ctx.sign, shell.curSign + 1);
        if (r == ReadResult::Read) {
            ++shell.curSign;
        } else if (r == ReadResult::NoRecord) {
            NoMoreSigns(ctx);
            Read(ctx, ctx.sign, shell.curSign);
        }
    }
    ShowSignAgain(ctx);
}

void RunPrevious(EditorContext& ctx, int id) {
    (void)id;
    ShellState& shell = ctx.shell;
    if (!StoreCurrent(ctx)) return;
    if (shell.curSign <= 0) {
        NoMoreSigns(ctx);
    } else {
        --shell.curSign;
        Read(ctx, ctx.sign, shell.curSign);
    }
    ShowSignAgain(ctx);
}

void RunNewSign(EditorContext& ctx, int id) {
    (void)id;
    std::string error;
    if (!StoreCurrent(ctx) ||
        !Checked(ctx, InsertSign(ctx.batch.workFilePath, ctx.shell.curSign, error), error))
        return;
    Read(ctx, ctx.sign, ctx.shell.curSign);
    ShowSignAgain(ctx);
}

void RunDelete(EditorContext& ctx, int id) {
    (void)id;
    ShellState& shell = ctx.shell;
    std::string error;
    if (!Checked(ctx, DeleteSign(ctx.batch.workFilePath, shell.curSign, error), error)) return;
    if (Read(ctx, ctx.sign, shell.curSign) == ReadResult::NoRecord) {
        // The last sign went: the one before it, or a fresh sign when none is left.
        --shell.curSign;
        if (shell.curSign >= 0) {
            Read(ctx, ctx.sign, shell.curSign);
        } else {
            shell.curSign = 0;
            InitSign(ctx.sign, ctx.fonts.curFont);
        }
    }
    ShowSignAgain(ctx);
}

bool SaveBatch(EditorContext& ctx) {
    std::string error;
    // Before "&Create Batch" the batch is saved as it is: without signs.
    return (ctx.shell.batchMode == 2 || StoreCurrent(ctx)) &&
           Checked(ctx, SaveText(ctx.batch, error), error);
}

bool StoreSignBeforeExit(EditorContext& ctx) {
    const int16_t mode = ctx.shell.batchMode;
    return mode == 0 || mode == 2 || ctx.shell.isShowControl != 0 || StoreCurrent(ctx);
}

void RunSaveBatch(EditorContext& ctx, int id) {
    (void)id;
    SaveBatch(ctx);
}

void RunCloseBatch(EditorContext& ctx, int id) {
    (void)id;
    const BoxAnswer answer = ShowBox(
        ctx, {"Save Batch before closing?", "Message", BoxIcon::Question, BoxButtons::YesNoCancel});
    if (answer == BoxAnswer::Cancel) return;
    // A batch that could not be saved stays open, so the user can save it elsewhere.
    if (answer == BoxAnswer::Yes && !SaveBatch(ctx)) return;
    std::string error;
    if (!CloseText(ctx.batch, error)) ShowFileError(ctx, error);
    ShellState& shell = ctx.shell;
    shell.curSign = 0;
    shell.batchMode = 0;
    DestroySignWindows(ctx);
    RunEmptyState(ctx, cmd::kEmptyState);
    InitSign(ctx.sign, ctx.fonts.curFont);
    ClearButtonRect(ctx);
    ApplyMenuState(ctx, MenuState::BatchClosed);
}

void RunCreateBatch(EditorContext& ctx, int id) {
    (void)id;
    std::string error;
    const Sign designed = ctx.sign;
    const auto report = CreateBatch(ctx.batch, ctx.sign, error);
    if (!report) {
        ctx.sign = designed;
        ShowFileError(ctx, error);
        return;
    }
    const std::string warning = ImportWarning(ctx.batch.textFileInfo, *report);
    if (!warning.empty())
        ShowBox(ctx, {warning + ".", "Message", BoxIcon::Information, BoxButtons::Ok});
    ctx.shell.batchMode = 3;
    DestroySignWindows(ctx);
    Read(ctx, ctx.tempSign, 0);
    RunPart(ctx, cmd::kFirstPart + ctx.shell.partSelect);
    ctx.sign = ctx.tempSign;
    ReCreateButtons(ctx);
    ApplyMenuState(ctx, MenuState::FormatOff);
    if (MainFrame* main = ctx.windows.hWndMainFrame) main->Invalidate();
}

}  // namespace placardo
