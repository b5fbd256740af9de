#pragma once
// The file chooser of every batch, text and template file: dialog 38 ("File Open") or 39
// ("File Save As"), listing the files of one kind and the directories where it is. What it lists
// and how it checks the name come from files.source and files.openExisting.

#include <string>

#include "batch/batch_files.h"
#include "batch/dialogs/work_progress.h"

class QWidget;

namespace placardo {

class Dialogs;
class MessageBoxes;

// What the batch dialogs run on: their owner, the dialog and message-box services, the files.
struct FileDialogHost {
    QWidget* owner;
    Dialogs& dialogs;
    MessageBoxes& boxes;
    BatchFiles& files;
    int progressDelayMs = kProgressDelayMs;  // long work on the files shows its progress after this
};

inline constexpr int kFileOpenDialog = 38;
inline constexpr int kFileSaveAsDialog = 39;

// 1 when a name was accepted (its full path then in info), 0 on Cancel. A name to save into is
// only checked, never emptied: the file changes when it is written, whole.
int RunFileDialog(FileDialogHost& host, int number, std::string& info);

// "Export": the file dialog listing files of the export type last chosen, which the user may
// change, with the bleed to add. 1 when a name was accepted: its full path then in info, ending
// in the extension of files.exportSource; files.exportBleed says whether to add the bleed.
int RunExportDialog(FileDialogHost& host, std::string& info);

// The file part gets the default extension when it has no '.'.
std::string AddDefaultExtension(const std::string& name, const std::string& extension);

}  // namespace placardo
