#include "editor/main_frame.h"

#include <cstdlib>

#include "editor/batch_commands.h"
#include "editor/button_bar.h"
#include "editor/commands.h"
#include "editor/draw_area.h"
#include "editor/editor_context.h"
#include "editor/fit.h"
#include "editor/gallery.h"
#include "editor/menu_states.h"
#include "editor/selection.h"
#include "editor/sign_accessible.h"
#include "editor/title_screen.h"
#include "editor/user_parts.h"
#include "model/parts.h"
#include "model/sign_check.h"
#include "platform/font_families.h"
#include "platform/frame_window.h"
#include "platform/profile.h"
#include "resources/command_ids.h"

namespace placardo {
namespace {

// The settings value as the program's own atoi reads it: the low 16 bits of atol.
int16_t Atoi(const std::string& text) {
    // "65537" gives 1 and "40000" gives -25536; text that does not start with a number gives 0.
    return static_cast<int16_t>(static_cast<uint16_t>(std::atol(text.c_str()) & 0xFFFF));
}

}  // namespace

MainFrame::MainFrame(EditorContext& ctx, QWidget* parent) : Window(parent, kWhite), ctx_(ctx) {
    ctx_.windows.hWndMainFrame = this;
    // A click on the ground leaves the keyboard focus with the child that has it: keys still
    // reach the title screen.
    setFocusPolicy(Qt::NoFocus);
    MakeReadoutsAccessible(ctx_, *this);
}

void MainFrame::Create() {
    ctx_.fonts = BuildFontList(InstalledFontFamilies());
    InitSign(ctx_.sign, ctx_.fonts.curFont);
    ApplyStartupColors(ctx_.sign);
    // A two-byte buffer: one character of the value is read.
    ctx_.shell.IsInch = Atoi(Profile::Read(ctx_.settingsFile).Get("View", "IsInch", "1", 2)) != 0;
    auto* title = new TitleScreen(ctx_, this);
    ctx_.windows.hWndFirstScreen = title;
    title->MoveWindow(0, 0, 0, 0);
    title->show();
    title->Invalidate(std::nullopt, false);
}

void MainFrame::ClearClientArea() {
    WindowDC dc(*this);
    dc.surface().FillRectRegion({0, 0, width(), height()}, Brush{kWhite});
}

void MainFrame::OnSize(int width, int height) {
    ctx_.shell.clientWidth = width;
    ctx_.shell.clientHeight = height;
    Layout();
}

void MainFrame::Layout() {
    ShellState& shell = ctx_.shell;
    if (shell.isFirstScreen) {
        if (TitleScreen* title = ctx_.windows.hWndFirstScreen)
            title->MoveWindow(CentreOffset(shell.clientWidth, shell.baseWSize),
                              CentreOffset(shell.clientHeight, shell.baseHSize), shell.baseWSize,
                              shell.baseHSize);
        return;
    }
    const int part = PartKnown(shell.partSelect) ? shell.partSelect : 0;
    shell.globalScale = FitGlobalScale(part, shell.clientWidth, shell.clientHeight,
                                       shell.globalScale, ReadoutTextHeight);
    shell.areaHeight = InchesToPixels(PartHeight(part), part, shell.globalScale);
    shell.areaWidth = InchesToPixels(PartWidth(part), part, shell.globalScale);
    if (DrawArea* area = ctx_.windows.hWndDrawArea)
        area->MoveWindow(CentreOffset(shell.clientWidth, shell.areaWidth),
                         CentreOffset(shell.clientHeight, shell.areaHeight), shell.areaWidth,
                         shell.areaHeight);
    if (ButtonBar* bar = ctx_.windows.hButtonBar)
        bar->MoveWindow(0, shell.clientHeight - kButtonBarHeight, shell.clientWidth,
                        kButtonBarHeight);
    ReCreateButtons(ctx_);
    LayoutControls(ctx_);
    // The previews repaint themselves as they move.
    if (!shell.isShowControl) Invalidate();
}

void MainFrame::OnCommand(int id, intptr_t param) {
    // Every id from kFirstFont up counts as a font: kFirstFont + 3 picks font 3, in the order
    // LoadMainMenu appended them.
    if (id >= cmd::kFirstFont) {
        RunFontCommand(ctx_, id - cmd::kFirstFont);
        return;
    }
    RunCommand(ctx_, id, param);
}

bool MainFrame::OnClose() { return StoreSignBeforeExit(ctx_); }

void MainFrame::OnInitMenuPopup(int position) {
    if (position != kSignMenuPosition || !RefreshUserParts(ctx_)) return;
    Post([this] { TellUnreadPartFiles(ctx_, ctx_.windows.frame); });
}

void MainFrame::OnTimer(int id) {
    if (id != kDeferredTimer) return;
    // Stopped before the command is sent, so that one start of the timer runs one command, however
    // long that takes.
    KillTimer(kDeferredTimer);
    SendCommand(ctx_.shell.timerCommand);
}

}  // namespace placardo
