#pragma once
// The windows of an open sign: the draw area and, in a batch, the button bar.

namespace placardo {

struct EditorContext;

// Destroys both, where they exist, and forgets them.
void DestroySignWindows(EditorContext& ctx);

}  // namespace placardo
