#pragma once
// How many elements of each kind a sign holds, and the message that refuses one more.

namespace placardo {

struct EditorContext;

// kind 0 text line, 1 symbol, 2 rule. False, after the message "Could not create more than 30
// TEXT" ("10 SYMBOLS", "5 RULES") with the caption "Error", when the working sign is full.
bool RoomForOneMore(EditorContext& ctx, int kind);

}  // namespace placardo
