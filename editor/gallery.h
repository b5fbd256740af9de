#pragma once
// The gallery of standard formats: while it is shown it covers the main window in place of the
// draw area, one preview per format of partSelect in the grid of signFormat. Previews are painted
// into the scratch record, so the working sign stays as it was until a format is chosen.

#include <cstdint>

#include "platform/surface.h"

namespace placardo {

struct EditorContext;
class Window;

// Shows the gallery of partSelect: the draw area and the button bar go, the read-out is blanked,
// the previews are laid out, the first one takes the focus, and only the Sign and Format menus
// stay enabled.
void CreateControlButtons(EditorContext& ctx);
// Gives the focus to the preview step places after `from` (before it when negative), round the
// end of the gallery.
void FocusPreview(EditorContext& ctx, const Window* from, int step);
// Gives the focus to the preview beside `from` in the grid, columns to the right (left when
// negative) and rows down (up); at the grid's edge the focus stays.
void FocusPreviewInGrid(EditorContext& ctx, const Window* from, int columns, int rows);
// The first preview while the gallery is shown, where the keys go when nothing of it has them;
// nullptr otherwise.
Window* FirstPreview(const EditorContext& ctx);
// Destroys every preview: the gallery is no longer shown.
void KillControl(EditorContext& ctx);
// The place 0..19 of a preview in the gallery, or -1 for any other window (also one gone).
int GetIndexByWindow(const EditorContext& ctx, intptr_t window);
// Places the previews that exist in the grid for the client size and globalScale; gaps that
// would be negative in a window too small for the grid are 0.
void LayoutControls(EditorContext& ctx);

// The ground of a preview: black for the name parts, light grey for the others.
ColorRef PreviewGround(int part);

// The format of `window` (symbolSelect when it is no preview): reduced into the scratch record
// and drawn onto dc, or at full size into the working sign.
void PaintControls(EditorContext& ctx, const Window* window, Surface* dc, bool fullSize);
// Makes format symbolSelect the working sign: the part command gives a fresh draw area, the
// format fills the sign at full size, and the frames are rebuilt.
void PaintDefaultSign(EditorContext& ctx);

}  // namespace placardo
