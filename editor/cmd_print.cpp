// Print (400) and Page Alignment (403): the print jobs and the margins' correction.

#include "editor/commands.h"
#include "editor/editor_context.h"
#include "editor/main_frame.h"
#include "print/dialogs/page_setup_dialog.h"
#include "print/dialogs/print_flow.h"

namespace placardo {
namespace {

PrintHost PrintHostOf(EditorContext& ctx) {
    return {ctx.dialogs, ctx.boxes, ctx.windows.hWndMainFrame, ctx.settingsFile, ctx.colors};
}

}  // namespace

void RunPrint(EditorContext& ctx, int id) {
    (void)id;
    PrintSingleSign(PrintHostOf(ctx), ctx.sign);
}

void RunPageAlignment(EditorContext& ctx, int id) {
    (void)id;
    RunPageSetUpDialog(ctx.dialogs, ctx.boxes, ctx.windows.hWndMainFrame, ctx.settingsFile,
                       ctx.shell.IsInch == 1, ctx.shell.globalScale);
}

}  // namespace placardo
