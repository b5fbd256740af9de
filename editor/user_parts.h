#pragma once
// The user's part library as the editor holds it: read at the start, after Custom Parts...
// changes it, and again whenever the Sign menu opens on a folder changed since (by the tool or
// another editor). Each part file that cannot be read is told once, naming the file and why,
// and stays as it is: its number is never given to another part.

class QWidget;

namespace placardo {

struct EditorContext;

// Reads the library anew, keeping the files that cannot be read and were not at the last
// reading for TellUnreadPartFiles. The Sign menu is not changed.
void ReadUserParts(EditorContext& ctx);
// As the Sign menu opens: the library read anew and listed if its folder has changed since the
// last reading. Whether files wait to be told, which cannot be done inside the opening.
bool RefreshUserParts(EditorContext& ctx);
// One message over the owner for the files not told yet; nothing when there are none.
void TellUnreadPartFiles(EditorContext& ctx, QWidget* owner);

}  // namespace placardo
