#pragma once
// The batch and template commands of the main window, and what the editor does about batches
// when it starts.

#include <QString>
#include <string>
#include <vector>

#include "batch/dialogs/file_dialog.h"

namespace placardo {

struct EditorContext;

void RunNext(EditorContext& ctx, int id);               // kNext
void RunPrevious(EditorContext& ctx, int id);           // kPrevious
void RunNewSign(EditorContext& ctx, int id);            // kNewSign
void RunDelete(EditorContext& ctx, int id);             // kDelete
void RunCreateBatch(EditorContext& ctx, int id);        // kCreateBatch
void RunSaveBatch(EditorContext& ctx, int id);          // kSaveBatch
void RunCloseBatch(EditorContext& ctx, int id);         // kCloseBatch
void RunOpenBatchDeferred(EditorContext& ctx, int id);  // kOpenBatchDeferred, from the timer
void RunSaveTemplate(EditorContext& ctx, int id);       // kSave
void RunCustom(EditorContext& ctx, int id);             // kCustom
void RunCustomLoaded(EditorContext& ctx, int id);       // kCustomLoaded, from the timer
void RunNewBatch(EditorContext& ctx, int id);           // kNewBatch
void RunOpenBatch(EditorContext& ctx, int id);          // kOpenBatch
void RunSaveBatchAs(EditorContext& ctx, int id);        // kSaveBatchAs

// The file dialogs of the batch commands, owned by the main window.
FileDialogHost BatchDialogHost(EditorContext& ctx);
// Open Batch: the batch file is chosen in the dialog, or already named in batchFileInfo; the
// timer then finishes the opening.
void StartOpenBatch(EditorContext& ctx, bool chosen);

// The working sign stored in its place (before "&Create Batch" there is none), then the working
// file copied over the batch file; false (after saying why) when either failed, and when the
// user would not replace a batch file that has changed on disk since it was opened or saved.
bool SaveBatch(EditorContext& ctx);

// Before the editor ends with a batch open, the working sign stored in its place as stepping
// stores it, so the working file left behind holds the last edits; none while the gallery
// covers the sign or the design of a text-file batch is on screen. False (after saying why) when
// it could not be stored: the editor then stays.
bool StoreSignBeforeExit(EditorContext& ctx);

// Takes this editor's working file in the program directory (the settings file's), saying why
// when it cannot; a batch started later tries again.
void ClaimWorkingFile(EditorContext& ctx);
bool HaveWorkingFile(EditorContext& ctx);

// Each batch that an editor left unsaved: save it as a batch file, discard it, or keep it for
// the next start.
void OfferLeftOverBatches(EditorContext& ctx);
// The editor given a file to open, as a desktop program is: a ".tpl" becomes the working sign, any
// other file is opened as a batch. What cannot be opened is reported, and the editor then starts
// as it does without a file.
void OpenFileAtStart(EditorContext& ctx, const std::string& path);
// The file as OpenFileAtStart opens it, past the start: true when it is opened (a batch: its
// opening under way); false after saying why not.
bool OpenNamedFile(EditorContext& ctx, const std::string& path);
// Whether the name is one the editor opens: a template (".tpl") or a batch (".plb").
bool OpensByName(const std::string& path);
// A file dropped on the window, opened as `placardo FILE` would; an open batch is closed first,
// asking as Close asks, and stays open when the user cancels.
void OpenDroppedFile(EditorContext& ctx, const std::string& path);

// The last four templates and batches opened, newest first, kept in the section "Recent Files"
// of the settings file (File1 to File4) and listed in the File menu above Exit Placardo.
inline constexpr int kRecentFiles = 4;

std::vector<std::string> ReadRecentFiles(const QString& settingsFile);
// The file put first in the list (once), kept, and the menu shown again. A name that the
// settings file cannot hold on its line is not kept.
void NoteRecentFile(EditorContext& ctx, const std::string& path);
// The File menu's entries of the list, "&1 NAME" to "&4 NAME" (cmd::kFirstRecent on).
void ShowRecentFiles(EditorContext& ctx);
// kFirstRecent..kLastRecent: the file opened as one dropped on the window; one that is no longer
// there is said so and taken off the list.
void RunRecentFile(EditorContext& ctx, int id);

}  // namespace placardo
