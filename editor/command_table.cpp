/*
 * Carries out a command id and keeps the undo history in line with what the command did.
 * RunCommand finds the first row of kCommands whose range holds the id and passes it to Run, which
 * goes by the row's HistoryUse. A named step runs inside an EditStep, a replacing command is
 * compared with the screen before it, and other rows are simply called. Such a row may still see
 * to the history itself, as RunEditAll does through EditElement.
 */
#include <QtCore/QtGlobal>
#include <span>

#include "editor/batch_commands.h"
#include "editor/commands.h"
#include "editor/edit_step.h"
#include "editor/editor_context.h"
#include "model/sign_record.h"
#include "resources/command_ids.h"

namespace placardo {
namespace {

// What a command means to the sign's history: a step of that name when it changes the sign, or,
// for a command that replaces the sign on screen, a new history once it has.
struct HistoryUse {
    // With both members at their defaults the command is run without any history work. Run tests
    // step first, so a row with both set would count as a step.
    const char* step = nullptr;
    bool replaces = false;
};

constexpr HistoryUse Step(const char* name) { return {name, false}; }
constexpr HistoryUse kReplaces = {nullptr, true};

// Both ends of the range are included. The function gets the id because a range can share it:
// RunStyle and RunAdd work out their choice from the id.
struct CommandRow {
    int first;
    int last;
    void (*run)(EditorContext& ctx, int id);
    HistoryUse history = {};
};

// Whether the command put another sign on screen, a gallery, or nothing: an edit of the sign
// keeps its window and its place in the batch.
struct OnScreen {
    explicit OnScreen(const EditorContext& ctx)
        : area(ctx.windows.hWndDrawArea),
          gallery(ctx.shell.isShowControl != 0),
          sign(ctx.shell.curSign),
          batchMode(ctx.shell.batchMode),
          record(SerializeSign(ctx.sign)) {}
    // Compares every member below, so a member added here also decides when a new history begins.
    bool operator==(const OnScreen&) const = default;
    // Only compared, never followed: by the time of the comparison the window it points to may
    // have been destroyed.
    const void* area;
    bool gallery;
    SignIndex sign;
    BatchMode batchMode;
    // The sign as serialized bytes, so that any change that reaches the record counts, even in the
    // same window.
    SignBytes record;
};

void Run(EditorContext& ctx, const CommandRow& row, int id) {
    if (row.history.step) {
        // Must be a named object made before the command runs: it lives until the return and so
        // spans the whole command, where an unnamed temporary would end before row.run.
        const EditStep step(ctx, row.history.step);
        row.run(ctx, id);
        return;
    }
    if (!row.history.replaces) return row.run(ctx, id);
    const OnScreen before(ctx);
    row.run(ctx, id);
    // A replacing command that was cancelled leaves both states equal, and the steps recorded so
    // far can still be undone.
    if (!(OnScreen(ctx) == before)) BeginNewHistory(ctx);
}

// The first matching row wins, so overlapping ranges would be settled by their order. The part
// commands are steps although they open a new draw area, which is why Show in cmd_history.cpp can
// open another part again. kUndo and kRedo carry no history use, as they move through the history
// and are not steps of it.
constexpr CommandRow kCommands[] = {
    {cmd::kStylePlain, cmd::kStyleBoldItalic, RunStyle, Step(QT_TRANSLATE_NOOP("Step", "Style"))},
    {cmd::kPrint, cmd::kPrint, RunPrint},
    {cmd::kPrintPreview, cmd::kPrintPreview, RunPrintPreview},
    {cmd::kExit, cmd::kExit, RunExit},
    {cmd::kSave, cmd::kSave, RunSaveTemplate},
    {cmd::kPageAlignment, cmd::kPageAlignment, RunPageAlignment},
    {cmd::kClose, cmd::kClose, RunClose, kReplaces},
    {cmd::kExport, cmd::kExport, RunExport},
    {cmd::kFirstRecent, cmd::kLastRecent, RunRecentFile},  // a new history, as a dropped file
    {cmd::kNext, cmd::kNext, RunNext, kReplaces},
    {cmd::kPrevious, cmd::kPrevious, RunPrevious, kReplaces},
    {cmd::kNewSign, cmd::kNewSign, RunNewSign, kReplaces},
    {cmd::kDelete, cmd::kDelete, RunDelete, kReplaces},
    {cmd::kCreateBatch, cmd::kCreateBatch, RunCreateBatch, kReplaces},
    {cmd::kCut, cmd::kCut, RunCut, Step(QT_TRANSLATE_NOOP("Step", "Cut"))},
    {cmd::kEditAll, cmd::kEditAll, RunEditAll},  // a step per dialog
    {cmd::kFirstPart, cmd::kLastPart, RunPart, Step(QT_TRANSLATE_NOOP("Step", "Insert Size"))},
    {cmd::kFirstCustomPartItem, cmd::kLastCustomPartItem, RunPart,
     Step(QT_TRANSLATE_NOOP("Step", "Insert Size"))},
    // Its New Sign opens a part, as the part commands do.
    {cmd::kCustomParts, cmd::kCustomParts, RunCustomParts,
     Step(QT_TRANSLATE_NOOP("Step", "Insert Size"))},
    {cmd::kStandard, cmd::kStandard, RunStandard},
    {cmd::kCustom, cmd::kCustom, RunCustom, Step(QT_TRANSLATE_NOOP("Step", "Custom Format"))},
    {cmd::kCopy, cmd::kCopy, RunCopy},
    {cmd::kDeleteElement, cmd::kDeleteElement, RunDeleteElement,
     Step(QT_TRANSLATE_NOOP("Step", "Delete"))},
    {cmd::kUndo, cmd::kUndo, RunUndo},
    {cmd::kRedo, cmd::kRedo, RunRedo},
    {cmd::kPaste, cmd::kPaste, RunPaste},
    {cmd::kInches, cmd::kMetric, RunUnits},
    {cmd::kHelp, cmd::kHelp, RunHelp},
    {cmd::kAbout, cmd::kAbout, RunAbout},
    {cmd::kNewBatch, cmd::kNewBatch, RunNewBatch, kReplaces},
    {cmd::kOpenBatch, cmd::kOpenBatch, RunOpenBatch},
    {cmd::kSaveBatch, cmd::kSaveBatch, RunSaveBatch},
    {cmd::kCloseBatch, cmd::kCloseBatch, RunCloseBatch, kReplaces},
    {cmd::kSaveBatchAs, cmd::kSaveBatchAs, RunSaveBatchAs},
    {cmd::kPrintBatch, cmd::kPrintBatch, RunPrintBatch},
    {cmd::kAddText, cmd::kAddText, RunAdd, Step(QT_TRANSLATE_NOOP("Step", "Add Text"))},
    {cmd::kAddSymbol, cmd::kAddSymbol, RunAdd, Step(QT_TRANSLATE_NOOP("Step", "Add Symbol"))},
    {cmd::kAddRule, cmd::kAddRule, RunAdd, Step(QT_TRANSLATE_NOOP("Step", "Add Rule"))},
    {cmd::kFitToInsert, cmd::kFitToInsert, RunFitToInsert,
     Step(QT_TRANSLATE_NOOP("Step", "Fit to Insert"))},
    {cmd::kForeground, cmd::kForeground, RunForeground, Step(QT_TRANSLATE_NOOP("Step", "Color"))},
    {cmd::kBackground, cmd::kBackground, RunBackground,
     Step(QT_TRANSLATE_NOOP("Step", "Background"))},
    {cmd::kFirstPartPrompt, cmd::kFirstPartPrompt, RunFirstPart, kReplaces},
    {cmd::kOpenBatchDeferred, cmd::kOpenBatchDeferred, RunOpenBatchDeferred, kReplaces},
    {cmd::kCustomLoaded, cmd::kCustomLoaded, RunCustomLoaded},
    {cmd::kPaintFormat, cmd::kPaintFormat, RunPaintFormat,
     Step(QT_TRANSLATE_NOOP("Step", "Format"))},
    {cmd::kEmptyState, cmd::kEmptyState, RunEmptyState},
};

}  // namespace

bool RunCommand(EditorContext& ctx, int id, intptr_t param) {
    // The one command that carries data: the preview that was chosen.
    if (id == cmd::kFormatChosen) {
        // The choice itself is no step: RunFormatChosen only sets a timer for kPaintFormat, whose
        // own row records "Format" when the sign changes.
        RunFormatChosen(ctx, param);
        return true;
    }
    for (const CommandRow& row : kCommands)
        if (row.first <= id && id <= row.last) {
            Run(ctx, row, id);
            // True says that the id is known, not that the command did anything: RunStyle with no
            // line selected ends here too.
            return true;
        }
    return false;
}

}  // namespace placardo
