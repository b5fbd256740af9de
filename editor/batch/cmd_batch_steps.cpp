// Moving through a batch in its working file: next, previous, a new sign, delete, save, close,
// and the batch made from a text or CSV file. Every store failure is shown with its path and
// reason, and the command stops there, so nothing is reported done that was not.

#include "batch/batch_store.h"
#include "batch/dialogs/csv_dialog.h"
#include "batch/dialogs/encoding_dialog.h"
#include "batch/record_store.h"
#include "batch/text_file.h"
#include "editor/batch_commands.h"
#include "editor/commands.h"
#include "editor/draw_area.h"
#include "editor/editor_context.h"
#include "editor/main_frame.h"
#include "editor/menu_states.h"
#include "editor/selection.h"
#include "editor/sign_windows.h"
#include "model/line_code.h"
#include "model/sign_check.h"
#include "platform/quoted.h"
#include "print/line_fit.h"
#include "resources/command_ids.h"
#include "translations/ui_language.h"

namespace placardo {
namespace {

void NoMoreSigns(EditorContext& ctx) {
    ShowBox(ctx, {Translated("Placardo", "No more signs!"), Translated("Placardo", "Message"),
                  BoxIcon::Stop, BoxButtons::Ok});
}

// Reads record index into sign; NoRecord is no failure, a failed read is shown.
ReadResult Read(EditorContext& ctx, Sign& sign, SignIndex index) {
    std::string error;
    ReadResult r = ReadSign(ctx.batch.workFilePath, sign, index, error);
    // Never shown on another part's layout, where a Save would store it so.
    if (r == ReadResult::Read && !MissingPart(sign).empty()) {
        error = WithArg(WithArg(Translated("Placardo", "Sign %1 of the batch cannot be shown: %2."),
                                std::to_string(index + 1)),
                        MissingPart(sign));
        r = ReadResult::Failed;
    }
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
    if (ctx.shell.batchMode == BatchMode::TextFile) return false;
    std::string error;
    const std::string& path = ctx.batch.workFilePath;
    if (ctx.shell.batchMode == BatchMode::Typed)
        return Checked(ctx, WriteSign(path, ctx.sign, error), error);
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
    if (shell.batchMode == BatchMode::Typed) {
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

// Another editor's or program's work in the batch file is replaced only when the user says so.
bool MayReplace(EditorContext& ctx) {
    if (!ChangedOnDisk(ctx.batch)) return true;
    const BoxRequest question{WithArg(Translated("Placardo",
                                                 "%1 has changed on disk since it was opened. "
                                                 "Replace it with the batch in this editor?"),
                                      Quoted(ctx.batch.batchFileInfo)),
                              Translated("Placardo", "Message"), BoxIcon::Question,
                              BoxButtons::YesNo, true};
    return ShowBox(ctx, question) == BoxAnswer::Yes;
}

// What storing the sign on screen replaces in the working file, put back when a save is
// cancelled: a typed batch grows by the sign, an opened one has the sign over its record.
class StoredSign {
public:
    explicit StoredSign(EditorContext& ctx) : ctx_(ctx) {
        std::string ignored;
        const std::string& path = ctx.batch.workFilePath;
        count_ = RecordCount(path, ignored);
        if (ctx.shell.batchMode == BatchMode::Open &&
            ReadSign(path, replaced_, ctx.shell.curSign, ignored) == ReadResult::Read)
            hadRecord_ = true;
    }

    void PutBack() {
        std::string error;
        const std::string& path = ctx_.batch.workFilePath;
        const bool ok = hadRecord_ ? WriteISign(path, replaced_, ctx_.shell.curSign, error)
                                   : count_ < 0 || TruncateRecords(path, count_, error);
        Checked(ctx_, ok, error);
    }

private:
    EditorContext& ctx_;
    SignIndex count_ = -1;
    bool hadRecord_ = false;
    Sign replaced_ = EmptySign();
};

bool SaveBatch(EditorContext& ctx) {
    // Before "&Create Batch" the batch is saved as it is: without signs.
    const bool design = ctx.shell.batchMode == BatchMode::TextFile;
    StoredSign before(ctx);
    if (!(design || StoreCurrent(ctx))) return false;
    std::string error;
    bool saved = false;
    if (MayReplace(ctx)) {
        WorkProgress progress(
            ctx.windows.hWndMainFrame, ctx.dialogs,
            WithArg(Translated("Placardo", "Saving %1"), Quoted(ctx.batch.batchFileInfo)),
            ctx.progressDelayMs);
        saved = SaveText(ctx.batch, error, Progress(progress));
    }
    if (saved) return true;
    if (!error.empty()) return Checked(ctx, false, error);
    // Not replaced, or cancelled: the working file as it was before the command.
    if (!design) before.PutBack();
    return false;
}

bool StoreSignBeforeExit(EditorContext& ctx) {
    const BatchMode mode = ctx.shell.batchMode;
    return mode == BatchMode::Single || mode == BatchMode::TextFile || ctx.shell.isShowControl ||
           StoreCurrent(ctx);
}

void RunSaveBatch(EditorContext& ctx, int id) {
    (void)id;
    SaveBatch(ctx);
}

void RunCloseBatch(EditorContext& ctx, int id) {
    (void)id;
    const BoxAnswer answer = ShowBox(
        ctx, {Translated("Placardo", "Save Batch before closing?"),
              Translated("Placardo", "Message"), BoxIcon::Question, BoxButtons::YesNoCancel});
    if (answer == BoxAnswer::Cancel) return;
    // A batch that could not be saved stays open, so the user can save it elsewhere.
    if (answer == BoxAnswer::Yes && !SaveBatch(ctx)) return;
    DropBatch(ctx);
}

void DropBatch(EditorContext& ctx) {
    std::string error;
    if (!CloseText(ctx.batch, error)) ShowFileError(ctx, error);
    ShellState& shell = ctx.shell;
    shell.curSign = 0;
    shell.batchMode = BatchMode::Single;
    DestroySignWindows(ctx);
    RunEmptyState(ctx, cmd::kEmptyState);
    InitSign(ctx.sign, ctx.fonts.curFont);
    ClearButtonRect(ctx);
    ApplyMenuState(ctx, MenuState::BatchClosed);
}

void RunCreateBatch(EditorContext& ctx, int id) {
    (void)id;
    CsvOptions csv;
    const bool isCsv = IsCsvName(ctx.batch.textFileInfo);
    std::string error;
    ctx.batch.textEncoding.clear();
    // A design without text lines has nothing to fill from the file: the import says so.
    if (LineCount(ctx.sign) > 0) {
        FileDialogHost host = BatchDialogHost(ctx);
        // A file that is not UTF-8 may be in any character set: the user says which.
        const std::optional<bool> utf8 = IsUtf8File(ctx.batch.textFileInfo, error);
        if (!utf8) return ShowFileError(ctx, error);
        if (!*utf8 && !AskEncoding(host, ctx.batch.textFileInfo, ctx.batch.textEncoding)) return;
        csv.encoding = ctx.batch.textEncoding;
        if (isCsv && !AskCsvColumns(host, ctx.batch.textFileInfo, LineCount(ctx.sign), csv)) return;
    }
    // Lines that will not fit on paper are found now rather than at the printer.
    long signs = 0;
    long overrunning = 0;
    std::string first;
    long badCodes = 0;
    std::string firstCode;
    const SignCheck check = [&](const Sign& s) {
        ++signs;
        const std::vector<std::string> codes = LineCodeWarnings(s);
        if (!codes.empty() && badCodes++ == 0)
            firstCode =
                WithArg(WithArg(Translated("Placardo", "sign %1, %2"), std::to_string(signs)),
                        codes.front());
        const std::vector<LineOverrun> overruns = FindOverruns(s);
        if (overruns.empty()) return;
        if (overrunning++ == 0) first = OverrunMessage(signs, s, overruns.front());
    };
    const Sign designed = ctx.sign;
    std::optional<CreatedBatch> created;
    {
        WorkProgress progress(
            ctx.windows.hWndMainFrame, ctx.dialogs,
            WithArg(Translated("Placardo", "Reading %1"), Quoted(ctx.batch.textFileInfo)),
            ctx.progressDelayMs);
        created = CreateBatch(ctx.batch, ctx.sign, isCsv ? &csv : nullptr, check, error,
                              Progress(progress));
    }
    if (!created) {
        ctx.sign = designed;
        if (!error.empty()) ShowFileError(ctx, error);  // none when the user cancelled
        return;
    }
    std::string warning = created->warning;
    const int count = static_cast<int>(overrunning);
    const int codeCount = static_cast<int>(badCodes);
    if (overrunning > 0)
        warning +=
            (warning.empty() ? "" : "; ") +
            WithArg(Translated("Placardo",
                               "%n signs have lines that run past the insert as printed, the "
                               "first: %1",
                               "%n sign has a line that runs past the insert as printed, the "
                               "first: %1",
                               count),
                    first);
    if (badCodes > 0)
        warning +=
            (warning.empty() ? "" : "; ") +
            WithArg(Translated("Placardo", "%n signs have codes that will not scan, the first: %1",
                               "%n sign has a code that will not scan, the first: %1", codeCount),
                    firstCode);
    if (!warning.empty())
        ShowBox(ctx, {warning + ".", Translated("Placardo", "Message"), BoxIcon::Information,
                      BoxButtons::Ok});
    ctx.shell.batchMode = BatchMode::Open;
    DestroySignWindows(ctx);
    Read(ctx, ctx.tempSign, 0);
    OpenPart(ctx, ctx.shell.partSelect);
    ctx.sign = ctx.tempSign;
    ReCreateButtons(ctx);
    ApplyMenuState(ctx, MenuState::FormatOff);
    if (MainFrame* main = ctx.windows.hWndMainFrame) main->Invalidate();
}

}  // namespace placardo
