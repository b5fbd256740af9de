/*
 * Runs the dialogs that start, open or rename a batch and that load or save a template, and ties
 * the working file to the batch name chosen. The functions share the BatchFiles in host: source
 * and openExisting are set before RunFileDialog, which takes its file pattern from the one and
 * from the other whether the file must exist or may be created. A confirmed path lands in the
 * string passed along, while a cancel leaves that string alone. The name beside the working file
 * is written last, once the records or the new name are settled.
 */
#include "batch/dialogs/batch_dialogs.h"

#include "batch/batch_store.h"
#include "batch/dialogs/work_progress.h"
#include "batch/record_file.h"
#include "batch/record_store.h"
#include "batch/template_file.h"
#include "batch/working_file.h"
#include "platform/dialog.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "platform/quoted.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs.h"
#include "translations/ui_language.h"

namespace placardo {
namespace {

using namespace dlg;

// Writes files.source only on OK, so a cancel leaves the earlier source in place. The 1 or 0 given
// to EndDialog is what NewBatch tests.
class BatchSourceProcedure final : public DialogProcedure {
public:
    explicit BatchSourceProcedure(BatchFiles& files) : files_(files) {}

    void OnInitDialog(Dialog& dlg) override {
        // Manual entry starts selected, so pressing OK at once gives kBatchSource.
        dlg.CheckRadioButton(kManualEntry, kTextFileSource, kManualEntry);
    }

    void OnCommand(Dialog& dlg, int id, Notification) override {
        if (id == kBatchSourceOk) {
            files_.source = dlg.IsDlgButtonChecked(kTextFileSource) ? kTextSource : kBatchSource;
            dlg.EndDialog(1);
        } else if (id == kBatchSourceCancel) {
            dlg.EndDialog(0);
        }
    }

private:
    BatchFiles& files_;
};

void Failed(FileDialogHost& host, const std::string& what) {
    host.boxes.Show(host.owner,
                    {what, Translated("Placardo", "Error"), BoxIcon::Exclamation, BoxButtons::Ok});
}

// Without the name beside it the working file only loses what a left-over says of itself: the
// failure is shown and the batch goes on.
void KeepBatchName(FileDialogHost& host) {
    std::string error;
    if (!WriteBatchName(host.files.workFilePath, host.files.batchFileInfo, error))
        Failed(host, error);
}

// A name the user has just chosen to write: what stands there now is theirs to replace.
void AdoptBatchName(FileDialogHost& host) {
    // The stamp describes the file as it stands at this moment, so it can only be taken after
    // batchFileInfo holds the chosen name.
    host.files.batchStamp = StampOf(host.files.batchFileInfo);
    KeepBatchName(host);
}

}  // namespace

// The working file is emptied only after every dialog has been confirmed, so a cancel at any step
// keeps its records.
int NewBatch(FileDialogHost& host, BatchMode& batchMode) {
    BatchFiles& files = host.files;
    BatchSourceProcedure source(files);
    if (host.dialogs.Run(host.owner, *FindDialogTemplate(kBatchSourceDialog), source) != 1)
        return 0;
    if (files.source == kTextSource) {
        // batchMode carries the choice from here on, because files.source returns to kBatchSource
        // for the next dialog. For manual entry it keeps the caller's value.
        batchMode = BatchMode::TextFile;
        files.openExisting = 1;
        if (RunFileDialog(host, kFileOpenDialog, files.textFileInfo) != 1) return 0;
    }
    files.openExisting = 0;
    files.source = kBatchSource;
    if (RunFileDialog(host, kFileSaveAsDialog, files.batchFileInfo) != 1) return 0;
    std::string error;
    if (!CreateEmptyRecordFile(files.workFilePath, error)) {
        Failed(host, error);
        return 0;
    }
    AdoptBatchName(host);
    return 1;
}

int GetBatchName(FileDialogHost& host) {
    BatchFiles& files = host.files;
    files.openExisting = 1;
    files.source = kBatchSource;
    if (RunFileDialog(host, kFileOpenDialog, files.batchFileInfo) != 1) return 0;
    return OpenBatchFile(host);
}

int OpenBatchFile(FileDialogHost& host) {
    BatchFiles& files = host.files;
    // Only a notice: the batch is opened whatever the answer.
    if (OpenInAnotherEditor(files.workFilePath, files.batchFileInfo))
        host.boxes.Show(host.owner,
                        {WithArg(Translated("Placardo",
                                            "%1 is open in another editor too. Saving it "
                                            "in either asks first when the other has "
                                            "saved it meanwhile."),
                                 Quoted(files.batchFileInfo)),
                         Translated("Placardo", "Message"), BoxIcon::Information, BoxButtons::Ok});
    std::string error;
    // Declared outside the block so that the result outlives progress, which is destroyed before
    // any of the message boxes below is shown.
    std::optional<CopiedRecords> copied;
    {
        WorkProgress progress(
            host.owner, host.dialogs,
            WithArg(Translated("Placardo", "Opening %1"), Quoted(files.batchFileInfo)),
            host.progressDelayMs);
        copied = LoadBatch(files, error, Progress(progress));
    }
    if (!copied) {
        if (!error.empty()) Failed(host, error);  // none when the user cancelled
        return 0;
    }
    // Reached only after a successful load, so a failed or cancelled one does not write the new
    // name beside the working file.
    KeepBatchName(host);
    if (copied->trailingBytes != 0)
        host.boxes.Show(host.owner,
                        {TrailingBytesWarning(files.batchFileInfo, copied->trailingBytes) + ".",
                         Translated("Placardo", "Message"), BoxIcon::Exclamation, BoxButtons::Ok});
    return 1;
}

int GetSaveAsName(FileDialogHost& host) {
    host.files.source = kBatchSource;
    host.files.openExisting = 0;
    return RunFileDialog(host, kFileSaveAsDialog, host.files.batchFileInfo);
}

// Writes no records itself: it changes the batch name, its stamp and the name kept beside the
// working file.
int SaveBatchAsName(FileDialogHost& host) {
    if (!GetSaveAsName(host)) return 0;
    AdoptBatchName(host);
    return 1;
}

int AccessTemplete(FileDialogHost& host, Sign& buffer, int mode) {
    BatchFiles& files = host.files;
    // mode doubles as openExisting: with 1 the dialog insists on an existing file, with 0 it asks
    // before overwriting one.
    files.openExisting = static_cast<int16_t>(mode);
    files.source = kTemplateSource;
    // "File Open" also when saving, as the command has always shown it.
    if (RunFileDialog(host, kFileOpenDialog, files.templateFileInfo) != 1) return 0;
    if (mode == 1) return LoadTemplateFile(host, buffer);
    std::string error;
    if (WriteTemplate(files.templateFileInfo, buffer, error)) return 1;
    Failed(host, Translated("Placardo", "Failure in Access templete...\n") + error);
    return 0;
}

int LoadTemplateFile(FileDialogHost& host, Sign& buffer) {
    std::string error;
    if (ReadTemplate(host.files.templateFileInfo, buffer, error)) return 1;
    Failed(host, Translated("Placardo", "Failure in Access templete...\n") + error);
    return 0;
}

}  // namespace placardo
