#pragma once
// The last four templates and batches opened, newest first, kept in the section "Recent Files"
// of the settings file (File1 to File4) and listed in the File menu above Exit Placardo.

#include <QString>
#include <string>
#include <vector>

namespace placardo {

struct EditorContext;

inline constexpr int kRecentFiles = 4;

std::vector<std::string> ReadRecentFiles(const QString& settingsFile);
// The file put first in the list (once), kept, and the menu shown again. A name that the
// settings file cannot hold on its line is not kept.
void NoteRecentFile(EditorContext& ctx, const std::string& path);
// The File menu's entries of the list, "&1 NAME" to "&4 NAME" (cmd::kFirstRecent on).
void ShowRecentFiles(EditorContext& ctx);
// kFirstRecent..kLastRecent: the file opened as one dropped on the window; one that is no longer
// there is said so and taken off the list.
void RunRecentFile(EditorContext& ctx, int id);

}  // namespace placardo
