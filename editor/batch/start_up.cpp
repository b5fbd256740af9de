// What the editor does about batch files when it starts: batches that an editor left unsaved
// are offered back, and a template or batch named on the command line is opened.

#include <QFile>
#include <QFileInfo>

#include "batch/copy_records.h"
#include "batch/dialogs/batch_dialogs.h"
#include "batch/record_file.h"
#include "batch/working_file.h"
#include "editor/batch_commands.h"
#include "editor/commands.h"
#include "editor/editor_context.h"
#include "editor/editor_dialogs.h"
#include "editor/main_frame.h"
#include "editor/menu_states.h"
#include "editor/selection.h"
#include "editor/title_screen.h"
#include "model/sign_check.h"
#include "platform/quoted.h"
#include "resources/command_ids.h"
#include "translations/ui_language.h"

namespace placardo {
namespace {

// Asks about one left-over file and acts on the answer. The file is removed only when control
// reaches the end: after No, or after Yes once the copy has succeeded. Cancel, a dismissed Save As
// dialog and a failed copy all return earlier and leave it in place, so its signs can still be
// recovered.
void Offer(EditorContext& ctx, const WorkingFile& leftOver) {
    // Whole records are counted: the integer division drops a partial one at the end, so a file
    // three and a half records long is announced as 3 signs.
    const long signs = static_cast<long>(QFile(QString::fromStdString(leftOver.path())).size() /
                                         static_cast<qint64>(kSignRecordSize));
    const std::optional<std::string> batchName = ReadBatchName(leftOver.path());
    const int count = static_cast<int>(signs);
    const BoxAnswer answer = ShowBox(
        ctx,
        {(batchName ? WithArg(WithArg(Translated("Placardo",
                                                 "An unsaved batch of %n signs for %1 was found "
                                                 "in %2, left by an editor that did not close it.",
                                                 "An unsaved batch of %n sign for %1 was found "
                                                 "in %2, left by an editor that did not close it.",
                                                 count),
                                      Quoted(*batchName)),
                              Quoted(leftOver.path()))
                    : WithArg(Translated("Placardo",
                                         "An unsaved batch of %n signs was found in %1, left by "
                                         "an editor that did not close it.",
                                         "An unsaved batch of %n sign was found in %1, left by "
                                         "an editor that did not close it.",
                                         count),
                              Quoted(leftOver.path()))) +
             "\n\n" +
             Translated("Placardo",
                        "Save it as a batch file? No discards it; Cancel keeps it for the next "
                        "start."),
         Translated("Placardo", "Unsaved Batch"), BoxIcon::Question, BoxButtons::YesNoCancel});
    if (answer == BoxAnswer::Cancel) return;
    if (answer == BoxAnswer::Yes) {
        FileDialogHost host = BatchDialogHost(ctx);
        if (!GetSaveAsName(host)) return;
        std::string error;
        // The copy must succeed before the removal below, which deletes its source.
        if (!CopyRecords(leftOver.path(), ctx.batch.batchFileInfo, error)) {
            ShowFileError(ctx, error);
            return;
        }
    }
    std::string error;
    if (!RemoveWorkingFile(leftOver.path(), error)) ShowFileError(ctx, error);
}

}  // namespace

void OfferLeftOverBatches(EditorContext& ctx) {
    // The search covers the settings file's directory, where this editor's own working file is
    // claimed too. Each file found gets its own question, so Cancel or an error on one does not
    // stop the next from being offered.
    for (const auto& leftOver : FindLeftOverBatches(QFileInfo(ctx.settingsFile).absolutePath()))
        Offer(ctx, *leftOver);
}

void OpenFileAtStart(EditorContext& ctx, const std::string& path) {
    if (ctx.windows.hWndFirstScreen) {
        LoadMainMenu(ctx);
        DestroyWindow(ctx.windows.hWndFirstScreen);
    }
    ctx.shell.isFirstScreen = false;
    RunEmptyState(ctx, cmd::kEmptyState);
    // The offers come before the named file is opened because saving a left-over batch uses
    // ctx.batch.batchFileInfo, the field in which StartOpenBatch may also find the batch to open.
    OfferLeftOverBatches(ctx);
    if (OpenNamedFile(ctx, path)) return;
    // What could not be opened has been reported: the editor goes on as after its title screen.
    if (RunTextPartDialog(ctx, ctx.windows.hWndMainFrame)) OpenPart(ctx, ctx.shell.partSelect);
}

}  // namespace placardo
