/*
 * Takes down the draw area first and the button bar second, through the handles in ctx.windows.
 */
#include "editor/sign_windows.h"

#include "editor/button_bar.h"
#include "editor/draw_area.h"
#include "editor/editor_context.h"

namespace placardo {

void DestroySignWindows(EditorContext& ctx) {
    DestroyWindow(ctx.windows.hWndDrawArea);
    DestroyWindow(ctx.windows.hButtonBar);
}

}  // namespace placardo
