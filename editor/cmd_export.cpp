// Export (911): the sign on screen as a file of its own at its insert's real size.

#include "editor/batch_commands.h"
#include "editor/commands.h"
#include "editor/editor_context.h"
#include "print/sign_export.h"

namespace placardo {

void RunExport(EditorContext& ctx, int id) {
    (void)id;
    FileDialogHost host = BatchDialogHost(ctx);
    if (!RunExportDialog(host, ctx.batch.exportFileInfo)) return;
    const std::string& path = ctx.batch.exportFileInfo;
    ExportOptions options;
    options.type = ExportTypeOf(path).value_or(ExportType::Pdf);
    options.bleed = ctx.batch.exportBleed;
    std::string error;
    if (!ExportSignFile(path, ctx.sign, ctx.colors, options, error)) ShowFileError(ctx, error);
}

}  // namespace placardo
