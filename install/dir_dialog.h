#pragma once
// "DirInputDlg": asks for the directory to install to. OK takes the typed directory only when
// it can be the target (a full path that fits the field); otherwise a message says why and the
// dialog stays open with the text selected for retyping. Exit ends the installation.

#include <QString>

namespace placardo {
class Dialogs;
class MessageBoxes;
}  // namespace placardo

namespace placardo::install {

// targetDir: shown first, replaced by the directory typed when the answer is OK (true).
bool AskTargetDir(Dialogs& dialogs, MessageBoxes& boxes, QString& targetDir);

}  // namespace placardo::install
