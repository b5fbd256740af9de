#include "install/installer.h"

#include <QCoreApplication>

#include "install/copy_program.h"
#include "install/dir_dialog.h"
#include "install/install_dialog.h"
#include "install/install_paths.h"
#include "install/launcher_entry.h"
#include "platform/message_box.h"

namespace placardo::install {
namespace {

// The dialogs are placed from the client area of the installer's window, which was never shown:
// a border of one pixel at (170, 165).
constexpr QPoint kOwnerOrigin{171, 166};

}  // namespace

InstallResult Install(Installation& installation, MessageBoxes& boxes) {
    {
        DirInputDialog dialog(installation.targetDir, boxes, kOwnerOrigin);
        if (dialog.RunModal() == 0) return InstallResult::Stopped;
    }
    const QString exePath = ExePath(installation.targetDir);
    const CopyFiles files{SourceFile(installation.distributionDir), installation.targetDir, exePath};
    {
        InstallDialog dialog(kOwnerOrigin);
        dialog.show();
        QCoreApplication::processEvents();
        if (!CopyProgram(files, dialog, boxes))
            return dialog.CancelRequested() ? InstallResult::Stopped : InstallResult::Failed;
    }
    QString error;
    if (!WriteLauncher(exePath, installation.targetDir, error)) {
        boxes.Show(nullptr, {error.toStdString(), "Error", BoxIcon::Stop, BoxButtons::Ok});
        return InstallResult::Failed;
    }
    return InstallResult::Installed;
}

}  // namespace placardo::install
