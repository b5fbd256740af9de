#include "install/installer.h"

#include <QCoreApplication>

#include "install/copy_program.h"
#include "install/dir_dialog.h"
#include "install/install_dialog.h"
#include "install/install_paths.h"
#include "install/launcher_entry.h"
#include "platform/message_box.h"

namespace placardo::install {

InstallResult Install(Installation& installation, Dialogs& dialogs, MessageBoxes& boxes) {
    if (!AskTargetDir(dialogs, boxes, installation.targetDir)) return InstallResult::Stopped;
    const QString exePath = ExePath(installation.targetDir);
    const CopyFiles files{SourceFile(installation.distributionDir), installation.targetDir,
                          exePath};
    {
        InstallDialog dialog(dialogs);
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
