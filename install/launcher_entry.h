#pragma once
// The launcher entry of an installed editor, the desktop's program group: a freedesktop desktop
// entry named "Placardo 3.0" that starts the program in its directory, with the program's icon
// written beside it.

#include <QString>

namespace placardo::install {

// $XDG_DATA_HOME/applications (~/.local/share/applications when unset).
QString ApplicationsDir();
// The entry's file in that directory.
QString LauncherEntryPath();

// The entry's text, its values escaped as desktop entries require.
QString LauncherEntryText(const QString& exePath, const QString& targetDir,
                          const QString& iconPath);

// Writes the icon into the target directory and the entry into ApplicationsDir(), each
// atomically. On failure, error names the file.
bool WriteLauncher(const QString& exePath, const QString& targetDir, QString& error);

}  // namespace placardo::install
