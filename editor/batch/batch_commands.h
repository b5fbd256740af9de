#pragma once
// The batch and template commands of the main window, and what the editor does about batches
// when it starts.

namespace placardo {

struct EditorContext;

void RunNext(EditorContext& ctx, int id);         // 406
void RunPrevious(EditorContext& ctx, int id);     // 407
void RunNewSign(EditorContext& ctx, int id);      // 408
void RunDelete(EditorContext& ctx, int id);       // 409
void RunCreateBatch(EditorContext& ctx, int id);  // 410
void RunSaveBatch(EditorContext& ctx, int id);    // 603
void RunCloseBatch(EditorContext& ctx, int id);   // 604
void RunOpenBatchDeferred(EditorContext& ctx, int id);  // 2224, from the timer

// The working sign stored in its place, then the working file copied over the batch file;
// false (after saying why) when either failed.
bool SaveBatch(EditorContext& ctx);

// Takes this editor's working file in the program directory (the settings file's), quietly: a
// batch started later tries again and says why when there is none.
void ClaimWorkingFile(EditorContext& ctx);
bool HaveWorkingFile(EditorContext& ctx);

}  // namespace placardo
