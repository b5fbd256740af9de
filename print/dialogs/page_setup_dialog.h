#pragma once
// "Page Alignment" ("PageSetUpDialog" in inches, "PageSetUpMDialog" in millimetres): the user
// types how far the printout landed beside the inserts, and the margins in the settings file
// take the correction.

#include <QString>

class QWidget;

namespace placardo {

class Dialogs;
class MessageBoxes;

// 1 on OK (the margins written), 0 on Cancel.
int RunPageSetUpDialog(Dialogs& dialogs, MessageBoxes& boxes, QWidget* owner,
                       const QString& settingsFile, bool isInch, float globalScale);

}  // namespace placardo
