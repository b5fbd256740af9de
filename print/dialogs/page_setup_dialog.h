#pragma once
// "Page Alignment" ("PageSetUpDialog" in inches, "PageSetUpMDialog" in millimetres): the user
// types how far the printout landed beside the inserts, read off the test sheet it can print,
// and the margins in the settings file take the correction.

#include <QString>
#include <functional>

class QWidget;

namespace placardo {

class Dialogs;
class MessageBoxes;

// Prints the test sheet with the margins as they are now, its messages owned by `owner`.
using TestSheetFn = std::function<void(QWidget* owner)>;

// 1 on OK (the margins written), 0 on Cancel. "Print Test Sheet" calls printTestSheet and
// leaves the dialog open for the offsets read off the page.
int RunPageSetUpDialog(Dialogs& dialogs, MessageBoxes& boxes, QWidget* owner,
                       const QString& settingsFile, bool isInch, float globalScale,
                       const TestSheetFn& printTestSheet);

}  // namespace placardo
