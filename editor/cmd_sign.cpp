// Opening and closing the sign: the part commands, the first choice of a part and the empty
// menu state.

#include "editor/batch_commands.h"
#include "editor/button_bar.h"
#include "editor/commands.h"
#include "editor/draw_area.h"
#include "editor/editor_context.h"
#include "editor/editor_dialogs.h"
#include "editor/fit.h"
#include "editor/gallery.h"
#include "editor/main_frame.h"
#include "editor/menu_states.h"
#include "editor/selection.h"
#include "editor/sign_windows.h"
#include "editor/title_screen.h"
#include "model/parts.h"
#include "resources/command_ids.h"

namespace placardo {

void RunPart(EditorContext& ctx, int id) {
    if (const int part = PartOfItem(ctx, id); part >= 0) OpenPart(ctx, part);
}

// A caller with a sign of its own sets shell.isOpen first and puts its sign in after the return,
// as Show does for UnDo, because this function starts a new one.
void OpenPart(EditorContext& ctx, int p) {
    ShellState& shell = ctx.shell;
    MainFrame* main = ctx.windows.hWndMainFrame;
    CheckPart(ctx, p);
    InitSign(ctx.sign, ctx.fonts.curFont);
    ClearButtonRect(ctx);
    KillControl(ctx);
    ctx.sign.part = static_cast<int16_t>(p);
    shell.partSelect = static_cast<int16_t>(p);
    // The current scale: the next resize fits the new part.
    shell.areaHeight = InchesToPixels(PartHeight(p), p, shell.globalScale);
    shell.areaWidth = InchesToPixels(PartWidth(p), p, shell.globalScale);
    const int x = CentreOffset(shell.clientWidth, shell.areaWidth);
    const int y = CentreOffset(shell.clientHeight, shell.areaHeight);
    // The old windows go before the new pointers are stored. RunEmptyState then clears the client
    // area and sets the empty menu, which ApplyMenuState below turns into the sign's menu, so that
    // call has to come later.
    DestroySignWindows(ctx);
    RunEmptyState(ctx, cmd::kEmptyState);
    if (shell.batchMode != BatchMode::Single)
        ctx.windows.hButtonBar = new ButtonBar(
            main, shell.clientWidth, shell.clientHeight - kButtonBarHeight, shell.batchMode);
    auto* area = new DrawArea(ctx, main);
    ctx.windows.hWndDrawArea = area;
    // Placed and sized before it is shown, so that it first appears centred.
    area->MoveWindow(x, y, shell.areaWidth, shell.areaHeight);
    area->show();
    ApplyMenuState(ctx, MenuState::Sign);
    // A part not shown before starts from its gallery, unless a batch brings its own signs.
    if (ctx.sign.part != shell.curPart && !shell.isOpen) {
        // Choosing the same part twice running brings its gallery only the first time. A part
        // opened with isOpen set is not noted here, so choosing it later still shows the gallery.
        shell.curPart = ctx.sign.part;
        CreateControlButtons(ctx);
    }
    // The flag holds for one call only.
    shell.isOpen = false;
}

void RunCustomParts(EditorContext& ctx, int id) {
    (void)id;
    const int part = RunCustomPartsDialog(ctx, ctx.windows.hWndMainFrame);
    // A negative part means the dialog ended with nothing to open.
    if (part >= 0) OpenPart(ctx, part);
}

void RunClose(EditorContext& ctx, int id) {
    (void)id;
    DestroySignWindows(ctx);
    RunEmptyState(ctx, cmd::kEmptyState);
    if (MainFrame* main = ctx.windows.hWndMainFrame) main->Invalidate();
}

void RunFirstPart(EditorContext& ctx, int id) {
    (void)id;
    ctx.shell.isFirstScreen = false;
    DestroyWindow(ctx.windows.hWndFirstScreen);
    RunEmptyState(ctx, cmd::kEmptyState);
    OfferLeftOverBatches(ctx);
    // The dialog's result only says whether to go on; the part itself is read from
    // shell.partSelect.
    if (RunTextPartDialog(ctx, ctx.windows.hWndMainFrame)) OpenPart(ctx, ctx.shell.partSelect);
}

void RunEmptyState(EditorContext& ctx, int id) {
    (void)id;
    ApplyMenuState(ctx, MenuState::Empty);
    if (ctx.windows.hWndMainFrame) ctx.windows.hWndMainFrame->ClearClientArea();
}

}  // namespace placardo
