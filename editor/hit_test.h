#pragma once
// Which element a click in the draw area hits. Each test clears the selection of its own kind,
// then selects the first element whose rectangle holds the point strictly inside (a point on an
// edge is no hit), and records the grip: curFocus, the pixel offset from the frame's top-left
// (xInc, yInc) and the inch offset from the element's anchor (xBase, yBase).

namespace placardo {

struct EditorContext;

// Line index 0..29, or 30 when none is hit.
int GetButtonRect(EditorContext& ctx, int x, int y);
// Symbol index 0..9, or 10.
int GetSymbolRect(EditorContext& ctx, int x, int y);
// Rule index 0..numRules - 1, or 5.
int GetRuleRect(EditorContext& ctx, int x, int y);

}  // namespace placardo
