#include "editor/sign_windows.h"

#include "editor/button_bar.h"
#include "editor/draw_area.h"
#include "editor/editor_context.h"

namespace placardo {

void DestroySignWindows(EditorContext& ctx) {
    if (DrawArea* area = ctx.windows.hWndDrawArea) area->Destroy();
    if (ButtonBar* bar = ctx.windows.hButtonBar) bar->Destroy();
    ctx.windows.hWndDrawArea = nullptr;
    ctx.windows.hButtonBar = nullptr;
}

}  // namespace placardo
