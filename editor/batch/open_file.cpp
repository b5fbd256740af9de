// A template or batch opened by its name, as `placardo FILE` opens it: from the command line,
// dropped on the window or chosen from File's list of the files opened last.

#include <QFileInfo>

#include "batch/dialogs/batch_dialogs.h"
#include "batch/record_file.h"
#include "editor/batch_commands.h"
#include "editor/commands.h"
#include "editor/draw_area.h"
#include "editor/edit_step.h"
#include "editor/editor_context.h"
#include "editor/main_frame.h"
#include "editor/selection.h"
#include "model/sign_check.h"
#include "resources/command_ids.h"

namespace placardo {

bool OpenNamedFile(EditorContext& ctx, const std::string& path) {
    if (!IsTemplateName(path)) {
        ctx.batch.batchFileInfo = path;
        StartOpenBatch(ctx, true);
        if (ctx.windows.hWndMainFrame->TimerRunning(kDeferredTimer)) return true;
    } else {
        ctx.batch.templateFileInfo = path;
        FileDialogHost host = BatchDialogHost(ctx);
        if (LoadTemplateFile(host, ctx.tempSign)) {
            // The template's own part, without the gallery: the sign is already designed.
            ctx.shell.isOpen = true;
            ctx.shell.partSelect = static_cast<int16_t>(PartOf(ctx.tempSign));
            OpenPart(ctx, ctx.shell.partSelect);
            ctx.sign = ctx.tempSign;
            ReCreateButtons(ctx);
            NoteRecentFile(ctx, path);
            return true;
        }
    }
    ctx.shell.isOpen = false;
    return false;
}

bool OpensByName(const std::string& path) {
    const QString suffix = QFileInfo(QString::fromStdString(path)).suffix().toLower();
    return suffix == QLatin1String("tpl") || suffix == QLatin1String("plb");
}

void OpenDroppedFile(EditorContext& ctx, const std::string& path) {
    if (ctx.shell.isFirstScreen) {
        OpenFileAtStart(ctx, path);
        return;
    }
    // An open batch is closed first, with the question Close asks; Cancel keeps it open.
    if (ctx.shell.batchMode != BatchMode::Single) {
        RunCloseBatch(ctx, cmd::kCloseBatch);
        if (ctx.shell.batchMode != BatchMode::Single) return;
    }
    if (OpenNamedFile(ctx, path)) {
        BeginNewHistory(ctx);
        return;
    }
    // The sign on screen stays, with its selection marks.
    ReCreateButtons(ctx);
    if (DrawArea* area = ctx.windows.hWndDrawArea) area->Invalidate();
}

}  // namespace placardo
