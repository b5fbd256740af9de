#pragma once
// The batch-level operations that ask the user: how a new batch is filled and what it is called,
// which batch to open, the name to save a batch as, and template files to load or save. Each
// shows what failed, with the path and the reason, and returns 0 then as on a cancel. Once the
// working file belongs to a batch file, that file's name is kept beside it.

#include <cstdint>

#include "batch/dialogs/file_dialog.h"
#include "model/sign.h"

namespace placardo {

inline constexpr int kBatchSourceDialog = 37;

// "Select Batch Source", the text file when it is one, the new batch file's name; then the
// working file is made empty. batchMode becomes BatchMode::TextFile for a text file.
int NewBatch(FileDialogHost& host, BatchMode& batchMode);
// A batch file chosen and opened as OpenBatchFile does.
int GetBatchName(FileDialogHost& host);
// The records of files.batchFileInfo copied into the working file; a partial record at its end
// is left out, with a warning.
int OpenBatchFile(FileDialogHost& host);
int GetSaveAsName(FileDialogHost& host);
// GetSaveAsName for the batch in the working file, which then belongs to the new name.
int SaveBatchAsName(FileDialogHost& host);
// mode 1 loads a template into buffer as LoadTemplateFile does; mode 0 saves buffer.
int AccessTemplete(FileDialogHost& host, Sign& buffer, int mode);
// files.templateFileInfo into buffer, which a refused file leaves alone.
int LoadTemplateFile(FileDialogHost& host, Sign& buffer);

}  // namespace placardo
