#include <span>

#include "editor/batch_commands.h"
#include "editor/commands.h"
#include "resources/command_ids.h"

namespace placardo {
namespace {

struct CommandRow {
    int first;
    int last;
    void (*run)(EditorContext& ctx, int id);
};

constexpr CommandRow kCommands[] = {
    {cmd::kStylePlain, cmd::kStyleBoldItalic, RunStyle},
    {cmd::kPrint, cmd::kPrint, RunPrint},
    {cmd::kPrintPreview, cmd::kPrintPreview, RunPrintPreview},
    {cmd::kExit, cmd::kExit, RunExit},
    {cmd::kSave, cmd::kSave, RunSaveTemplate},
    {cmd::kPageAlignment, cmd::kPageAlignment, RunPageAlignment},
    {cmd::kClose, cmd::kClose, RunClose},
    {cmd::kExport, cmd::kExport, RunExport},
    {cmd::kFirstRecent, cmd::kLastRecent, RunRecentFile},
    {cmd::kNext, cmd::kNext, RunNext},
    {cmd::kPrevious, cmd::kPrevious, RunPrevious},
    {cmd::kNewSign, cmd::kNewSign, RunNewSign},
    {cmd::kDelete, cmd::kDelete, RunDelete},
    {cmd::kCreateBatch, cmd::kCreateBatch, RunCreateBatch},
    {cmd::kCut, cmd::kCut, RunCut},
    {cmd::kEditAll, cmd::kEditAll, RunEditAll},
    {cmd::kFirstPart, cmd::kLastPart, RunPart},
    {cmd::kStandard, cmd::kStandard, RunStandard},
    {cmd::kCustom, cmd::kCustom, RunCustom},
    {cmd::kCopy, cmd::kCopy, RunCopy},
    {cmd::kDeleteElement, cmd::kDeleteElement, RunDeleteElement},
    {cmd::kUndo, cmd::kUndo, RunUndo},
    {cmd::kPaste, cmd::kPaste, RunPaste},
    {cmd::kInches, cmd::kMetric, RunUnits},
    {cmd::kHelp, cmd::kHelp, RunHelp},
    {cmd::kAbout, cmd::kAbout, RunAbout},
    {cmd::kNewBatch, cmd::kNewBatch, RunNewBatch},
    {cmd::kOpenBatch, cmd::kOpenBatch, RunOpenBatch},
    {cmd::kSaveBatch, cmd::kSaveBatch, RunSaveBatch},
    {cmd::kCloseBatch, cmd::kCloseBatch, RunCloseBatch},
    {cmd::kSaveBatchAs, cmd::kSaveBatchAs, RunSaveBatchAs},
    {cmd::kPrintBatch, cmd::kPrintBatch, RunPrintBatch},
    {cmd::kAddText, cmd::kAddRule, RunAdd},
    {cmd::kFitToInsert, cmd::kFitToInsert, RunFitToInsert},
    {cmd::kForeground, cmd::kForeground, RunForeground},
    {cmd::kBackground, cmd::kBackground, RunBackground},
    {cmd::kFirstPartPrompt, cmd::kFirstPartPrompt, RunFirstPart},
    {cmd::kOpenBatchDeferred, cmd::kOpenBatchDeferred, RunOpenBatchDeferred},
    {cmd::kCustomLoaded, cmd::kCustomLoaded, RunCustomLoaded},
    {cmd::kPaintFormat, cmd::kPaintFormat, RunPaintFormat},
    {cmd::kEmptyState, cmd::kEmptyState, RunEmptyState},
};

}  // namespace

bool RunCommand(EditorContext& ctx, int id, intptr_t param) {
    // The one command that carries data: the preview that was chosen.
    if (id == cmd::kFormatChosen) {
        RunFormatChosen(ctx, param);
        return true;
    }
    for (const CommandRow& row : kCommands)
        if (row.first <= id && id <= row.last) {
            row.run(ctx, id);
            return true;
        }
    return false;
}

}  // namespace placardo
