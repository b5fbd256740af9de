#pragma once
// Dragging the element in curFocus to the mouse point: its record position follows the mouse,
// its frame keeps its pixel size (a rule keeps its inch size), and only small areas around the
// old and new place are repainted.

#include <vector>

#include "platform/surface.h"

namespace placardo {

struct EditorContext;

// Moves the element and returns the areas to invalidate, in order; none when curFocus is -1.
std::vector<DeviceRect> DragTo(EditorContext& ctx, int x, int y);

// Moves every selected element by (dx, dy) inches in its record as a drag stores it, its frame
// by as many whole pixels; a step that would take an element's position off the sign leaves
// that element where it is. Returns whether anything moved.
bool NudgeSelected(EditorContext& ctx, float dx, float dy);

}  // namespace placardo
