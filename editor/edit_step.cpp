/*
 * Takes snapshots of the sign and its selection and hands them to the history in before-and-after
 * pairs. An EditStep takes the first in its constructor and, through RecordStep, the second in its
 * destructor, so the edit must lie within its lifetime. The Edit menu is refreshed afterwards.
 */
#include "editor/edit_step.h"

#include <new>

#include "editor/editor_context.h"
#include "editor/menu_states.h"

namespace placardo {

SignSnapshot SnapshotOf(const EditorContext& ctx) {
    Sign record = ctx.sign;
    SignSnapshot snapshot;
    for (int i = 0; i < kMaxLines; ++i)
        if (ctx.selection.ButtonRect[i].selected) snapshot.selection |= SelectionMask{1} << i;
    for (int i = 0; i < kMaxSymbols; ++i)
        if (ctx.selection.SymbolRect[i].selected)
            snapshot.selection |= SelectionMask{1} << (kSymbolBit + i);
    // A rule's selected flag lives in the record, so it moves to the mask and is zeroed in the
    // copy; otherwise selecting a rule would change the serialized record.
    for (int i = 0; i < kMaxRules; ++i) {
        if (record.rules[i].selected) snapshot.selection |= SelectionMask{1} << (kRuleBit + i);
        record.rules[i].selected = 0;
    }
    snapshot.record = SerializeSign(record);
    return snapshot;
}

namespace {

// A sign in its draw area, no gallery over it.
bool SignShown(const EditorContext& ctx) {
    return ctx.windows.hWndDrawArea && !ctx.shell.isShowControl;
}

}  // namespace

void RecordStep(EditorContext& ctx, const SignSnapshot& before, const char* name, int runKey) {
    SignHistory& history = ctx.history;
    if (history.Choosing()) {
        if (SignShown(ctx)) history.Clear();
    } else {
        try {
            history.Record(name, before, SnapshotOf(ctx), runKey);
        } catch (const std::bad_alloc&) {
            // The edit stands; only the way back is lost.
            history.Clear();
        }
    }
    ShowHistoryInMenu(ctx);
}

void BeginNewHistory(EditorContext& ctx) {
    ctx.history.Clear(!SignShown(ctx));
    // A drag's snapshot of the replaced sign must not start a step in the new history.
    ctx.area.dragStart.reset();
    ShowHistoryInMenu(ctx);
}

EditStep::EditStep(EditorContext& ctx, const char* name, int runKey)
    : ctx_(ctx), name_(name), runKey_(runKey), before_(SnapshotOf(ctx)) {}

EditStep::~EditStep() { RecordStep(ctx_, before_, name_, runKey_); }

}  // namespace placardo
