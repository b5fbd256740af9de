#include <span>

#include "editor/batch/batch_commands.h"
#include "editor/commands.h"

namespace placardo {
namespace {

struct CommandRow {
    int first;
    int last;
    void (*run)(EditorContext& ctx, int id);
};

constexpr CommandRow kCommands[] = {
    {301, 304, RunStyle},
    {400, 400, RunPrint},
    {401, 401, RunExit},
    {402, 402, RunSaveTemplate},
    {403, 403, RunPageAlignment},
    {405, 405, RunClose},
    {406, 406, RunNext},
    {407, 407, RunPrevious},
    {408, 408, RunNewSign},
    {409, 409, RunDelete},
    {410, 410, RunCreateBatch},
    {506, 506, RunCut},
    {507, 507, RunEditAll},
    {510, 522, RunPart},
    {524, 524, RunStandard},
    {525, 525, RunCustom},
    {526, 526, RunCopy},
    {527, 527, RunUndo},
    {528, 528, RunPaste},
    {529, 530, RunUnits},
    {601, 601, RunNewBatch},
    {602, 602, RunOpenBatch},
    {603, 603, RunSaveBatch},
    {604, 604, RunCloseBatch},
    {605, 605, RunSaveBatchAs},
    {606, 606, RunPrintBatch},
    {701, 703, RunAdd},
    {801, 801, RunForeground},
    {802, 802, RunBackground},
    {2222, 2222, RunFirstPart},
    {2224, 2224, RunOpenBatchDeferred},
    {2225, 2225, RunCustomLoaded},
    {2226, 2226, RunPaintFormat},
    {7000, 7000, RunEmptyState},
};

}  // namespace

bool RunCommand(EditorContext& ctx, int id, intptr_t param) {
    // The one command that carries data: the preview that was chosen.
    if (id == 2223) {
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
