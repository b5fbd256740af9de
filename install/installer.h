#pragma once
// One run of the installer: the directory dialog, the copy of the program file with its progress
// and, when the copy is complete, the launcher entry that starts the installed program.

#include <QString>

namespace placardo {
class Dialogs;
class MessageBoxes;
}  // namespace placardo

namespace placardo::install {

struct Installation {
    QString distributionDir;  // holds the program file PLACRD30.EX_
    QString targetDir;        // offered in the dialog; the directory chosen after the run
};

enum class InstallResult { Installed, Stopped, Failed };

// Stopped: Exit in the dialog or Cancel during the copy; Failed: a message said why.
InstallResult Install(Installation& installation, Dialogs& dialogs, MessageBoxes& boxes);

}  // namespace placardo::install
