// Adding and editing elements through their dialogs, and the colour commands.

#include <QtCore/QtGlobal>

#include "editor/commands.h"
#include "editor/draw_area.h"
#include "editor/edit_step.h"
#include "editor/editor_context.h"
#include "editor/editor_dialogs.h"
#include "editor/element_limits.h"
#include "editor/main_frame.h"
#include "editor/selection.h"
#include "model/sign_check.h"
#include "resources/command_ids.h"

namespace placardo {
namespace {

// One row of kKinds. The pointers to members name the kind's count in the sign and its current
// index in the shell state, so RunAdd, RunEditAll and EditElement serve all three kinds without a
// branch.
struct ElementKind {
    int16_t Sign::*count;
    int16_t ShellState::*current;
    int (*run)(EditorContext& ctx, QWidget* owner);
    void (*select)(EditorContext& ctx);
    int firstBit;  // of the kind's elements in a SelectionMask
};

// The order line, symbol, rule is relied on: RunAdd indexes by id - cmd::kAddText, while
// RunEditAll and EditElementsAt pair row k with counts[k] and found[k].
constexpr ElementKind kKinds[] = {
    {&Sign::numLines, &ShellState::curEditLine, RunTextDialog, CreateTextButtons, 0},
    {&Sign::numSymbols, &ShellState::curEditSymbol, RunSymbolDialog, CreateSymbolButtons,
     kSymbolBit},
    {&Sign::numRules, &ShellState::curEditRule, RunRuleDialog, CreateRuleButtons, kRuleBit},
};

void RepaintArea(EditorContext& ctx) {
    if (DrawArea* area = ctx.windows.hWndDrawArea) area->Invalidate();
}

// The dialog of element ctx.shell.*kind.current; closed with OK it selects the element and, when
// it changed anything, is a step of the history, which UnDo leaves with that element selected.
void EditElement(EditorContext& ctx, const ElementKind& kind, QWidget* owner, const char* step) {
    // Taken before the dialog runs, so that RecordStep has the earlier state to set against the
    // result.
    SignSnapshot before = SnapshotOf(ctx);
    // The snapshot's own selection is replaced by the one element's bit: symbol 2 becomes bit
    // kSymbolBit + 2. The current index must be 0 or more here, or the shift is undefined.
    before.selection = SelectionMask{1} << (kind.firstBit + ctx.shell.*kind.current);
    if (kind.run(ctx, owner)) kind.select(ctx);
    RecordStep(ctx, before, step);
}

}  // namespace

void RunAdd(EditorContext& ctx, int id) {
    if (!RoomForOneMore(ctx, id - cmd::kAddText)) return;
    const ElementKind& kind = kKinds[id - cmd::kAddText];
    int16_t& count = ctx.sign.*kind.count;
    ctx.shell.*kind.current = count;
    ++count;
    if (kind.run(ctx, ctx.windows.hWndMainFrame)) {
        kind.select(ctx);
        if (ctx.windows.ghMenu) ctx.windows.ghMenu->Enable(cmd::kEditAll, MenuBy::Command, true);
    } else {
        --count;
    }
    RepaintArea(ctx);
}

void RunEditAll(EditorContext& ctx, int id) {
    (void)id;
    const int counts[] = {LineCount(ctx.sign), SymbolCount(ctx.sign), RuleCount(ctx.sign)};
    for (int k = 0; k < 3; ++k) {
        const ElementKind& kind = kKinds[k];
        // A reference, so the loop variable is the shell's own field and each dialog finds its
        // element there. Cancelling one dialog does not end the round, as EditElement reports
        // nothing back.
        int16_t& current = ctx.shell.*kind.current;
        for (current = 0; current < counts[k]; ++current) {
            EditElement(ctx, kind, ctx.windows.hWndMainFrame,
                        QT_TRANSLATE_NOOP("Step", "Edit All"));
            if (MainFrame* main = ctx.windows.hWndMainFrame) main->Invalidate();
            RepaintArea(ctx);
        }
    }
}

void EditElementsAt(EditorContext& ctx, QWidget* owner, int line, int symbol, int rule) {
    const int found[] = {line, symbol, rule};
    for (int k = 0; k < 3; ++k) {
        if (found[k] < 0) continue;
        const ElementKind& kind = kKinds[k];
        ctx.shell.*kind.current = static_cast<int16_t>(found[k]);
        EditElement(ctx, kind, owner, QT_TRANSLATE_NOOP("Step", "Edit"));
    }
}

void RunForeground(EditorContext& ctx, int id) {
    (void)id;
    ShellState& shell = ctx.shell;
    // A negative index means that nothing of the kind is selected. With a line and a rule
    // selected, two colour choices follow each other, and the command table records both as the
    // one step "Color".
    shell.curEditLine = static_cast<int16_t>(GetCurButton(ctx));
    shell.curEditSymbol = static_cast<int16_t>(GetCurSymbol(ctx));
    shell.curEditRule = static_cast<int16_t>(GetCurRule(ctx));
    QWidget* owner = ctx.windows.hWndDrawArea;
    if (shell.curEditLine >= 0) ChooseColor(ctx, owner, ctx.sign.lineColor[shell.curEditLine]);
    if (shell.curEditSymbol >= 0)
        ChooseColor(ctx, owner, ctx.sign.symbolColor[shell.curEditSymbol]);
    if (shell.curEditRule >= 0) ChooseColor(ctx, owner, ctx.sign.ruleColor[shell.curEditRule]);
    RepaintArea(ctx);
}

void RunBackground(EditorContext& ctx, int id) {
    (void)id;
    ChooseColor(ctx, ctx.windows.hWndDrawArea, ctx.sign.background);
    RepaintArea(ctx);
}

}  // namespace placardo
