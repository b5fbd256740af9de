// The unit of display and leaving the program.

#include "editor/batch_commands.h"
#include "editor/commands.h"
#include "editor/draw_area.h"
#include "editor/editor_context.h"
#include "editor/main_frame.h"
#include "editor/menu_states.h"
#include "platform/message_box.h"
#include "platform/profile.h"
#include "resources/command_ids.h"
#include "translations/ui_language.h"

namespace placardo {

void RunUnits(EditorContext& ctx, int id) {
    const bool inches = id == cmd::kInches;
    ctx.shell.IsInch = inches;
    if (Menu* menu = ctx.windows.ghMenu.get()) {
        menu->Check(cmd::kInches, MenuBy::Command, inches);
        menu->Check(cmd::kMetric, MenuBy::Command, !inches);
    }
    LoadSignMenu(ctx, inches ? inchMenu : metricMenu);
    std::string error;
    if (!WriteProfileString(ctx.settingsFile, "View", "IsInch", inches ? "1" : "0", error) &&
        !ctx.settingsUnwritableShown) {
        ctx.settingsUnwritableShown = true;
        ctx.boxes.Show(
            ctx.windows.hWndMainFrame,
            {Translated("Placardo", "The unit cannot be kept for the next start.\n\n") + error,
             "Placardo.ini", BoxIcon::Exclamation, BoxButtons::Ok});
    }
    if (MainFrame* main = ctx.windows.hWndMainFrame) main->Invalidate();
    // The size label on the main window comes from the draw area's paint.
    if (DrawArea* area = ctx.windows.hWndDrawArea) area->Invalidate();
}

void RunExit(EditorContext& ctx, int id) {
    (void)id;
    if (!StoreSignBeforeExit(ctx)) return;
    // Like posting the quit message: the loop ends once this command returns.
    ctx.quit();
}

}  // namespace placardo
