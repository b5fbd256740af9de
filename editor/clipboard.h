#pragma once
// Cut, copy and paste on the working sign through the program's own clipboard (ctx.undo). A
// paste returns the draw-area rectangle to repaint; an empty one when nothing was added.

#include "platform/surface.h"

namespace placardo {

struct EditorContext;

// Removes the first selected element of each kind and closes the gap in its list, the frames
// moving with their elements; the block holds the last one removed (rule after symbol after
// line). Greys "&Edit All" when the sign is left without elements.
void CutText(EditorContext& ctx);
// Removes as CutText does; the clipboard keeps what it holds.
void DeleteSelected(EditorContext& ctx);
// Keeps a copy of the first selected line, else symbol, else rule; the sign is not changed.
void CopyElement(EditorContext& ctx);
// Appends the element held with its anchor (a rule: its top-left corner) at the draw-area point
// and selects it; a full list is refused with the limit message and nothing recorded.
DeviceRect PasteElement(EditorContext& ctx, int x, int y);

}  // namespace placardo
