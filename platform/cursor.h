#pragma once
// The mouse cursor over the whole program: the arrow of every window, the hourglass while work
// runs, or the hand that places a pasted element.

namespace placardo {

enum class CursorShape { Arrow, Wait, Hand };

// Replaces the cursor shown; Arrow gives every window its own cursor back.
void ShowCursor(CursorShape shape);

}  // namespace placardo
