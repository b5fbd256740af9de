#include "install/installer.h"

#include <QCoreApplication>
#include <QFile>

#include "install/copy_program.h"
#include "install/dir_dialog.h"
#include "install/install_dialog.h"
#include "install/install_paths.h"
#include "install/launcher_entry.h"
#include "platform/message_box.h"
#include "translations/ui_language.h"

namespace placardo::install {

namespace {

InstallResult Failed(MessageBoxes& boxes, const QString& error) {
    boxes.Show(nullptr, {error.toStdString(), Translated("Placardo", "Error"), BoxIcon::Stop,
                         BoxButtons::Ok});
    return InstallResult::Failed;
}

}  // namespace

// All or nothing: the launcher's files are written aside before the copied program takes its
// name, so that a full disk or a folder that cannot be written stops the run with nothing
// installed; were the launcher then still to fail, the program is removed again.
InstallResult Install(Installation& installation, Dialogs& dialogs, MessageBoxes& boxes) {
    if (!AskTargetDir(dialogs, boxes, installation.targetDir)) return InstallResult::Stopped;
    const QString exePath = ExePath(installation.targetDir);
    const CopyFiles files{SourceFile(installation.distributionDir), installation.targetDir,
                          exePath};
    QString error;
    LauncherFiles launcher;
    const BeforeCommit prepare = [&] {
        if (launcher.Prepare(exePath, installation.targetDir, error)) return true;
        Failed(boxes, error);
        return false;
    };
    {
        InstallDialog dialog(dialogs);
        QCoreApplication::processEvents();
        if (!CopyProgram(files, dialog, boxes, prepare))
            return dialog.CancelRequested() ? InstallResult::Stopped : InstallResult::Failed;
    }
    if (!launcher.Commit(error)) {
        QFile::remove(exePath);
        return Failed(boxes, error);
    }
    return InstallResult::Installed;
}

}  // namespace placardo::install
