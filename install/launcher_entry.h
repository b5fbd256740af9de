#pragma once
// The launcher entry of an installed editor, the desktop's program group: a freedesktop desktop
// entry named "Placardo 3.0" that starts the program in its directory, with the program's icon
// written beside it.

#include <QString>
#include <optional>

#include "platform/atomic_file.h"

namespace placardo::install {

// $XDG_DATA_HOME/applications (~/.local/share/applications when unset).
QString ApplicationsDir();
// The entry's file in that directory.
QString LauncherEntryPath();

// The entry's text, its values escaped as desktop entries require.
QString LauncherEntryText(const QString& exePath, const QString& targetDir,
                          const QString& iconPath);

// The icon for the target directory and the entry for ApplicationsDir(), written whole into
// temporary files first: what can fail (a full disk, a folder that cannot be written) fails
// before anything has its name, and Commit then gives each its name. A link at either name is
// replaced, never written through. Without a commit nothing is left.
class LauncherFiles {
public:
    // Creates the two directories when missing. False with error naming the file.
    bool Prepare(const QString& exePath, const QString& targetDir, QString& error);
    // When the entry cannot take its name the icon is removed again.
    bool Commit(QString& error);

private:
    QString iconPath_;
    std::optional<AtomicFile> icon_;
    std::optional<AtomicFile> entry_;
};

// Prepare and Commit at once.
bool WriteLauncher(const QString& exePath, const QString& targetDir, QString& error);

}  // namespace placardo::install
